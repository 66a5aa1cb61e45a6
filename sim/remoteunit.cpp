#include "sim/remoteunit.h"

#include "sim/locked.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <thread>

namespace sim {
namespace {

int counts(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 65535.0))); }

}  // namespace

RemoteUnitPeer::RemoteUnitPeer() : since(std::chrono::steady_clock::now()) {}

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

void RemoteUnitPeer::setAnswer(const std::string& command, Answer answer, const std::string& text, int lateMs)
{
    std::lock_guard<std::mutex> guard(lock);
    rules[command] = Rule{answer, text, lateMs};
}

void RemoteUnitPeer::setAcknowledge(const std::string& text) { setLocked(lock, acknowledge, text); }

std::vector<RemoteUnitPeer::Command> RemoteUnitPeer::commands() const
{
    std::lock_guard<std::mutex> guard(lock);
    return log;
}

std::vector<std::string> RemoteUnitPeer::commandTexts() const
{
    std::vector<std::string> texts;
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

bool RemoteUnitPeer::secondDialect() const
{
    std::smatch match;
    static const std::regex number(R"((\d+)\.\d+\.\d+)");
    return std::regex_search(version, match, number) && std::atoi(match[1].str().c_str()) > 1;
}

std::string RemoteUnitPeer::value(const char* format, double number, bool dashes) const
{
    char text[128];
    std::snprintf(text, sizeof text, format, number);
    if (!dashes)
        return text;
    std::string out = text;
    static const std::regex figure(R"(-?[0-9]+(\.[0-9]+)?)");
    return std::regex_replace(out, figure, "--", std::regex_constants::format_first_only);
}

std::string RemoteUnitPeer::reply(const std::string& command, bool dashes)
{
    std::string name = command.substr(0, command.find(' '));
    if (name == "TOFF" || name == "TON")
        return acknowledge;
    if (name == "VERSION")
        return version + "\r\n";
    if (name == "PYSENS") {
        lastSensitivity = std::atof(command.c_str() + name.size());
        return acknowledge;
    }
    bool second = secondDialect();
    double pt100 = name == "ADCPANEL" ? cell : ambient;
    if (second && name == "IRR")
        return value("IRR = %.2f W/m2\r\n", irradiance, dashes);
    if (second && name == "TEMPCELL")
        return value("TEMP CELL = %.2f C\r\n", cell, dashes);
    if (second && name == "TEMPENV")
        return value("TEMP ENV = %.2f C\r\n", ambient, dashes);
    if (!second && name == "ADCPIRANO")
        return value("%.0f\r\n", counts(irradiance / 1000.0 * pyranometerSensitivity * (1 << gainCode) * scale), dashes);
    if (!second && (name == "ADCPANEL" || name == "ADCAMBIENT"))
        return value("%.0f\r\n", counts(referenceCounts * (1.0 + 0.00385 * pt100)), dashes);
    if (!second && name == "ADCREF")
        return value("%.0f\r\n", referenceCounts, dashes);
    return "?\r\n";
}

void RemoteUnitPeer::onBytes(const std::string& bytes)
{
    pending += bytes;
    for (size_t end; (end = pending.find('\r')) != std::string::npos;) {
        std::string command = pending.substr(0, end);
        pending.erase(0, end + 1);
        std::string out;
        Rule rule;
        {
            std::lock_guard<std::mutex> guard(lock);
            double at = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
            log.push_back({command, at});
            auto own = rules.find(command.substr(0, command.find(' ')));
            auto every = rules.find("*");
            if (own != rules.end())
                rule = own->second;
            else if (every != rules.end())
                rule = every->second;
            out = rule.answer == Answer::Text ? rule.text : reply(command, rule.answer == Answer::Dashes);
        }
        if (rule.answer == Answer::Silent)
            continue;
        if (rule.answer == Answer::Late)
            std::this_thread::sleep_for(std::chrono::milliseconds(rule.lateMs));
        send(out);
    }
}

}  // namespace sim
