/*
 * Sets up a serial line, writes commands to it and collects replies that have no length mark and
 * end by silence. writeReadSerialPort runs a whole exchange: it writes the command, lets
 * readSerialPort gather chunks for as long as ReplyWait allows, then copies out what follows the
 * echo. ReplyWait keeps the timing state of one reply, so each reply needs a fresh one. The free
 * functions work on a bare descriptor and keep no state.
 */
#include "drivers/serialport.h"

#include "drivers/replytext.h"
#include "platform/handoff.h"
#include "platform/paths.h"
#include "platform/timescale.h"

#include <QProgressDialog>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

SerialPort::SerialPort() : oldTermios(), newTermios()
{
    // O_NOCTTY keeps the port from becoming the controlling terminal; O_NONBLOCK keeps open and
    // later reads from blocking, so the waiting is left to select.
    fd = ::open(platform::rootedPath(std::string(POWER_DEVICE_PORT)).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0)
        settingSerialPort();
}

SerialPort::~SerialPort()
{
    if (fd < 0)
        return;
    tcsetattr(fd, TCSANOW, &oldTermios);
    ::close(fd);
}

int applyLineSettings(int fd, termios* found, termios* applied, const LineSettings& settings)
{
    tcgetattr(fd, found);
    tcgetattr(fd, applied);
    cfsetispeed(applied, settings.speed);
    cfsetospeed(applied, settings.speed);
    // Clearing comes before setting: a field of several bits such as CSIZE must be emptied before
    // CS8 goes in.
    applied->c_cflag &= ~settings.cflagClear;
    applied->c_cflag |= settings.cflagSet;
    applied->c_lflag &= ~settings.lflagClear;
    applied->c_iflag = IGNBRK;
    applied->c_oflag = 0;
    applied->c_cc[VMIN] = 1;
    applied->c_cc[VTIME] = 5;
    tcflush(fd, TCIFLUSH);
    return tcsetattr(fd, TCSANOW, applied);
}

int writeLineText(int fd, const char* text)
{
    if (fd < 0)
        return -1;
    size_t size = std::strlen(text);
    // A partial write counts as a failure; the rest is not sent.
    ssize_t written = platform::writeLine(fd, text, size);
    return written == static_cast<ssize_t>(size) ? static_cast<int>(size) : -1;
}

bool waitForBytes(int fd, unsigned int timeoutMs)
{
    return waitForBytes(fd, std::chrono::milliseconds(platform::scaledMs(timeoutMs)));
}

bool waitForBytes(int fd, std::chrono::nanoseconds wait)
{
    // Rounded up to whole microseconds, so that a short wait does not become a mere poll: 1500 ns
    // gives 2 us. A negative wait becomes 0.
    long long us = std::max<long long>(0, (wait.count() + 999) / 1000);
    timeval timeout;
    timeout.tv_sec = static_cast<time_t>(us / 1000000);
    timeout.tv_usec = static_cast<suseconds_t>(us % 1000000);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    return select(fd + 1, &readable, nullptr, nullptr, &timeout) > 0;
}

int readLineChunk(int fd, char* chunk)
{
    // chunk needs room for SERIAL_CHUNK_READ bytes and the terminator; a failed or empty read
    // leaves an empty string.
    ssize_t got = ::read(fd, chunk, SERIAL_CHUNK_READ);
    chunk[got > 0 ? got : 0] = '\0';
    return static_cast<int>(got);
}

unsigned int wireMs(long bytes, int baud)
{
    // Rounded up, with baud above 0: 960 bytes at 9600 baud take 1000 ms, a single byte 2 ms.
    long long bits = 10LL * std::max(bytes, 0L) * 1000;
    return static_cast<unsigned int>((bits + baud - 1) / baud);
}

namespace {

std::chrono::steady_clock::duration programMs(double ms)
{
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(ms * platform::timeScale()));
}

}  // namespace

ReplyWait::ReplyWait(unsigned int timeoutMs, unsigned int wireMs)
    : timeout(programMs(timeoutMs)), deadline(programMs(double(timeoutMs) + wireMs))
{
}

void ReplyWait::overrun()
{
    // Only the first overrun sets the time; otherwise a line that keeps talking would push the end
    // back for ever.
    if (!overrunAt)
        overrunAt = Clock::now();
}

bool ReplyWait::expired(Clock::time_point now) const
{
    // Before an overrun this is false even past the deadline; next() then applies the deadline to
    // its waiting. Reading *first relies on overrun() being called only after next() has delivered
    // bytes.
    return overrunAt && (now >= *overrunAt + timeout || now >= *first + deadline);
}

