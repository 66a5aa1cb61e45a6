/*
 * Opens the two ends of a Unix domain SOCK_SEQPACKET connection named by a file path. listenAt
 * binds under a side name and renames it into place, connectTo dials the final name. Both fill the
 * address through addressOf and return a descriptor that the caller closes.
 */
#include "sim/unixsocket.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sim {
namespace {

bool addressOf(const std::string& path, sockaddr_un* address)
{
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    // sun_path must also hold the closing zero byte. With the 108 bytes it has on Linux, 107
    // characters fit; listenAt adds ".new" and so takes paths of up to 103.
    if (path.size() >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

int listenAt(const std::string& path)
{
    // Bound and listening under a name of its own first: whoever sees path
    // can connect at once.
    const std::string early = path + ".new";
    sockaddr_un address;
    if (!addressOf(early, &address))
        return -1;
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    ::unlink(early.c_str());
    ::unlink(path.c_str());
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
        ::rename(early.c_str(), path.c_str()) != 0) {
        ::close(fd);
        ::unlink(early.c_str());
        return -1;
    }
    return fd;
}

int connectTo(const std::string& path, int answerMs)
{
    sockaddr_un address;
    if (!addressOf(path, &address))
        return -1;
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // 1500 ms becomes 1 s and 500000 µs. An answerMs of 0 sets no limit, so a read then waits for
    // as long as it takes.
    timeval wait{answerMs / 1000, (answerMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace sim
