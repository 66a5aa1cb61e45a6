#pragma once
#include <chrono>
#include <optional>
#include <termios.h>

class QProgressDialog;

// The power board's serial line.
#define POWER_DEVICE_PORT "/dev/ttyS1"

#define SERIAL_CHUNK_SIZE 256
#define SERIAL_CHUNK_READ 127
#define SERIAL_REPLY_SIZE 16384
// Room for the closing status line "ERROR %d\r" and its line ends.
#define SERIAL_STATUS_SIZE 32

// What the instrument's serial lines set up alike: c_iflag exactly IGNBRK,
// c_oflag 0, VMIN 1, VTIME 5, input flushed, applied at once. The rest of
// the line's settings start from what the line holds.
struct LineSettings {
    speed_t speed;
    tcflag_t cflagClear;
    tcflag_t cflagSet;
    tcflag_t lflagClear;
};
// Reads the line's settings into *found and *applied, changes *applied and
// sets it; tcsetattr's result.
int applyLineSettings(int fd, termios* found, termios* applied, const LineSettings& settings);
// The whole text in one write: its length, or -1 (also when fd is negative).
int writeLineText(int fd, const char* text);
// Waits at most timeoutMs (through the time scale) for bytes; false on
// time-out or failure.
bool waitForBytes(int fd, unsigned int timeoutMs);
// Reads at most SERIAL_CHUNK_READ bytes into chunk and terminates them; the
// read's result.
int readLineChunk(int fd, char* chunk);

// The wait for the next chunk of a reply: the time-out, and once the reply
// has overrun its buffer, what is left of one time-out from then on, so that
// a line that never falls silent cannot hold the exchange.
class ReplyWait {
public:
    explicit ReplyWait(unsigned int timeoutMs) : timeoutMs(timeoutMs) {}
    // Bytes were dropped; the first call starts the last time-out.
    void overrun();
    bool overran() const { return since.has_value(); }
    bool expired() const { return overran() && ms() == 0; }
    // Program time, through the time scale as every wait.
    unsigned int ms() const;

private:
    unsigned int timeoutMs;
    std::optional<std::chrono::steady_clock::time_point> since;
};

// The most an exchange collects for command with a reply text of outSize
// bytes: the echo, the text, the status line, within SERIAL_REPLY_SIZE.
int exchangeReplyLimit(const char* command, int outSize);

// One exchange with the power board: write a command, collect the reply
// until the line stays silent for the time-out, take off the closing
// "ERROR %d\r" status line and hand back the text that follows the board's
// echo of the command. A reply that overruns its buffer counts as none.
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
    // reply holds replySize (at least 1) bytes. What does not fit is read
    // and dropped for one more time-out; then 0, as when nothing arrived.
    int readSerialPort(char* reply, int replySize, int* count, int* status, unsigned int timeoutMs,
                       QProgressDialog* progress);
    // out holds outSize bytes. A separator outside 7..14 replaces nothing.
    // A reply past exchangeReplyLimit counts as none.
    int writeReadSerialPort(const char* command, char* out, int outSize, int* count, int* status,
                            char separator, unsigned int timeoutMs, QProgressDialog* progress);

    struct termios oldTermios;
    struct termios newTermios;
    int fd;
};
