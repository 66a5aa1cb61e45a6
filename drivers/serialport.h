#pragma once
#include <termios.h>

class QProgressDialog;

// The power board's serial line.
#define POWER_DEVICE_PORT "/dev/ttyS1"

#define SERIAL_CHUNK_SIZE 256
#define SERIAL_CHUNK_READ 127
#define SERIAL_REPLY_SIZE 16384

// One exchange with the power board: write a command, collect the reply
// until the line stays silent for the time-out, take off the closing
// "ERROR %d\r" status line and hand back the text that follows the board's
// echo of the command.
class SerialPort {
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    bool isOpen() const { return fd >= 0; }

    int settingSerialPort();
    int writeSerialPort(const char* text);
    int readAtomicSerialPort(char* chunk, int* n, unsigned int timeoutMs);
    // reply holds replySize (at least 1) bytes; what does not fit is read
    // and dropped while the line is still talking.
    int readSerialPort(char* reply, int replySize, int* count, int* status, unsigned int timeoutMs,
                       QProgressDialog* progress);
    // out holds outSize bytes. A separator outside 7..14 replaces nothing.
    int writeReadSerialPort(const char* command, char* out, int outSize, int* count, int* status,
                            char separator, unsigned int timeoutMs, QProgressDialog* progress);

    struct termios oldTermios;
    struct termios newTermios;
    int fd;
};