bool ReplyWait::next(int fd)
{
    Clock::time_point now = Clock::now();
    if (fd < 0 || expired(now))
        return false;
    // Bytes already there are taken without waiting. Their arrival time is unknown, so lastArrival
    // changes only if they are the first.
    if (waitForBytes(fd, Clock::duration::zero())) {
        if (!first)
            first = lastArrival = now;
        return true;
    }
    Clock::duration left = timeout;
    if (first)
        left = std::min(left, *first + deadline - now);
    if (overrunAt)
        left = std::min(left, *overrunAt + timeout - now);
    if (left > Clock::duration::zero() && waitForBytes(fd, left)) {
        lastArrival = Clock::now();
        if (!first)
            first = lastArrival;
        return true;
    }
    // A full time-out without bytes is silence. A wait cut short by the deadline is silence only
    // if the last noted arrival is old enough: with a time-out of 500 ms and a deadline of 700,
    // bytes at 300 leave a wait of 400, which does not count.
    quiet = left == timeout || Clock::now() - lastArrival >= timeout;
    return false;
}

int exchangeReplyLimit(const char* command, int outSize)
{
    // A command of 10 characters and an outSize of 100 give 10 + 100 + 32 = 142.
    long limit = long(std::strlen(command)) + std::max(outSize, 0) + SERIAL_STATUS_SIZE;
    return static_cast<int>(std::min<long>(limit, SERIAL_REPLY_SIZE));
}

int SerialPort::settingSerialPort()
{
    // Eight data bits, no parity check as PARENB is cleared, no hardware flow control, modem lines
    // ignored. Without ICANON, bytes can be read before a line end arrives. A second call would
    // replace oldTermios, which the destructor restores, with the settings already changed.
    const LineSettings power{B9600, CSIZE | PARENB | CRTSCTS, CS8 | CREAD | CLOCAL | PARODD, ICANON | ECHO};
    return applyLineSettings(fd, &oldTermios, &newTermios, power);
}

int SerialPort::writeSerialPort(const char* text) { return writeLineText(fd, text); }

int SerialPort::readAtomicSerialPort(char* chunk, int* n, unsigned int timeoutMs)
{
    if (fd < 0 || !waitForBytes(fd, timeoutMs))
        return -1;
    *n = readLineChunk(fd, chunk);
    return *n;
}

int SerialPort::readSerialPort(char* reply, int replySize, int* count, int* status, unsigned int timeoutMs,
                               QProgressDialog* progress, unsigned int wireMs)
{
    *count = 0;
    *status = -1;
    if (progress)
        progress->setValue(0);
    char chunk[SERIAL_CHUNK_SIZE];
    int lineEnds = 0;
    int n = 0;
    ReplyWait wait(timeoutMs, wireMs);
    std::memset(chunk, 0, sizeof chunk);
    while (wait.next(fd)) {
        // No further wait, as next() has just seen the line readable; a read that still gives
        // nothing means the line has ended.
        if (readAtomicSerialPort(chunk, &n, 0) <= 0) {
            wait.ended();
            break;
        }
        for (int k = 0; k < n; ++k) {
            // One byte stays free for the terminator. After an overrun the loop reads on, to drain
            // the rest of the reply from the line.
            if (*count < replySize - 1)
                reply[(*count)++] = chunk[k];
            else
                wait.overrun();
            if ((chunk[k] == '\r' || chunk[k] == '\n') && progress)
                progress->setValue(lineEnds++);
        }
        std::memset(chunk, 0, sizeof chunk);
    }
    reply[*count] = '\0';
    if (!wait.silent())
        return 0;
    // Everything from the first "ERROR" is cut off: "12\rERROR 0\r" shrinks *count from 11 to 3.
    // *status stays -1 when no number can be scanned.
    if (char* error = std::strstr(reply, "ERROR")) {
        ReplyScanner scanner(error, reply + *count);
        int32_t number = 0;
        if (scanner.literal("ERROR") && scanner.integer(&number))
            *status = number;
        *count -= static_cast<int>(std::strlen(error));
        *error = '\0';
    }
    return 1;
}

int SerialPort::writeReadSerialPort(const char* command, char* out, int outSize, int* count, int* status,
                                    char separator, unsigned int timeoutMs, QProgressDialog* progress)
{
    if (separator < 7 || separator > 14)
        separator = 0;
    *status = -1;
    int written = writeSerialPort(command);
    if (written < 0)
        return written;
    char reply[SERIAL_REPLY_SIZE];
    // For the limit of 142 above, 284 bytes at 9600 baud add 296 ms.
    unsigned int wire = wireMs(2L * exchangeReplyLimit(command, outSize), SERIAL_BAUD);
    if (!readSerialPort(reply, SERIAL_REPLY_SIZE, count, status, timeoutMs, progress, wire))
        return -1;
    // The echo may stand anywhere in the reply, so bytes ahead of it are skipped. *count still
    // covers the whole reply without its status line, not just the text copied to out.
    const char* echo = std::strstr(reply, command);
    if (!echo)
        return -1;
    if (outSize <= 0)
        return 1;
    const char* text = echo + std::strlen(command);
    int k = 0;
    for (; text[k] && k < outSize - 1; ++k)
        out[k] = (separator && text[k] == '\r') ? separator : text[k];
    out[k] = '\0';
    return 1;
}
