#include "sim/ptypeer.h"

#include "platform/paths.h"
#include "sim/locked.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr char BabbleByte = '~';
constexpr std::chrono::milliseconds PollLimit(50);
// Bounds of a hand-off, far beyond any answer of a peer on a busy machine;
// past them the program goes on as if nothing had been answered.
constexpr std::chrono::seconds AnswerLimit(20);
constexpr std::chrono::seconds ArrivalLimit(5);
// What a terminal's input queue holds at most before its reader drains it.
constexpr size_t TerminalQueueBytes = 4095;

using OpenPeers = sim::LiveSet<PtyPeer>;

size_t readable(int fd)
{
    int count = 0;
    return ioctl(fd, FIONREAD, &count) == 0 && count > 0 ? static_cast<size_t>(count) : 0;
}

}  // namespace

PtyPeer::PtyPeer() = default;

PtyPeer::~PtyPeer()
{
    stop();
    close();
}

bool PtyPeer::open(const std::string& node)
{
    close();
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return false;
    // Never blocked by a driver that has stopped reading.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    if (grantpt(master) != 0 || unlockpt(master) != 0) {
        close();
        return false;
    }
    const char* name = ptsname(master);
    slave = name ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (slave < 0) {
        close();
        return false;
    }
    // Raw until the driver sets the line up, so nothing is echoed back.
    termios raw;
    if (tcgetattr(slave, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
    }
    link = platform::rootedPath(node);
    QDir().mkpath(QFileInfo(QString::fromStdString(link)).path());
    ::unlink(link.c_str());
    if (symlink(name, link.c_str()) != 0) {
        close();
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        handedOver = takenIn = reactedTo = sentTotal = answerStart = 0;
    }
    OpenPeers::add(this);
    return true;
}

void PtyPeer::close()
{
    // The serving thread polls the descriptors: it ends first.
    stop();
    OpenPeers::remove(this);
    if (!link.empty())
        ::unlink(link.c_str());
    link.clear();
    if (slave >= 0)
        ::close(slave);
    if (master >= 0)
        ::close(master);
    slave = master = -1;
}

void PtyPeer::start()
{
    loop.start([this] { serve(); });
}

void PtyPeer::stop() { loop.stop(); }

void PtyPeer::serveForever()
{
    loop.runHere([this] { serve(); });
}

std::string PtyPeer::received() const
{
    std::lock_guard<std::mutex> guard(lock);
    return log;
}

size_t PtyPeer::sentBytes() const
{
    std::lock_guard<std::mutex> guard(lock);
    return sentTotal;
}

void PtyPeer::clearReceived()
{
    std::lock_guard<std::mutex> guard(lock);
    log.clear();
}

void PtyPeer::setBabble(std::chrono::microseconds gap)
{
    std::lock_guard<std::mutex> guard(lock);
    babbleGap = gap;
    babbleNext = std::chrono::steady_clock::now() + gap;
}

void PtyPeer::drain()
{
    for (;;) {
        bool busy;
        {
            std::lock_guard<std::mutex> guard(lock);
            busy = sending;
        }
        // Also drops what the terminal has taken in but not yet queued for reading.
        if (slave >= 0)
            tcflush(slave, TCIFLUSH);
        if (!busy)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::chrono::nanoseconds PtyPeer::babbleWait(std::chrono::nanoseconds pollLimit) const
{
    std::lock_guard<std::mutex> guard(lock);
    if (babbleGap.count() <= 0)
        return pollLimit;
    return std::clamp<std::chrono::nanoseconds>(babbleNext - std::chrono::steady_clock::now(),
                                                std::chrono::nanoseconds(0), pollLimit);
}

// Every byte due by now goes out, so that a late round keeps the pace; the
// lock held meanwhile lets no byte follow the babble's end.
void PtyPeer::babbleDueBytes()
{
    std::lock_guard<std::mutex> guard(lock);
    auto now = std::chrono::steady_clock::now();
    if (babbleGap.count() <= 0 || now < babbleNext)
        return;
    long due = 1 + static_cast<long>((now - babbleNext) / babbleGap);
    babbleNext += due * babbleGap;
    for (; due > 0; --due) {
        pollfd p{master, POLLOUT, 0};
        if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLOUT) || ::write(master, &BabbleByte, 1) != 1)
            return;
    }
}

