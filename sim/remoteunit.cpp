/*
 * Setters change the unit's state from the test's thread while onCommand, on the serving thread,
 * answers the driver from it; one mutex guards both sides. Each command is logged, matched to a
 * rule by its first word and turned into its answer under that mutex. Sending, babbling and late
 * waiting come after the answer is built. reply, line and secondDialect take no lock themselves,
 * so their caller must hold it.
 */
#include "sim/remoteunit.h"

#include "sim/locked.h"
#include "sim/probes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sim {

RemoteUnitPeer::RemoteUnitPeer() : since(std::chrono::steady_clock::now()) {}

RemoteUnitPeer::~RemoteUnitPeer() { stop(); }

void RemoteUnitPeer::setVersion(const std::string& text) { setLocked(lock, version, text); }

void RemoteUnitPeer::setIrradiance(double value) { setLocked(lock, irradiance, value); }

void RemoteUnitPeer::setCellTemperature(double celsius) { setLocked(lock, cell, celsius); }

void RemoteUnitPeer::setAmbientTemperature(double celsius) { setLocked(lock, ambient, celsius); }

void RemoteUnitPeer::setPyranometer(double k, double s, int code)
{
    std::lock_guard<std::mutex> guard(lock);
    scale = k;
    pyranometerSensitivity = s;
    gainCode = code;
}

void RemoteUnitPeer::setReferenceCounts(int value) { setLocked(lock, referenceCounts, value); }

void RemoteUnitPeer::setAnswer(const std::string& command, Answer answer, const std::string& text, int time)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        rules[command] = Rule{answer, text, time};
    }
    // Ends a babble left by an earlier rule, after the block above has released this class's
    // mutex.
    setBabble(std::chrono::microseconds(0));
}

void RemoteUnitPeer::setAcknowledge(const std::string& text) { setLocked(lock, acknowledge, text); }

void RemoteUnitPeer::answerLateNow()
{
    // The flag outlives the notification: with no answer waiting, it stays set and the next Late
    // answer goes out without delay.
    setLocked(lock, lateNow, true);
    lateWake.notify_all();
}

std::vector<RemoteUnitPeer::Command> RemoteUnitPeer::commands() const
{
    std::lock_guard<std::mutex> guard(lock);
    return log;
}

std::vector<std::string> RemoteUnitPeer::commandTexts() const
{
    std::vector<std::string> texts;
    // commands() returns a copy, so the mutex is free again while the texts are gathered.
    for (const Command& command : commands())
        texts.push_back(command.text);
    return texts;
}

void RemoteUnitPeer::clearCommands()
{
    std::lock_guard<std::mutex> guard(lock);
    log.clear();
    since = std::chrono::steady_clock::now();
}

double RemoteUnitPeer::sensitivity() const
{
    std::lock_guard<std::mutex> guard(lock);
    return lastSensitivity;
}

// Tries each run of digits as the start of a three-part number: "VERSION : REMOTE 2.0.1" gives
// major 2, hence true. A lone "7" earlier in the text fails the match and the search goes on.
// Without any such number the first dialect holds.
bool RemoteUnitPeer::secondDialect() const
{
    for (size_t at = 0; at < version.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(version[at])) ||
            (at > 0 && std::isdigit(static_cast<unsigned char>(version[at - 1]))))
            continue;
        int major = 0, minor = 0, patch = 0;
        if (std::sscanf(version.c_str() + at, "%d.%d.%d", &major, &minor, &patch) == 3)
            return major > 1;
    }
    return false;
}

std::string RemoteUnitPeer::line(const char* before, double number, int decimals, const char* after,
                                 bool dashes) const
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, number);
    return std::string(before) + (dashes ? "--" : text) + after + "\r\n";
}

std::string RemoteUnitPeer::reply(const std::string& command, bool dashes)
{
    std::string name = command.substr(0, command.find(' '));
    if (name == "TOFF" || name == "TON")
        return acknowledge;
    if (name == "VERSION")
        return version + "\r\n";
    // atof skips the blank after the name, so "PYSENS 10.54" stores 10.54; without a number it
    // stores 0.
    if (name == "PYSENS") {
        lastSensitivity = std::atof(command.c_str() + name.size());
        return acknowledge;
    }
    bool second = secondDialect();
    double pt100 = name == "ADCPANEL" ? cell : ambient;
    if (second && name == "IRR")
        return line("IRR = ", irradiance, 2, " W/m2", dashes);
    if (second && name == "TEMPCELL")
        return line("TEMP CELL = ", cell, 2, " C", dashes);
    if (second && name == "TEMPENV")
        return line("TEMP ENV = ", ambient, 2, " C", dashes);
    // The gain code is a power of two: 6 gives a gain of 64.
    if (!second && name == "ADCPIRANO")
        return line("", pyranometerCounts(irradiance, pyranometerSensitivity, 1 << gainCode, scale), 0, "", dashes);
    if (!second && (name == "ADCPANEL" || name == "ADCAMBIENT"))
        return line("", pt100Counts(referenceCounts, pt100), 0, "", dashes);
    if (!second && name == "ADCREF")
        return line("", referenceCounts, 0, "", dashes);
    return "?\r\n";
}

void RemoteUnitPeer::onCommand(const std::string& withCr)
{
    const std::string command = withCr.substr(0, withCr.size() - 1);
    std::string out;
    Rule rule;
    {
        std::lock_guard<std::mutex> guard(lock);
        double at = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
        log.push_back({command, at});
        // Looking up the first word lets a rule for "PYSENS" match whatever value follows it; "*"
        // counts only when the name has no rule.
        auto own = rules.find(command.substr(0, command.find(' ')));
        auto every = rules.find("*");
        if (own != rules.end())
            rule = own->second;
        else if (every != rules.end())
            rule = every->second;
        // A Text rule bypasses reply, so a "PYSENS" answered that way leaves the stored
        // sensitivity alone, while a Silent one still records it.
        out = rule.answer == Answer::Text ? rule.text : reply(command, rule.answer == Answer::Dashes);
    }
    // Any other kind of rule passes 0, which silences a running babble before the answer is sent.
    setBabble(std::chrono::microseconds(rule.answer == Answer::Babble ? rule.time : 0));
    if (rule.answer == Answer::Silent || rule.answer == Answer::Babble)
        return;
    if (rule.answer == Answer::Late) {
        // out is already built, so values set during the delay don't alter this answer. The wait
        // releases the mutex, which lets answerLateNow() and the setters in.
        answerLater();
        std::unique_lock<std::mutex> guard(lock);
        lateWake.wait_for(guard, std::chrono::milliseconds(rule.time), [this] { return lateNow; });
        lateNow = false;
    }
    send(out);
}

}  // namespace sim
