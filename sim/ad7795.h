#pragma once
#include "platform/spi.h"
#include "sim/serveloop.h"

#include <mutex>
#include <string>
#include <vector>

namespace sim {

// The simulated AD7795 behind "/dev/spidev0.0": a Unix-domain socket at the
// node of the instrument root that answers the spidev requests of the
// platform layer. It decodes the register writes (mode, configuration, IO)
// and the status and data reads, and converts the selected channel:
//   0 pyranometer  irradiance / 1000 * sensitivity * 2^gain * scale
//   2 PT100        reference * (1 + 0.00385 * temperature)
//   3 reference    the reference counts
//   5 battery      volts * BatteryCountsPerVolt
// clipped to 0..65535. The pyranometer's scale and sensitivity come from the
// root's configuration when the converter is made.
class Ad7795 {
public:
    static constexpr double BatteryCountsPerVolt = 4096.0;

    Ad7795();
    ~Ad7795();
    Ad7795(const Ad7795&) = delete;
    Ad7795& operator=(const Ad7795&) = delete;

    bool open(const std::string& node = "/dev/spidev0.0");
    // Stops serving and removes the node.
    void close();
    void start();  // serve on a thread
    void stop();
    void serveForever();

    void setIrradiance(double wattsPerSquareMetre);
    void setPyranometer(double scale, double sensitivity);
    void setProbeTemperature(double celsius);
    void setReferenceCounts(int counts);
    void setBatteryVolts(double volts);
    // Counts a channel converts to from now on, whatever its physical value
    // (-1: back to the physical value).
    void setChannelCounts(int channel, int counts);

    // Polls that report no result after each conversion starts (-1: never a result).
    void setBusyPolls(int polls);
    // The transfer number n from now (0 the next) fails; -1 none.
    void failTransfer(int n);
    // Every transfer fails while set.
    void setFailAll(bool fail);
    // The settings (mode, word size, speed) are refused while set.
    void setFailSettings(bool fail);

    // Every transfer since open or the last clear: the bytes sent, "08 00 09".
    std::vector<std::string> transfers() const;
    // Settings and transfer fields that are not the plain ones: "mode 3",
    // "bits 8", "speed 4000000", "transfer speed 5" ...
    std::vector<std::string> settings() const;
    void clearLog();
    int connections() const;

private:
    void serve();
    void answer(int client);
    platform::SpiPacket handle(const platform::SpiPacket& request);
    void transfer(platform::SpiPacket* packet);
    int conversion(int channel) const;

    int listener = -1;
    std::string path;
    ServeLoop loop;

    mutable std::mutex lock;
    double irradiance = 0.0;
    double scale = 26.17963;
    double sensitivity = 10.54;
    double temperature = 25.0;
    int referenceCounts = 30000;
    double batteryVolts = 8.4;
    int override[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int busyPolls = 0;
    int failAt = -1;
    bool failAll = false;
    bool failSettings = false;
    uint8_t mode = 0;
    uint8_t bits = 0;
    uint32_t speed = 0;
    uint16_t modeRegister = 0;
    uint16_t configRegister = 0x0710;
    uint8_t ioRegister = 0;
    int pollsLeft = 0;
    std::vector<std::string> transferLog;
    std::vector<std::string> settingLog;
    int connected = 0;
};

}  // namespace sim
