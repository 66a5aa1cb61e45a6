#pragma once
#include "sim/ptypeer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sim {

// The simulated remote sensor unit on a pseudo-terminal ("/dev/ttyUSB0" or
// "/dev/rfcomm0"). It answers each command (the bytes up to a CR) after the
// dialect its version names: a major version above 1 speaks the second
// dialect ("IRR = 850.00 W/m2", "TEMP CELL = 45.00 C", "TEMP ENV = 25.00 C"),
// else the first (counts: ADCPIRANO as the local pyranometer input converts,
// ADCPANEL and ADCAMBIENT as a PT100 against ADCREF). "TOFF" and "PYSENS"
// are acknowledged with "OK"; a command of the other dialect gets "?".
class RemoteUnitPeer : public PtyPeer {
public:
    enum class Answer {
        Normal,
        Silent,  // no byte at all
        Dashes,  // "--" in place of the value
        Late,    // the normal answer after time ms
        Text,    // exactly the given text
        Babble,  // in place of the answer a byte every time µs, without end
    };
    struct Command {
        std::string text;  // without its CR
        double atMs;       // since the unit was made or its log cleared
    };

    RemoteUnitPeer();
    ~RemoteUnitPeer() override;

    // The text of the version reply, e.g. "VERSION : REMOTE 2.0.1".
    void setVersion(const std::string& text);
    void setIrradiance(double wattsPerSquareMetre);
    void setCellTemperature(double celsius);
    void setAmbientTemperature(double celsius);
    // First dialect: the pyranometer counts are irradiance / 1000 *
    // sensitivity * 2^gainCode * scale; the PT100 counts reference * (1 +
    // 0.00385 * temperature).
    void setPyranometer(double scale, double sensitivity, int gainCode);
    void setReferenceCounts(int counts);
    // How the command name ("IRR", "ADCREF", "VERSION", ...; "*" every
    // command without an answer of its own) is answered from now on; time
    // is the delay of Late in ms and the gap of Babble in µs. A babble ends
    // with the next rule set or the next command answered otherwise.
    void setAnswer(const std::string& command, Answer answer, const std::string& text = {}, int time = 0);
    void setAcknowledge(const std::string& text);
    // The late answer that is waiting (or else the next one) goes out now.
    void answerLateNow();

    std::vector<Command> commands() const;
    std::vector<std::string> commandTexts() const;
    void clearCommands();
    // The sensitivity of the last "PYSENS" command, or -1.
    double sensitivity() const;

protected:
    void onCommand(const std::string& withCr) override;

private:
    struct Rule {
        Answer answer = Answer::Normal;
        std::string text;
        int time = 0;
    };
    std::string reply(const std::string& command, bool dashes);
    std::string line(const char* before, double number, int decimals, const char* after, bool dashes) const;
    bool secondDialect() const;

    mutable std::mutex lock;
    std::condition_variable lateWake;
    bool lateNow = false;
    std::chrono::steady_clock::time_point since;
    std::string version = "VERSION : REMOTE 2.0.1";
    double irradiance = 850.0;
    double cell = 45.0;
    double ambient = 25.0;
    double scale = 26.17963;
    double pyranometerSensitivity = 10.54;
    int gainCode = 6;
    int referenceCounts = 30000;
    std::string acknowledge = "OK\r\n";
    std::map<std::string, Rule> rules;
    std::vector<Command> log;
    double lastSensitivity = -1.0;
};

}  // namespace sim