void PtyPeer::send(const std::string& bytes, size_t chunk, int gapMs)
{
    sim::setLocked(lock, sending, true);
    sendBytes(bytes, chunk, gapMs);
    sim::setLocked(lock, sending, false);
}

void PtyPeer::sendBytes(const std::string& bytes, size_t chunk, int gapMs)
{
    size_t step = chunk ? chunk : bytes.size();
    for (size_t at = 0; at < bytes.size(); at += step) {
        size_t size = std::min(step, bytes.size() - at);
        const char* data = bytes.data() + at;
        while (size > 0) {
            ssize_t n = ::write(master, data, size);
            if (n < 0 && errno == EINTR)
                continue;
            // A full line waits for the driver to read, as long as the peer serves.
            if (n < 0 && errno == EAGAIN && loop.running()) {
                setLineFull(true);
                pollfd p{master, POLLOUT, 0};
                poll(&p, 1, static_cast<int>(PollLimit.count()));
                continue;
            }
            setLineFull(false);
            if (n < 0)
                return;
            data += n;
            size -= static_cast<size_t>(n);
            {
                std::lock_guard<std::mutex> guard(lock);
                sentTotal += static_cast<size_t>(n);
            }
            answeredCondition.notify_all();
        }
        if (gapMs > 0 && at + step < bytes.size())
            usleep(static_cast<useconds_t>(gapMs) * 1000);
    }
}

void PtyPeer::serve()
{
    char buffer[512];
    while (loop.running()) {
        pollfd p{master, POLLIN, 0};
        auto wait = babbleWait(PollLimit);
        timespec limit{static_cast<time_t>(wait.count() / 1000000000), static_cast<long>(wait.count() % 1000000000)};
        int ready = ppoll(&p, 1, &limit, nullptr);
        babbleDueBytes();
        if (ready <= 0 || !(p.revents & POLLIN))
            continue;
        ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        std::string bytes(buffer, static_cast<size_t>(n));
        {
            std::lock_guard<std::mutex> guard(lock);
            log += bytes;
            takenIn += bytes.size();
            answerStart = sentTotal;
        }
        onBytes(bytes);
        {
            std::lock_guard<std::mutex> guard(lock);
            reactedTo = takenIn;
        }
        answeredCondition.notify_all();
    }
}

void PtyPeer::setLineFull(bool full)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        lineFull = full;
    }
    answeredCondition.notify_all();
}

void PtyPeer::setTrickle(bool on)
{
    std::lock_guard<std::mutex> guard(lock);
    trickle = on;
}

void PtyPeer::answerLater()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        reactedTo = takenIn;
    }
    answeredCondition.notify_all();
}

bool PtyPeer::servesLine(int fd) const
{
    struct stat line, own;
    return loop.running() && slave >= 0 && fstat(fd, &line) == 0 && fstat(slave, &own) == 0 &&
           S_ISCHR(line.st_mode) && line.st_rdev == own.st_rdev;
}

size_t PtyPeer::awaitAnswer(size_t written)
{
    std::unique_lock<std::mutex> guard(lock);
    handedOver += written;
    // Answered: everything written is in, and the peer is past it, or has
    // filled the line, or (at a trickle) has begun to send.
    answeredCondition.wait_for(guard, AnswerLimit, [this] {
        return takenIn >= handedOver &&
               (reactedTo >= takenIn || lineFull || (trickle && sentTotal > answerStart));
    });
    return sentTotal - answerStart;
}

void PtyPeer::handOff(int fd, size_t written)
{
    PtyPeer* peer = nullptr;
    OpenPeers::forEach([&](PtyPeer* candidate) {
        if (candidate->servesLine(fd))
            peer = candidate;
    });
    if (!peer)
        return;
    // The terminal passes what the peer wrote on to fd a moment later.
    size_t expected = std::min(peer->awaitAnswer(written), TerminalQueueBytes);
    auto deadline = std::chrono::steady_clock::now() + ArrivalLimit;
    while (readable(fd) < expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void PtyPeer::onBytes(const std::string& bytes)
{
    pending += bytes;
    for (size_t end; (end = pending.find('\r')) != std::string::npos;) {
        std::string command = pending.substr(0, end + 1);
        pending.erase(0, end + 1);
        onCommand(command);
    }
}
