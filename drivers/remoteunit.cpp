#include "drivers/remoteunit.h"

#include "drivers/ad7795.h"
#include "drivers/replytext.h"
#include "drivers/rfcomm.h"
#include "drivers/serialport.h"
#include "platform/paths.h"
#include "platform/runner.h"
#include "platform/timescale.h"
#include "storage/config.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// Indexed by RemoteCommand, so the order must match that enum. The CMD_PYSENS entry is a printf
// format taking one double; the commands used elsewhere go out as they stand.
const char* const remote_cmd[] = {
    "STOPREMOTO\r", "TOFF\r", "TON\r", "ADCPIRANO\r", "ADCAMBIENT\r", "ADCREF\r", "ADCPANEL\r",
    "VERSION\r", "PYSENS %f\r", "IRR\r", "TEMPCELL\r", "TEMPENV\r", "",
};

namespace {

int openLine(const std::string& node)
{
    // O_NONBLOCK keeps open from waiting for a carrier and makes a read without data fail with
    // EAGAIN instead of blocking; O_NOCTTY keeps the line from becoming the controlling terminal.
    return ::open(platform::rootedPath(node).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
}

// The last line "pidof" printed, read as fgets reads lines of at most 31 characters.
long lastLineNumber(const std::string& output)
{
    // Empty or non-numeric output gives 0, which isConnect takes as no running process.
    return std::strtol(platform::lastOutputLine(output, 31).c_str(), nullptr, 10);
}

// "%*s : %*s %d.%d.%d"
bool parseVersion(const char* reply, int32_t* major)
{
    // "VERSION : v 2.1.0" gives major 2. The colon must stand apart from the first word: in
    // "VERSION: v 2.1.0" word() swallows it and the literal fails.
    ReplyScanner scanner(reply);
    int32_t minor = 0;
    int32_t patch = 0;
    if (!scanner.word())
        return false;
    scanner.skipSpace();
    return scanner.literal(":") && scanner.word() && scanner.integer(major) && scanner.literal(".") &&
           scanner.integer(&minor) && scanner.literal(".") && scanner.integer(&patch);
}

// "%*s ... = %f" with words leading words.
bool parseValue(const char* reply, int words, float* value)
{
    // With words 2, "TEMP CELL = 25.5" gives 25.5; with words 1 the same text fails, because CELL
    // stands where "=" is expected.
    ReplyScanner scanner(reply);
    for (int k = 0; k < words; ++k)
        if (!scanner.word())
            return false;
    scanner.skipSpace();
    return scanner.literal("=") && scanner.real(value);
}

bool hasDashes(const char* reply) { return std::strstr(reply, "--") != nullptr; }

}  // namespace

// Opens nothing: fd -1 marks the line as closed until connect, which also replaces this
// sensitivity with the configured one.
RemoteUnit::RemoteUnit(_remoteUnitLink link, float sensitivity)
    : link(link), fd(-1), oldTermios(), newTermios(), version2(0), sensPyrano(sensitivity)
{
}

RemoteUnit::~RemoteUnit() { disconnect(); }

// mac: the configured address of the Bluetooth unit.
int RemoteUnit::openPort(const char* mac)
{
    if (link == LINK_SERIAL) {
        // The first adapter node that opens is taken, from ttyUSB0 up to ttyUSB9; nothing here
        // checks that the unit is what answers on it.
        for (int n = 0; n < REMOTE_USB_PORTS; ++n) {
            char node[32];
            std::snprintf(node, sizeof node, REMOTE_USB_PORT, n);
            int opened = openLine(node);
            if (opened >= 0)
                return opened;
        }
        return -1;
    }
    if (link != LINK_BLUETOOTH)
        return -1;
    if (!isBluetoothAddress(mac))
        return -1;
    platform::runProgram(BLUETOOTH_SCRIPT, {"start", mac});
    // The node may not be usable as soon as the script returns, so the open is tried four times,
    // with a pause after each failure.
    for (int attempt = 0; attempt < 4; ++attempt) {
        int opened = openLine(REMOTE_RFCOMM_PORT);
        if (opened >= 0)
            return opened;
        platform::sleepMs(1000);
    }
    return -1;
}

int RemoteUnit::connect()
{
    _configParam cfg;
    readConfigFile(&cfg);
    sensPyrano = cfg.cpyar;
    cfg.bluemac[sizeof cfg.bluemac - 1] = '\0';
    int opened = openPort(cfg.bluemac);
    if (opened < 0)
        return 0;
    fd = opened;
    lost = false;
    unansweredReadings = 0;
    settingPort();
    sendTon(false);
    remoteVersion();
    if (version2 == 1)
        sendSensPyrano();
    return 1;
}

bool RemoteUnit::isConnect()
{
    if (lost)
        return false;
    if (link == LINK_SERIAL)
        return fd >= 0;
    if (link != LINK_BLUETOOTH)
        return false;
    // Over Bluetooth the answer rests on a running rfcomm process, not on fd.
    std::string output;
    if (platform::runProgram("pidof", {"rfcomm"}, &output) < 0)
        return false;
    return lastLineNumber(output) > 0;
}

int RemoteUnit::disconnect()
{
    // The settings found by settingPort are put back while the descriptor is still open. The stop
    // script below does not depend on fd, so it also runs when connect started the link but no
    // port opened.
    if ((link == LINK_SERIAL || link == LINK_BLUETOOTH) && fd >= 0) {
        tcsetattr(fd, TCSANOW, &oldTermios);
        ::close(fd);
    }
    if (link == LINK_BLUETOOTH)
        platform::runProgram(BLUETOOTH_SCRIPT, {"stop"});
    // Makes a second call, such as the destructor's after an explicit disconnect, skip the restore
    // and the close.
    fd = -1;
    return 1;
}

int RemoteUnit::settingPort()
{
    // 38400 baud, 8 data bits, no parity, one stop bit, no hardware flow control. Clearing all of
    // c_lflag turns off echo, line editing and signal characters.
    const LineSettings remote{B38400, CSIZE | PARENB | CSTOPB | CRTSCTS, CS8 | CREAD | CLOCAL, ~tcflag_t(0)};
    return applyLineSettings(fd, &oldTermios, &newTermios, remote);
}

void RemoteUnit::sendTon(bool on)
{
    // Repeated without looking at the write results or for an answer; with the pauses this takes
    // about three seconds of program time.
    for (int k = 0; k < 3; ++k) {
        writeUsbPort(remote_cmd[on ? CMD_TON : CMD_TOFF]);
        platform::sleepMs(1000);
    }
}

void RemoteUnit::sendSensPyrano()
{
    char command[64];
    // A sensitivity of 12.5 goes out as "PYSENS 12.500000\r".
    std::snprintf(command, sizeof command, remote_cmd[CMD_PYSENS], static_cast<double>(sensPyrano));
    writeUsbPort(command);
    platform::sleepMs(1000);
}

void RemoteUnit::remoteVersion()
{
    platform::sleepMs(1000);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            platform::sleepMs(1000);
        char reply[REMOTE_VERSION_SIZE] = {};
        int32_t major = 0;
        if (exchange(remote_cmd[CMD_VERSION], reply, sizeof reply) && parseVersion(reply, &major)) {
            // Major 1 gives 0, the first dialect; major 2 or 3 gives 1, the second. When all three
            // attempts fail, version2 keeps its earlier value, 0 on a new object.
            version2 = major > 1 ? 1 : 0;
            return;
        }
    }
}

