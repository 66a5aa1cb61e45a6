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
// The same for a wait in real time.
bool waitForBytes(int fd, std::chrono::nanoseconds wait);
// Reads at most SERIAL_CHUNK_READ bytes into chunk and terminates them; the
// read's result.
int readLineChunk(int fd, char* chunk);

// The power board's line speed, in baud.
#define SERIAL_BAUD 9600
// What a line at baud (ten bits a byte) takes to carry bytes, in ms.
unsigned int wireMs(long bytes, int baud);

// The wait for the next chunk of a reply. A reply ends when the line stays
// silent for the time-out. It may last, from its first byte, the time-out
// and wireMs more: a line still talking then gives no reply. So does a
// reply that has overrun its buffer, at the latest one time-out later.
class ReplyWait {
public:
    ReplyWait(unsigned int timeoutMs, unsigned int wireMs);
    // Waits for the reply's next bytes on fd; false once the reply has ended.
    bool next(int fd);
    // Bytes were dropped.
    void overrun();
    // The line ended the reply: a read gave nothing.
    void ended() { quiet = true; }
    bool overran() const { return overrunAt.has_value(); }
    // The reply ended in silence: not overrun, not cut at its deadline.
    bool silent() const { return first && !overran() && quiet; }

private:
    using Clock = std::chrono::steady_clock;
    bool expired(Clock::time_point now) const;
    Clock::duration timeout;
    Clock::duration deadline;
    std::optional<Clock::time_point> first;
    std::optional<Clock::time_point> overrunAt;
    // The last bytes that came while waiting; bytes already there when
    // looked for came earlier.
    Clock::time_point lastArrival;
    bool quiet = false;
};

// What a power-board command's reply can hold: the echo, a reply text of
// outSize bytes, the status line, within SERIAL_REPLY_SIZE.
int exchangeReplyLimit(const char* command, int outSize);

// One exchange with the power board: write a command, collect the reply
// until the line stays silent for the time-out, take off the closing
// "ERROR %d\r" status line and hand back the text that follows the board's
// echo of the command. A reply that overruns the collected-reply buffer, or
// that the line still sends at the exchange's deadline, counts as none.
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
    // The reply may last timeoutMs and wireMs from its first byte (ReplyWait).
    int readSerialPort(char* reply, int replySize, int* count, int* status, unsigned int timeoutMs,
                       QProgressDialog* progress, unsigned int wireMs = 0);
    // out holds outSize bytes. A separator outside 7..14 replaces nothing.
    // The reply may last the time-out and the wire time of twice
    // exchangeReplyLimit; a longer text than out holds is cut to it.
    int writeReadSerialPort(const char* command, char* out, int outSize, int* count, int* status,
                            char separator, unsigned int timeoutMs, QProgressDialog* progress);

    struct termios oldTermios;
    struct termios newTermios;
    int fd;
};
