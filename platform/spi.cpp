/*
 * Sends SPI requests either to a spidev device or to a simulator behind a Unix socket. Opening
 * decides which: a simulator's descriptor is entered in a shared set, which later requests
 * consult. A simulated request is packed, sent, answered and copied back into the caller's
 * argument, with failures reported through errno as for a real ioctl.
 */
#include "platform/spi.h"

#include "platform/paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/spi/spidev.h>
#include <set>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

std::set<int>& simulated()
{
    static std::set<int> sockets;
    return sockets;
}

int fail(int error)
{
    errno = error;
    return -1;
}

int connectSimulated(const std::string& node)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for its terminating zero, since the copy takes size() + 1 bytes;
    // with the 108 bytes of sun_path on Linux, 107 characters is the longest.
    if (node.size() >= sizeof address.sun_path)
        return fail(ENAMETOOLONG);
    std::memcpy(address.sun_path, node.c_str(), node.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // 1000 ms splits into 1 s and 0 us. The limit makes a silent simulator end in a failed recv
    // instead of a hang.
    timeval wait{SpiAnswerMs / 1000, (SpiAnswerMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // close may overwrite errno, so the connect error is kept first.
        int error = errno;
        ::close(fd);
        return fail(error);
    }
    simulated().insert(fd);
    return fd;
}

// Puts the request into the packet; false for a request the bus does not know.
bool describe(unsigned long request, const void* arg, SpiPacket* packet)
{
    switch (request) {
    case SPI_IOC_WR_MODE:
    case SPI_IOC_WR_BITS_PER_WORD:
        packet->value = *static_cast<const uint8_t*>(arg);
        return true;
    case SPI_IOC_WR_MAX_SPEED_HZ:
        packet->value = *static_cast<const uint32_t*>(arg);
        return true;
    case SPI_IOC_RD_MODE:
    case SPI_IOC_RD_BITS_PER_WORD:
    case SPI_IOC_RD_MAX_SPEED_HZ:
        return true;
    case SPI_IOC_MESSAGE(1): {
        const auto* transfer = static_cast<const spi_ioc_transfer*>(arg);
        // Refusing a longer transfer here also bounds the copy back in deliver, which uses the
        // same length.
        if (transfer->len > sizeof packet->data)
            return false;
        packet->speedHz = transfer->speed_hz;
        packet->delayUsecs = transfer->delay_usecs;
        packet->bitsPerWord = transfer->bits_per_word;
        packet->csChange = transfer->cs_change;
        packet->length = transfer->len;
        if (transfer->tx_buf)
            std::memcpy(packet->data, reinterpret_cast<const void*>(transfer->tx_buf), transfer->len);
        return true;
    }
    default:
        return false;
    }
}

// Copies by the caller's own request and length, not by those in the answer; write settings hand
// nothing back.
void deliver(unsigned long request, const SpiPacket& answer, void* arg)
{
    switch (request) {
    case SPI_IOC_RD_MODE:
    case SPI_IOC_RD_BITS_PER_WORD:
        *static_cast<uint8_t*>(arg) = static_cast<uint8_t>(answer.value);
        break;
    case SPI_IOC_RD_MAX_SPEED_HZ:
        *static_cast<uint32_t*>(arg) = answer.value;
        break;
    case SPI_IOC_MESSAGE(1): {
        auto* transfer = static_cast<spi_ioc_transfer*>(arg);
        if (transfer->rx_buf)
            std::memcpy(reinterpret_cast<void*>(transfer->rx_buf), answer.data, transfer->len);
        break;
    }
    default:
        break;
    }
}

int simulatedIoctl(int fd, unsigned long request, void* arg)
{
    SpiPacket packet{};
    packet.request = static_cast<uint32_t>(request);
    if (!arg || !describe(request, arg, &packet))
        return fail(EINVAL);
    // A SOCK_SEQPACKET send is one whole record, so another size is a failure. MSG_NOSIGNAL turns
    // a vanished peer into an error instead of a SIGPIPE.
    if (::send(fd, &packet, sizeof packet, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof packet))
        return fail(EIO);
    SpiPacket answer{};
    if (::recv(fd, &answer, sizeof answer, 0) != static_cast<ssize_t>(sizeof answer))
        return fail(EIO);
    // An answer of -5 becomes errno 5 and a return of -1.
    if (answer.result < 0)
        return fail(-answer.result);
    deliver(request, answer, arg);
    return answer.result;
}

}  // namespace

int spiOpen(const char* path, int flags)
{
    std::string node = rootedPath(std::string(path));
    struct stat st;
    if (stat(node.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
        return connectSimulated(node);
    return ::open(node.c_str(), flags | O_CLOEXEC);
}

int spiClose(int fd)
{
    // The entry goes before the close, because the kernel can give the same number to the next
    // open, which may be a real device.
    simulated().erase(fd);
    return ::close(fd);
}

int spiIoctl(int fd, unsigned long request, void* arg)
{
    if (simulated().count(fd))
        return simulatedIoctl(fd, request, arg);
    return ::ioctl(fd, request, arg);
}

}  // namespace platform
