/*
 * Reads probe and battery counts from the converter over SPI and turns them into irradiance,
 * temperature and a battery level. A reading runs open_ad7795, readProbe or read_probe, then
 * close_ad7795; within it, convert sends the mode and input setup, polls for a result and fetches
 * two data bytes. lettura_in_corso marks the converter as busy from the open until a probe read
 * ends, and the acquire functions then answer with the last stored value instead of touching the
 * bus. Irradiance also needs setKforPyrano and setGforPyrano to have been called first, since the
 * scale starts at 0.
 */
#include "drivers/ad7795.h"

#include "platform/spi.h"
#include "platform/timescale.h"
#include "storage/config.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <linux/spi/spidev.h>

float k_pyrano = 0.0f;
float s_pyrano = DefaultPyranometerSensitivity;
unsigned char g_ad_pyrano = 0;
int lettura_in_corso = 0;
int adlevel_old = 65535;
float irr_old = 0.0f;
float temperature_old = 0.0f;

namespace {

const uint8_t ModeContinuous[] = {0x08, 0x00, 0x09};
const uint8_t ConfigReference[] = {0x10, 0x14, 0x33};
const uint8_t ConfigPt100[] = {0x10, 0x14, 0x32};
const uint8_t ConfigBattery[] = {0x10, 0x10, 0x35};
const uint8_t IoExcitation[] = {0x28, 0x03};
const uint8_t StatusPoll[] = {0x40, 0x00};
const uint8_t DataRead[] = {0x58, 0x00, 0x00};

constexpr uint8_t NotReady = 0x80;

// One full-duplex message; the ioctl's result (negative on failure).
int transfer(int fd, const uint8_t* tx, uint8_t* rx, unsigned int length)
{
    // Zero-initialised, so the speed and word size of the message stay at the device settings made
    // by open_ad7795.
    spi_ioc_transfer message{};
    message.tx_buf = reinterpret_cast<uintptr_t>(tx);
    message.rx_buf = reinterpret_cast<uintptr_t>(rx);
    message.len = length;
    return platform::spiIoctl(fd, SPI_IOC_MESSAGE(1), &message);
}

// The length comes from the array type, so a given rx must have room for at least N bytes. Without
// one the incoming bytes land in a scratch buffer.
template <unsigned int N>
int send(int fd, const uint8_t (&bytes)[N], uint8_t* rx = nullptr)
{
    uint8_t ignored[N];
    return transfer(fd, bytes, rx ? rx : ignored, N);
}

// T must have the size the request encodes: one byte for mode and word size, four for the speed.
// Success means both requests were accepted; the value read back is not compared.
template <typename T>
bool setAndReadBack(int fd, unsigned long write, unsigned long read, T value)
{
    T back = 0;
    return platform::spiIoctl(fd, write, &value) >= 0 && platform::spiIoctl(fd, read, &back) >= 0;
}

int sendConfiguration(int fd, _probe input)
{
    switch (input) {
    case AD_PT100:
        return send(fd, ConfigPt100);
    case AD_PYRANOMETER: {
        // The gain code goes into the low bits of the second byte; it runs from 0 to 7, so the
        // byte stays within 0x10..0x17.
        const uint8_t pyranometer[] = {0x10, static_cast<uint8_t>(0x10 + g_ad_pyrano), 0x30};
        return send(fd, pyranometer);
    }
    case AD_BATTERY:
        return send(fd, ConfigBattery);
    default:
        return send(fd, ConfigReference);
    }
}

// Polls the status until a result is there, for at most the poll bound.
bool waitForResult(int fd)
{
    using Clock = std::chrono::steady_clock;
    // A steady clock keeps the bound independent of changes to the system time.
    const auto deadline = Clock::now() + std::chrono::milliseconds(platform::scaledMs(AD7795_POLL_MS));
    for (;;) {
        uint8_t status[2];
        if (send(fd, StatusPoll, status) < 0)
            return false;
        if (!(status[1] & NotReady))
            return true;
        // Tested after the poll, so at least one status is read even with a very short bound.
        if (Clock::now() >= deadline)
            return false;
    }
}

bool convert(int fd, _probe input, int* counts)
{
    if (send(fd, ModeContinuous) < 0 || sendConfiguration(fd, input) < 0)
        return false;
    platform::sleepUs(100);
    if (!waitForResult(fd))
        return false;
    // The transfer is full duplex: the first byte arrives while the command is still going out, so
    // the result sits in bytes 1 and 2, high byte first. For example 0x83, 0x96 gives 131 * 256 +
    // 150 = 33686.
    uint8_t data[3];
    if (send(fd, DataRead, data) < 0)
        return false;
    *counts = data[1] * 256 + data[2];
    return true;
}

}  // namespace

int open_ad7795()
{
    // Stays 1 after a successful open and is cleared by the probe read that follows; the failure
    // paths clear it here, or later acquisitions would keep returning old values.
    lettura_in_corso = 1;
    int fd = platform::spiOpen(AD7795_DEVICE, O_RDWR);
    if (fd < 0) {
        lettura_in_corso = 0;
        return -1;
    }
    if (!setAndReadBack<uint8_t>(fd, SPI_IOC_WR_MODE, SPI_IOC_RD_MODE, SPI_MODE_3) ||
        !setAndReadBack<uint8_t>(fd, SPI_IOC_WR_BITS_PER_WORD, SPI_IOC_RD_BITS_PER_WORD, 8) ||
        !setAndReadBack<uint32_t>(fd, SPI_IOC_WR_MAX_SPEED_HZ, SPI_IOC_RD_MAX_SPEED_HZ, 4000000)) {
        platform::spiClose(fd);
        lettura_in_corso = 0;
        return -1;
    }
    return fd;
}

