/*
 * Plays the power board on its serial line: onCommand takes one command, builds the complete reply
 * from the simulated module's curve and the chosen fault, and transmit sends it at the line's
 * pace. A normal reply is the command echoed, its data lines, then "ERROR" with a status number.
 * The settings mutex guards what the setters change and what a reply reads. The helpers under
 * answer expect it to be held already, while transmit takes it itself and so must be called after
 * it is released.
 */
#include "sim/powerboard.h"

#include "sim/words.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <thread>

namespace sim {
namespace {

constexpr int SweepRows = 128;
constexpr int PairRows = 512;
constexpr size_t OversizeBytes = 20000;  // beyond the driver's 16384-byte reply buffer
constexpr int UnknownCommand = 2;

// A missing argument counts as 0, so a bare "curr_mean" picks the first gain set.
int argument(const std::vector<int>& args, size_t k) { return k < args.size() ? args[k] : 0; }

// Rounds to the nearest count: 1.5 at a gain of 0.001 gives 1500. A zero or negative gain gives 0
// instead of a division by zero.
int counts(double value, double gain)
{
    return gain > 0.0 ? static_cast<int>(std::lround(value / gain)) : 0;
}

// Gate drive of the load along a sweep, from open circuit to short circuit.
long gateCounts(int row) { return 1800 + 10L * row; }

}  // namespace

PowerBoard::PowerBoard() : curve(module, conditions)
{
    readConfigFile(&calibration);
}

// Members are destroyed after this body, so serving stops while the state that onCommand reads
// still exists.
PowerBoard::~PowerBoard() { stop(); }

void PowerBoard::setFault(Fault value, int code, int times)
{
    std::lock_guard<std::mutex> guard(settings);
    fault = value;
    faultValue = code;
    faultTimes = times;
    // Ends a running babble at once; otherwise it would go on until the next command. A new babble
    // starts only in onCommand.
    setBabble(std::chrono::microseconds(0));
}

void PowerBoard::setModule(const PvModule& value)
{
    std::lock_guard<std::mutex> guard(settings);
    module = value;
    // The curve is built from the module and the conditions, so a change of either rebuilds it
    // under the same lock, and no reply mixes old and new.
    curve = PvCurve(module, conditions);
}

void PowerBoard::setConditions(const PvConditions& value)
{
    std::lock_guard<std::mutex> guard(settings);
    conditions = value;
    curve = PvCurve(module, conditions);
}

void PowerBoard::setCalibration(const _configParam& config)
{
    std::lock_guard<std::mutex> guard(settings);
    calibration = config;
}

// Takes no lock itself, because setHeatSinkText does. One decimal is kept: 31.46 is reported as
// "31.5".
void PowerBoard::setHeatSink(double celsius)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", celsius);
    setHeatSinkText(text);
}

void PowerBoard::setHeatSinkText(const std::string& text)
{
    std::lock_guard<std::mutex> guard(settings);
    heatSink = text;
}

void PowerBoard::setVersion(const std::string& text)
{
    std::lock_guard<std::mutex> guard(settings);
    version = text;
}

void PowerBoard::setChunks(size_t bytes, int gapMs)
{
    std::lock_guard<std::mutex> guard(settings);
    chunkBytes = bytes;
    chunkGapMs = gapMs;
}

void PowerBoard::setBaud(int value)
{
    std::lock_guard<std::mutex> guard(settings);
    baud = value;
}

int PowerBoard::commandsServed() const
{
    std::lock_guard<std::mutex> guard(settings);
    return served;
}

size_t PowerBoard::bytesSent() const
{
    std::lock_guard<std::mutex> guard(settings);
    return sent;
}

int PowerBoard::currentCounts(double amps) const
{
    // The current offset is in counts and is added after scaling; the voltage offset below is in
    // volts and is subtracted before it. Only the voltage is held at zero or above.
    return counts(amps, calibration.adci1) + calibration.adci1offset;
}

int PowerBoard::voltageCounts(double volts) const
{
    return std::max(0, counts(volts - calibration.adcv1offset, calibration.adcv1));
}

std::vector<PowerBoard::Row> PowerBoard::rows(int count) const
{
    // Locks for outside callers; code that already holds settings must call curveRows instead.
    std::lock_guard<std::mutex> guard(settings);
    return curveRows(count);
}

std::vector<PowerBoard::Row> PowerBoard::curveRows(int count) const
{
    std::vector<Row> rows;
    for (int k = 0; k < count; ++k) {
        // Steps evenly from open circuit down to 0 V: 5 rows at a voc of 20 V give 20, 15, 10, 5
        // and 0. A single row is taken at 0 V, which also avoids dividing by zero.
        double volts = count > 1 ? curve.voc() * (count - 1 - k) / (count - 1) : 0.0;
        rows.push_back({currentCounts(curve.current(volts)), voltageCounts(volts)});
    }
    return rows;
}

void PowerBoard::onCommand(const std::string& command)
{
    std::string reply;
    Fault now;
    int value;
    {
        std::lock_guard<std::mutex> guard(settings);
        // A negative faultTimes lasts until changed, a positive one counts down and 0 means used
        // up. With 2, the first two commands see the fault and the third gets a normal reply.
        now = faultTimes == 0 ? Fault::None : fault;
        value = faultValue;
        if (faultTimes > 0)
            --faultTimes;
        ++served;
        reply = answer(command, now, value);
    }
    setBabble(std::chrono::microseconds(now == Fault::Babble ? value : 0));
    // Sent outside the lock: at 9600 baud a long reply takes seconds, and the setters would have
    // to wait for it.
    transmit(reply);
}

