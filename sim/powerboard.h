#pragma once
#include "sim/ptypeer.h"
#include "sim/pvmodel.h"
#include "storage/config.h"

#include <mutex>
#include <string>
#include <vector>

namespace sim {

// The simulated power-measurement board on "/dev/ttyS1". It answers each
// command as the board does: the echo of the command text, the data lines
// (CR LF), the status line "ERROR n\r", then silence. Its sweeps come from a
// single-diode model of a module or string, converted to counts with
// calibration set 1 of the configuration (read from the root's
// configuration file when the board is made).
class PowerBoard : public PtyPeer {
public:
    enum class Fault {
        None,
        Silence,   // no byte at all
        NoEcho,    // the reply without the echo of the command
        Status,    // the status line carries value (3..10: the board's faults)
        NoNumber,  // "ERROR" without a number
        FewRows,   // row commands send value rows only
        Oversize,  // a reply longer than the driver's buffers
        Babble,    // in place of the reply a byte every value µs, without end
    };

    struct Row {
        int current;
        int voltage;
    };

    PowerBoard();
    ~PowerBoard() override;

    // The fault of the next times commands (-1: every command until changed).
    // A babble ends with the next fault set or the next command served
    // without it.
    void setFault(Fault fault, int value = 0, int times = -1);
    void setModule(const PvModule& module);
    void setConditions(const PvConditions& conditions);
    void setCalibration(const _configParam& config);
    void setHeatSink(double celsius);
    void setHeatSinkText(const std::string& text);
    void setVersion(const std::string& text);
    // Replies go out in pieces of bytes with gapMs between them.
    void setChunks(size_t bytes, int gapMs);
    // Replies go out at the pace of a line at baud (8N1); 0: at once.
    void setBaud(int baud);

    // count rows of the present model at even voltage steps, open circuit
    // first: the first two columns of every curve and sweep the board sends.
    std::vector<Row> rows(int count) const;
    // Counts of amperes and volts with calibration set 1.
    int currentCounts(double amps) const;
    int voltageCounts(double volts) const;
    int commandsServed() const;
    // Bytes written to the driver so far.
    size_t bytesSent() const;

protected:
    void onCommand(const std::string& command) override;

private:
    std::string answer(const std::string& command, Fault fault, int value);
    std::string dataLines(const std::string& name, const std::vector<int>& args, Fault fault, int value,
                          int* status) const;
    std::vector<Row> curveRows(int count) const;
    std::string rowLines(const std::vector<std::vector<long>>& rows, Fault fault, int value) const;
    void transmit(const std::string& bytes);

    mutable std::mutex settings;
    PvModule module;
    PvConditions conditions;
    PvCurve curve;
    _configParam calibration;
    std::string heatSink = "31.5";
    std::string version = "QUINTOR FP 2.1 REL";
    Fault fault = Fault::None;
    int faultValue = 0;
    int faultTimes = -1;
    size_t chunkBytes = 0;
    int chunkGapMs = 0;
    int baud = 0;
    int served = 0;
    size_t sent = 0;
};

}  // namespace sim
