#pragma once
#include <cstdint>

namespace platform {

// The SPI bus through spidev. The path is the node as the drivers name it
// ("/dev/spidev0.0") and is resolved under the instrument root. A character
// device gets the real system calls. A Unix-domain socket (SOCK_SEQPACKET)
// at the node's path is a simulated device: each request travels as one
// SpiPacket and the simulator answers with one SpiPacket. The requests are
// those of <linux/spi/spidev.h>: SPI_IOC_WR/RD_MODE, SPI_IOC_WR/RD_BITS_PER_WORD,
// SPI_IOC_WR/RD_MAX_SPEED_HZ and SPI_IOC_MESSAGE(1).
int spiOpen(const char* path, int flags);
int spiClose(int fd);
int spiIoctl(int fd, unsigned long request, void* arg);

// One request or its answer on a simulated bus.
struct SpiPacket {
    uint32_t request;
    int32_t result;  // the request's result, or -errno
    uint32_t value;  // a setting's value
    uint32_t speedHz;
    uint16_t delayUsecs;
    uint8_t bitsPerWord;
    uint8_t csChange;
    uint32_t length;  // bytes of a transfer
    uint8_t data[64];
};

// How long a simulated request waits for its answer: far beyond any answer
// of a simulator on a busy or emulated machine.
constexpr int SpiAnswerMs = 20000;

}  // namespace platform