std::string PowerBoard::answer(const std::string& command, Fault now, int value)
{
    if (now == Fault::Silence || now == Fault::Babble)
        return {};
    std::vector<std::string> parts = words(command);
    std::string name = parts.empty() ? std::string() : parts[0];
    std::vector<int> args;
    for (size_t k = 1; k < parts.size(); ++k)
        args.push_back(std::atoi(parts[k].c_str()));

    int status = 0;
    std::string data = dataLines(name, args, now, value, &status);
    // Replaces the status after the data is built, so the rows still go out in front of the forced
    // number.
    if (now == Fault::Status)
        status = value;
    if (now == Fault::Oversize)
        while (!data.empty() && data.size() < OversizeBytes)
            data += data;
    std::string reply = now == Fault::NoEcho ? std::string() : command;
    reply += data;
    reply += now == Fault::NoNumber ? std::string("ERROR\r") : "ERROR " + std::to_string(status) + "\r";
    return reply;
}

std::string PowerBoard::dataLines(const std::string& name, const std::vector<int>& args, Fault now, int value,
                                  int* status) const
{
    // These two lambdas pass the fault on to rowLines, so "fewrows" can shorten what they return.
    auto pairs = [&](int count) {
        std::vector<std::vector<long>> rows;
        for (const Row& row : curveRows(count))
            rows.push_back({row.current, row.voltage});
        return rowLines(rows, now, value);
    };
    auto gateRows = [&] {
        std::vector<std::vector<long>> rows;
        std::vector<Row> sweep = curveRows(SweepRows);
        for (int k = 0; k < SweepRows; ++k)
            rows.push_back({sweep[k].current, sweep[k].voltage, gateCounts(k), gateCounts(k) - 3});
        return rowLines(rows, now, value);
    };
    if (name == "ver")
        return version + "\r\n";
    if (name == "temp_hsink")
        return heatSink + "\r\n";
    if (name == "info_last") {
        std::vector<long> info = {1, 0, 10, 40, SweepRows - 1, currentCounts(curve.isc()),
                                  voltageCounts(curve.voc()), gateCounts(SweepRows - 1), 2048};
        // Passes no fault, so this single row stays whole even under "fewrows".
        return rowLines({info}, Fault::None, 0);
    }
    if (name == "mea_quintor" || name == "Z_tst_quintor" || name == "Z_kill_quintor" || name == "Z_sweep_quintor")
        return gateRows();
    if (name == "mea_utroque")
        return pairs(PairRows);
    if (name == "ramp" || name == "charge")
        return pairs(std::clamp(argument(args, 0), 1, 2 * PairRows));
    if (name == "curr_mean") {
        bool set0 = argument(args, 0) == 0;
        double gain = set0 ? calibration.adci0 : calibration.adci1;
        int offset = set0 ? calibration.adci0offset : calibration.adci1offset;
        return std::to_string(counts(curve.isc(), gain) + offset) + "\r\n";
    }
    if (name == "volt_mean") {
        bool set0 = argument(args, 0) == 0;
        double gain = set0 ? calibration.adcv0 : calibration.adcv1;
        double offset = set0 ? calibration.adcv0offset : calibration.adcv1offset;
        return std::to_string(std::max(0, counts(curve.voc() - offset, gain))) + "\r\n";
    }
    if (name == "volt_sum")
        return std::to_string(64L * voltageCounts(curve.voc()) + argument(args, 0)) + "\r\n";
    if (name == "volt_spot")
        return std::to_string(voltageCounts(curve.voc()) + argument(args, 0)) + "\r\n";
    *status = UnknownCommand;
    return {};
}

std::string PowerBoard::rowLines(const std::vector<std::vector<long>>& rows, Fault now, int value) const
{
    // A negative value is raised to 0 before the cast, since as a size_t it would become huge and
    // cut nothing. Asking for more rows than there are gives them all.
    size_t count = now == Fault::FewRows ? std::min(rows.size(), static_cast<size_t>(std::max(0, value)))
                                         : rows.size();
    std::string text;
    for (size_t k = 0; k < count; ++k) {
        for (size_t c = 0; c < rows[k].size(); ++c)
            text += (c ? "\t" : "") + std::to_string(rows[k][c]);
        text += "\r\n";
    }
    return text;
}

void PowerBoard::transmit(const std::string& bytes)
{
    size_t chunk;
    int gapMs, rate;
    {
        std::lock_guard<std::mutex> guard(settings);
        chunk = chunkBytes;
        gapMs = chunkGapMs;
        rate = baud;
        // Counted before sending, so bytesSent can run ahead of the line while a slow reply is
        // still going out.
        sent += bytes.size();
    }
    // Without a baud rate the reply goes out in the chunks and gaps of setChunks; with one, those
    // two settings are not used.
    if (rate <= 0) {
        send(bytes, chunk, gapMs);
        return;
    }
    // Ten bits a byte on the wire; each byte leaves when the line has carried it.
    auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> byteTime(10.0 / rate);
    for (size_t k = 0; k < bytes.size(); ++k) {
        // Deadlines are counted from the start, so one late wake-up does not delay the bytes after
        // it. At 9600 baud a byte takes about 1.04 ms, and 100 bytes about 104 ms.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::nanoseconds>(byteTime * (k + 1)));
        send(bytes.substr(k, 1));
    }
}

}  // namespace sim