// Reads errno, so it must run right after the failed call. EAGAIN, EWOULDBLOCK and EINTR are
// passing conditions and leave the unit in use.
void RemoteUnit::checkLine(int result)
{
    // A line that reads as ready and gives nothing has hung up.
    if (result == 0 || (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        lost = true;
}

int RemoteUnit::writeUsbPort(const char* text)
{
    if (fd < 0 || lost)
        return -1;
    tcflush(fd, TCIFLUSH);  // an answer that came late never stands in front of the next reply
    // writeLineText also returns -1 for a short write, which need not set errno. Cleared here, a
    // stale value cannot be mistaken for an I/O error that loses the unit.
    errno = 0;
    int written = writeLineText(fd, text);
    if (written < 0 && errno != 0)
        checkLine(-1);
    return written;
}

int RemoteUnit::readAtomicSerialPort(char* chunk, int* n, unsigned int timeoutMs)
{
    if (fd < 0)
        return -1;
    // A time-out returns 0 without checkLine, so silence alone does not lose the unit, while a
    // ready line that reads 0 bytes does. Both end the loop in readSerialPort.
    if (!waitForBytes(fd, timeoutMs))
        return 0;
    *n = readLineChunk(fd, chunk);
    if (*n <= 0)
        checkLine(*n);
    return *n;
}

int RemoteUnit::readSerialPort(char* reply, int* count, unsigned int wireMs)
{
    *count = 0;
    char chunk[SERIAL_CHUNK_SIZE] = {};
    int n = 0;
    ReplyWait wait(REMOTE_SILENCE_MS, wireMs);
    while (wait.next(fd)) {
        if (readAtomicSerialPort(chunk, &n, 0) <= 0) {
            wait.ended();
            break;
        }
        int take = std::min(n, REMOTE_REPLY_SIZE - 1 - *count);
        if (take < n)
            wait.overrun();
        std::memcpy(reply + *count, chunk, static_cast<size_t>(take));
        *count += take;
    }
    reply[*count] = '\0';
    return wait.silent() ? *count : 0;
}

int RemoteUnit::writeReadUsbPort(const char* command, char* out, int outSize, int* count)
{
    int written = writeUsbPort(command);
    if (written < 0)
        return written;
    char reply[REMOTE_REPLY_SIZE] = {};
    if (readSerialPort(reply, count, wireMs(2L * std::max(outSize, 0), REMOTE_BAUD)) <= 0)
        return -1;
    if (outSize > 0) {
        size_t size = std::min<size_t>(static_cast<size_t>(*count), static_cast<size_t>(outSize - 1));
        std::memcpy(out, reply, size);
        out[size] = '\0';
    }
    return 1;
}

bool RemoteUnit::exchange(const char* command, char* out, int outSize)
{
    int count = 0;
    bool replied = writeReadUsbPort(command, out, outSize, &count) == 1;
    answered = answered || replied;
    return replied;
}

float RemoteUnit::secondDialect(const char* command, int words, char* valid)
{
    char reply[REMOTE_VALUE_SIZE] = {};
    float value = 0.0f;
    // Any failure leaves *valid as the getter set it, false, and the 0 returned is only a
    // placeholder.
    if (!exchange(command, reply, sizeof reply) || hasDashes(reply) || !parseValue(reply, words, &value))
        return 0.0f;
    *valid = true;
    return value;
}

float RemoteUnit::firstDialectTemperature(const char* command, char* valid)
{
    auto counts = [this](const char* which, int32_t* value) {
        char reply[REMOTE_COUNTS_SIZE] = {};
        return exchange(which, reply, sizeof reply) && !hasDashes(reply) && ReplyScanner(reply).integer(value);
    };
    int32_t adc = 0;
    int32_t ref = 0;
    // The conversion needs the sensor counts and the reference counts. Both commands are sent
    // before either result is tested.
    bool gotAdc = counts(command, &adc);
    bool gotRef = counts(remote_cmd[CMD_ADCREF], &ref);
    if (!gotAdc || !gotRef)
        return 0.0f;
    // A non-finite result becomes 0 with *valid still false; a finite one is returned even if
    // pt100Valid rejects it, so callers must look at *valid.
    float t = pt100Celsius(adc, ref);
    if (!std::isfinite(t))
        return 0.0f;
    *valid = pt100Valid(adc, t);
    return t;
}

float RemoteUnit::counted(const std::function<float()>& reading)
{
    answered = false;
    float value = reading();
    unansweredReadings = answered ? 0 : unansweredReadings + 1;
    if (unansweredReadings >= REMOTE_LOST_READINGS)
        lost = true;
    return value;
}

float RemoteUnit::getPirano(char* valid)
{
    *valid = false;
    if (fd < 0 || lost)
        return 0.0f;
    return counted([this, valid] { return irradiance(valid); });
}

float RemoteUnit::irradiance(char* valid)
{
    if (version2 == 1)
        return secondDialect(remote_cmd[CMD_IRR], 1, valid);
    char reply[REMOTE_COUNTS_SIZE] = {};
    int32_t counts = 0;
    if (!exchange(remote_cmd[CMD_ADCPIRANO], reply, sizeof reply) || hasDashes(reply) ||
        !ReplyScanner(reply).integer(&counts))
        return 0.0f;
    // The validity test takes the raw counts as well as the result, and a finite value is returned
    // even when it fails.
    float g = calc_irr(static_cast<unsigned int>(counts));
    if (!std::isfinite(g))
        return 0.0f;
    *valid = irradianceValid(counts, g);
    return g;
}

float RemoteUnit::temperature(int secondCommand, int firstCommand, char* valid)
{
    *valid = false;
    if (fd < 0 || lost)
        return 0.0f;
    return counted([this, valid, secondCommand, firstCommand] {
        if (version2 == 1)
            return secondDialect(remote_cmd[secondCommand], 2, valid);
        return firstDialectTemperature(remote_cmd[firstCommand], valid);
    });
}

float RemoteUnit::getTempModulo(char* valid) { return temperature(CMD_TEMPCELL, CMD_ADCPANEL, valid); }

float RemoteUnit::getTempAmbiente(char* valid) { return temperature(CMD_TEMPENV, CMD_ADCAMBIENT, valid); }