void close_ad7795(int fd) { platform::spiClose(fd); }

int init_ad7795()
{
    lettura_in_corso = 1;
    int fd = open_ad7795();
    if (fd < 0) {
        lettura_in_corso = 0;
        std::printf("ad7795 open error\n");
        return -1;
    }
    int result = send(fd, ModeContinuous);
    // Each step runs only if the one before succeeded, so a negative result is that of the first
    // failed transfer.
    if (result >= 0)
        result = send(fd, ConfigReference);
    if (result >= 0)
        result = send(fd, IoExcitation);
    close_ad7795(fd);
    lettura_in_corso = 0;
    platform::sleepUs(1000);
    return result;
}

bool readProbe(int fd, _probe input, int* counts)
{
    lettura_in_corso = 1;
    *counts = 0;
    bool done = convert(fd, input, counts);
    lettura_in_corso = 0;
    return done;
}

// A failed conversion looks the same as a count of 0 here; use readProbe where the two must
// differ.
int read_probe(int fd, _probe input)
{
    int counts = 0;
    readProbe(fd, input, &counts);
    return counts;
}

void setKforPyrano(float k) { k_pyrano = k; }

void setGforPyrano(float sensitivity)
{
    s_pyrano = sensitivity;
    double s = sensitivity;
    // A NaN sensitivity is stored but leaves the gain code as it was; it would pass no comparison
    // below and end up at code 0.
    if (std::isnan(s))
        return;
    const double bounds[] = {9.76, 19.53, 39.06, 78.125, 156.2, 312.2, 625};
    unsigned char code = 7;
    // Lower sensitivity gets higher gain. For 100 the first four bounds are passed, so the code
    // drops from 7 to 3, a gain of 8; 625 and above end at code 0, a gain of 1.
    for (double bound : bounds) {
        if (s < bound)
            break;
        --code;
    }
    g_ad_pyrano = code;
}

unsigned char getGforPyrano() { return g_ad_pyrano; }

float getSensPyrano() { return s_pyrano; }

// Undoes scale, gain and sensitivity in turn: 8000 counts with scale 10, gain code 3 and
// sensitivity 100 give 800, 100, 1 and finally 1000. A zero scale gives infinity or NaN, which
// irradiationAcquire rejects.
float calc_irr(unsigned int counts)
{
    float g = static_cast<float>(counts);
    g = g / k_pyrano;
    g = g / static_cast<float>(1u << g_ad_pyrano);
    g = g / s_pyrano;
    return g * 1000.0f;
}

float pt100Celsius(int pt, int ref)
{
    if (ref == 0)
        return std::numeric_limits<float>::quiet_NaN();
    // With pt 11000 and ref 10000 the ratio is 1.1, which gives about 25.97 degrees.
    double ratio = static_cast<float>(pt) / static_cast<float>(ref);
    return static_cast<float>((ratio - 1.0) * 100.0 / 0.385);
}

float irradiationAcquire(char* valid)
{
    *valid = false;
    if (lettura_in_corso)
        return irr_old;
    int fd = open_ad7795();
    if (fd < 0)
        return irr_old;
    int counts = read_probe(fd, AD_PYRANOMETER);
    close_ad7795(fd);
    float g = calc_irr(static_cast<unsigned int>(counts));
    if (!std::isfinite(g))
        return irr_old;
    *valid = irradianceValid(counts, g);
    // A finite value is remembered even when *valid is false, so the stored value is the last
    // computed one, not the last valid one.
    irr_old = g;
    return g;
}

float temperatureAcquire(char* valid, float gain, float offset)
{
    *valid = false;
    if (lettura_in_corso)
        return temperature_old;
    int fd = open_ad7795();
    if (fd < 0)
        return temperature_old;
    // Both counts are taken in one open session. A failed reference read gives 0, hence NaN, and
    // the previous temperature is returned.
    int ref = read_probe(fd, AD_REFERENCE);
    platform::sleepUs(100);
    int pt = read_probe(fd, AD_PT100);
    close_ad7795(fd);
    float t = pt100Celsius(pt, ref) * gain + offset;
    if (!std::isfinite(t))
        return temperature_old;
    *valid = pt100Valid(pt, t);
    temperature_old = t;
    return t;
}

// Compared in double precision, so the float nearest to 0.01, slightly below it, is rejected.
bool irradianceValid(int counts, float g) { return counts != 0 && static_cast<double>(g) >= 0.01; }

bool pt100Valid(int pt, float celsius) { return pt != 65535 && celsius >= -10.0f; }

int batteryLevelOf(int counts)
{
    const int bounds[] = {33686, 32784, 32064, 31112, 30080, 29184, 27930};
    int level = 0;
    for (int bound : bounds) {
        // A count equal to a bound belongs to the emptier level. 31000 fails the first four bounds
        // and exceeds 30080, so the level is 4; 27930 or less gives 7.
        if (counts > bound)
            return level;
        ++level;
    }
    return level;
}

int batteryLevel()
{
    if (!lettura_in_corso) {
        int fd = open_ad7795();
        if (fd >= 0) {
            int counts = 0;
            // Stored only on success, so a failed read repeats the last level instead of reporting
            // an empty battery.
            if (readProbe(fd, AD_BATTERY, &counts))
                adlevel_old = counts;
            close_ad7795(fd);
        }
    }
    return batteryLevelOf(adlevel_old);
}
