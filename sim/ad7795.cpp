/*
 * Plays the converter for the platform layer: one loop accepts clients on a socket and answers
 * each request packet with a reply packet. handle deals with the settings itself and gives
 * messages to transfer, which decodes the command byte, keeps the registers and asks conversion
 * for counts. The loop and the setters share this state under one mutex, which handle holds for
 * the whole request, so transfer and conversion must not lock it again. open comes before start or
 * serveForever.
 */
#include "sim/ad7795.h"

#include "platform/paths.h"
#include "sim/locked.h"
#include "sim/probes.h"
#include "sim/unixsocket.h"
#include "storage/config.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <linux/spi/spidev.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {
namespace {

constexpr uint8_t ReadBit = 0x40;
enum Register { Status = 0, Mode = 1, Configuration = 2, Data = 3, Io = 5 };

std::string hexBytes(const uint8_t* data, uint32_t length)
{
    std::string text;
    for (uint32_t k = 0; k < length; ++k) {
        char byte[4];
        std::snprintf(byte, sizeof byte, k ? " %02x" : "%02x", data[k]);
        text += byte;
    }
    return text;
}


}  // namespace

Ad7795::Ad7795()
{
    _configParam cfg;
    readConfigFile(&cfg);
    scale = cfg.kpyra;
    sensitivity = cfg.cpyar;
}

Ad7795::~Ad7795()
{
    stop();
    close();
}

bool Ad7795::open(const std::string& node)
{
    // Runs while path still names the old node, because close unlinks path; reopening therefore
    // leaves no stale socket or descriptor behind.
    close();
    path = platform::rootedPath(node);
    listener = listenAt(path);
    return listener >= 0;
}

void Ad7795::close()
{
    stop();
    if (listener >= 0) {
        ::close(listener);
        ::unlink(path.c_str());
    }
    listener = -1;
}

void Ad7795::start()
{
    loop.start([this] { serve(); });
}

void Ad7795::stop() { loop.stop(); }

void Ad7795::serveForever()
{
    loop.runHere([this] { serve(); });
}

void Ad7795::serve()
{
    std::vector<int> clients;
    while (loop.running()) {
        // Rebuilt on each pass: entry 0 is the listener, the rest a copy of clients, so erasing
        // from clients below does not shift the indexes in use.
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        for (int client : clients)
            watched.push_back({client, POLLIN, 0});
        // The timeout brings the loop back to running() within about 50 ms on an idle socket, so a
        // stop is not left waiting for traffic.
        if (poll(watched.data(), watched.size(), 50) <= 0)
            continue;
        for (size_t k = 1; k < watched.size(); ++k) {
            if (!(watched[k].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            platform::SpiPacket request{};
            if (::recv(watched[k].fd, &request, sizeof request, 0) != static_cast<ssize_t>(sizeof request)) {
                ::close(watched[k].fd);
                clients.erase(std::find(clients.begin(), clients.end(), watched[k].fd));
                continue;
            }
            platform::SpiPacket reply = handle(request);
            ::send(watched[k].fd, &reply, sizeof reply, MSG_NOSIGNAL);
        }
        if (watched[0].revents & POLLIN) {
            int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                clients.push_back(client);
                std::lock_guard<std::mutex> guard(lock);
                ++connected;
            }
        }
    }
    for (int client : clients)
        ::close(client);
}

platform::SpiPacket Ad7795::handle(const platform::SpiPacket& request)
{
    std::lock_guard<std::mutex> guard(lock);
    platform::SpiPacket reply = request;
    reply.result = 0;
    // Logged before the failure test, so a refused setting still shows in the log. The cast
    // narrows the value to the field's own type.
    auto setting = [&](const char* name, auto* field) {
        settingLog.push_back(std::string(name) + " " + std::to_string(request.value));
        if (failSettings)
            reply.result = -EINVAL;
        else
            *field = static_cast<std::remove_reference_t<decltype(*field)>>(request.value);
    };
    switch (request.request) {
    case SPI_IOC_WR_MODE:
        setting("mode", &mode);
        break;
    case SPI_IOC_WR_BITS_PER_WORD:
        setting("bits", &bits);
        break;
    case SPI_IOC_WR_MAX_SPEED_HZ:
        setting("speed", &speed);
        break;
    case SPI_IOC_RD_MODE:
        reply.value = mode;
        break;
    case SPI_IOC_RD_BITS_PER_WORD:
        reply.value = bits;
        break;
    case SPI_IOC_RD_MAX_SPEED_HZ:
        reply.value = speed;
        break;
    case SPI_IOC_MESSAGE(1):
        transfer(&reply);
        break;
    default:
        reply.result = -ENOTTY;
    }
    return reply;
}

void Ad7795::transfer(platform::SpiPacket* packet)
{
    const uint32_t length = std::min<uint32_t>(packet->length, sizeof packet->data);
    transferLog.push_back(hexBytes(packet->data, length));
    if (packet->speedHz || packet->delayUsecs || packet->bitsPerWord || packet->csChange)
        settingLog.push_back("transfer speed " + std::to_string(packet->speedHz) + " delay " +
                             std::to_string(packet->delayUsecs) + " bits " +
                             std::to_string(packet->bitsPerWord) + " cs " + std::to_string(packet->csChange));
    // failAt counts down once per transfer: after failTransfer(2) two transfers pass (2, 1), the
    // third finds 0 and fails, and the count then rests at -1.
    bool failed = failAll || failAt == 0;
    if (failAt >= 0)
        --failAt;
    if (failed) {
        packet->result = -EIO;
        return;
    }
    packet->result = static_cast<int32_t>(length);
    const uint8_t command = packet->data[0];
    // Bits 3 to 5 of the command byte pick the register: 0x08 writes register 1 (Mode), so 08 00
    // 09 stores 0x0009, while 0x58 has the read bit and picks register 3 (Data).
    const int reg = (command >> 3) & 0x07;
    uint8_t* data = packet->data;
    if (!(command & ReadBit)) {
        uint32_t value = 0;
        for (uint32_t k = 1; k < length; ++k)
            value = (value << 8) | data[k];
        if (reg == Mode)
            modeRegister = static_cast<uint16_t>(value);
        else if (reg == Configuration)
            configRegister = static_cast<uint16_t>(value);
        else if (reg == Io)
            ioRegister = static_cast<uint8_t>(value);
        // Either write starts a new conversion and reloads the count of busy status reads; with
        // busyPolls at 2, two reads show bit 7 set and the third shows it clear.
        if (reg == Mode || reg == Configuration)
            pollsLeft = busyPolls;
        std::fill(data, data + length, 0xff);
        return;
    }
    std::fill(data, data + length, 0x00);
    if (reg == Status && length >= 2) {
        bool busy = busyPolls < 0 || pollsLeft > 0;
        if (pollsLeft > 0)
            --pollsLeft;
        data[1] = static_cast<uint8_t>((busy ? 0x80 : 0x00) | (configRegister & 0x07));
    } else if (reg == Data && length >= 3) {
        // Sent high byte first: 30000 counts (0x7530) go out as 75 30.
        int counts = conversion(configRegister & 0x0f);
        data[1] = static_cast<uint8_t>(counts >> 8);
        data[2] = static_cast<uint8_t>(counts & 0xff);
    }
}

int Ad7795::conversion(int channel) const
{
    // Data reads pass four channel bits, 0 to 15, but override has eight entries, hence the bound.
    // An override of 0 counts as set.
    if (channel < 8 && override[channel] >= 0)
        return override[channel];
    // Bits 8 to 10 hold the power of two: the initial 0x0710 gives 7, a gain of 128.
    int gain = 1 << ((configRegister >> 8) & 0x07);
    switch (channel) {
    case 0:
        return pyranometerCounts(irradiance, sensitivity, gain, scale);
    case 2:
        return pt100Counts(referenceCounts, temperature);
    case 3:
        return referenceCounts;
    case 5:
        return clipCounts(batteryVolts * BatteryCountsPerVolt);
    default:
        return 0;
    }
}

void Ad7795::setIrradiance(double value) { setLocked(lock, irradiance, value); }

// Both change under one lock, so no conversion mixes a new scale with an old sensitivity.
void Ad7795::setPyranometer(double k, double s)
{
    std::lock_guard<std::mutex> guard(lock);
    scale = k;
    sensitivity = s;
}

void Ad7795::setProbeTemperature(double celsius) { setLocked(lock, temperature, celsius); }

void Ad7795::setReferenceCounts(int counts) { setLocked(lock, referenceCounts, counts); }

void Ad7795::setBatteryVolts(double volts) { setLocked(lock, batteryVolts, volts); }

void Ad7795::setChannelCounts(int channel, int counts)
{
    std::lock_guard<std::mutex> guard(lock);
    if (channel >= 0 && channel < 8)
        override[channel] = counts;
}

// A count of 0 or more takes effect at the next mode or configuration write, which loads it; a
// negative one holds the status busy at once.
void Ad7795::setBusyPolls(int polls) { setLocked(lock, busyPolls, polls); }

void Ad7795::failTransfer(int n) { setLocked(lock, failAt, n); }

void Ad7795::setFailAll(bool fail) { setLocked(lock, failAll, fail); }

void Ad7795::setFailSettings(bool fail) { setLocked(lock, failSettings, fail); }

std::vector<std::string> Ad7795::transfers() const
{
    std::lock_guard<std::mutex> guard(lock);
    return transferLog;
}

std::vector<std::string> Ad7795::settings() const
{
    std::lock_guard<std::mutex> guard(lock);
    return settingLog;
}

void Ad7795::clearLog()
{
    std::lock_guard<std::mutex> guard(lock);
    transferLog.clear();
    settingLog.clear();
}

// Counts accepted connections since the object was made; neither a disconnect nor clearLog lowers
// it.
int Ad7795::connections() const
{
    std::lock_guard<std::mutex> guard(lock);
    return connected;
}

}  // namespace sim
