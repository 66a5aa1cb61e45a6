/*
 * Writes the measured data of the service tools as text files in the debug directory. Each public
 * function picks a command name, a column header and the columns, and passes them to saveGateTest
 * or saveSweep. These wrap the file's content in a function that writeDebugFile runs once the
 * directory is entered, the name chosen and the file opened. Write errors are not handled line by
 * line: DebugLines reports each result to the AtomicFile, and commitNew gives the verdict at the
 * end.
 */
#include "debugquintor/datasave.h"

#include "debugquintor/debugdir.h"
#include "storage/atomicfile.h"
#include "storage/dirdata.h"

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <sys/stat.h>

namespace {

// The lines of one debug file; any failed write fails the commit.
class DebugLines {
public:
    explicit DebugLines(AtomicFile& out) : out(out) {}

    // The attribute counts the hidden this as argument 1, so the format is 2 and the values start
    // at 3.
    __attribute__((format(printf, 2, 3))) void line(const char* format, ...)
    {
        if (!out.stream())
            return;
        va_list args;
        va_start(args, format);
        out.add(std::vfprintf(out.stream(), format, args));
        va_end(args);
        // fputc returns the character written, not a count, so its result is turned into the form
        // the printf calls give: negative for a failure, else the one byte written.
        out.add(std::fputc('\n', out.stream()) == EOF ? -1 : 1);
    }

    // Lines 1 to 4 of every kind.
    void opening(const char* command, const char* date, const char* time, const char* comment)
    {
        line("comando = %s", command);
        // A null text leaves the value empty but keeps the line, so the lines after it do not move
        // up.
        line("data = %s", date ? date : "");
        line("time = %s", time ? time : "");
        line("comment = %s", comment ? comment : "");
    }

    void temperatures(float tempStart, float tempStop)
    {
        // %f writes six decimals: 25.5 becomes "25.500000".
        line("temp_start = %f", static_cast<double>(tempStart));
        line("temp_stop = %f", static_cast<double>(tempStop));
    }

    void info(const _info_last& info)
    {
        line("range = %d", info.range);
        line("testmode = %d", info.testmode);
        line("gatestep = %d", info.gatestep);
        line("timestep = %d", info.timestep);
        line("lastpoint = %d", info.lastpoint);
        line("icc = %d", info.icc);
        line("voc = %d", info.voc);
        line("gateLastPoint = %d", info.gateLastPoint);
        line("ntc_dac = %d", info.ntc_dac);
    }

    // count rows: the row number, then element k of each column.
    void rows(int count, std::initializer_list<const int32_t*> columns)
    {
        // Each column must hold at least count elements, as k is checked against nothing else. Two
        // columns starting with 5 and 7 give the first row "0", "5", "7", parted by tabs.
        for (int k = 0; k < count && out.stream(); ++k) {
            out.add(std::fprintf(out.stream(), "%d", k));
            for (const int32_t* column : columns)
                out.add(std::fprintf(out.stream(), "\t%d", column[k]));
            out.add(std::fputc('\n', out.stream()) == EOF ? -1 : 1);
        }
    }

private:
    AtomicFile& out;
};

// Counts the plain name too, so the last one tried ends in "-99".
constexpr int MaxSameNames = 99;

// The name itself, or with keepBoth the first of name, name-2, ... that no
// entry has; empty when none is free.
std::string freeName(const std::string& name, bool keepBoth)
{
    if (!keepBoth)
        return name;
    for (int n = 1; n <= MaxSameNames; ++n) {
        std::string candidate = n == 1 ? name : name + "-" + std::to_string(n);
        struct stat st;
        // lstat does not follow links, so a link whose target is gone still counts as a taken
        // name.
        if (lstat(candidate.c_str(), &st) != 0)
            return candidate;
    }
    return {};
}

int writeDebugFile(const char* date, const char* time, const std::function<void(DebugLines&)>& body,
                   bool keepBoth = false)
{
    // The file name is relative, so the directory must be entered before freeName looks for
    // entries and before the file is opened. Being declared first, work is also destroyed after
    // out.
    WorkDir work;
    if (!work.enter(DIR_DEBUG))
        return -4;
    const std::string name = freeName(debugFileName(date, time), keepBoth);
    // With keepBoth this is the case where all the names tried are taken.
    if (name.empty())
        return -3;
    AtomicFile out(name.c_str());
    if (!out.stream())
        return -3;
    DebugLines lines(out);
    body(lines);
    // Commits only after body has written everything; a name that exists by now makes it fail, and
    // the caller gets -3.
    return out.commitNew() ? 0 : -3;
}

int saveGateTest(const char* command, const char* header, char* date, char* time, char* comment,
                 const _tstQuintor* record, int target, float tempStart, float tempStop, bool keepBoth = false)
{
    return writeDebugFile(
        date, time,
        [&](DebugLines& lines) {
        lines.opening(command, date, time, comment);
        lines.line("target = %d", target);
        lines.temperatures(tempStart, tempStop);
        lines.line("%s", header);
        // The order must match the titles after "Num" in the header the caller passes.
        lines.rows(SWEEP_ROWS, {record->adi, record->adv, record->vGateImp, record->vGateEff});
        },
        keepBoth);
}

int saveSweep(const char* command, const char* header, char* date, char* time, char* comment,
              std::initializer_list<const int32_t*> columns, const _info_last* info, float tempStart,
              float tempStop)
{
    // Capturing by reference is enough, because writeDebugFile runs the function before it
    // returns, while the caller's column list still exists. info is dereferenced without a check
    // and must not be null.
    return writeDebugFile(date, time, [&](DebugLines& lines) {
        lines.opening(command, date, time, comment);
        lines.info(*info);
        lines.temperatures(tempStart, tempStop);
        lines.line("Tabella");
        lines.line("%s", header);
        lines.rows(RAMP_POINTS, columns);
    });
}

}  // namespace

std::string debugFileName(const char* date, const char* time)
{
    char joined[256];
    // Null parts count as empty, so two nulls give "-". Longer input is cut at 255 characters
    // before the filter runs.
    std::snprintf(joined, sizeof joined, "%s-%s", date ? date : "", time ? time : "");
    std::string name;
    for (const char* c = joined; *c; ++c) {
        // Folds A to Z by hand, so the result does not depend on the locale. The filter then drops
        // '/' and ':', which turns the time "12:34:56" into "123456".
        char lower = (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '-')
            name += lower;
    }
    return name;
}

int saveMeasureSweepQuintor(char* date, char* time, char* comment, _tstQuintor* record, int target,
                            float tempStart, float tempStop)
{
    return saveGateTest("Sweep_quintor", "Num\tI(dec)\tV(dec)\tvGateImp(dec)\tvGateEff(dec)", date, time, comment,
                        record, target, tempStart, tempStop);
}

namespace {
// Shared by the single and the series writer, so that both kinds of file carry the same command
// and header.
constexpr const char* ZTstCommand = "K_tst_quintor";
constexpr const char* ZTstHeader = "Num\tADI(dec)\tADV(dec)\tVGATEIMP(dec)\tVGATEEFF(dec)";
}  // namespace

int saveMeasureZTstDatQuintor(char* date, char* time, char* comment, _tstQuintor* record, int target,
                              float tempStart, float tempStop)
{
    return saveGateTest(ZTstCommand, ZTstHeader, date, time, comment, record, target, tempStart, tempStop);
}

int saveSeriesZTstDatQuintor(char* date, char* time, char* comment, _tstQuintor* record, int target,
                             float tempStart, float tempStop)
{
    // The final true is keepBoth, the one difference from saveMeasureZTstDatQuintor.
    return saveGateTest(ZTstCommand, ZTstHeader, date, time, comment, record, target, tempStart, tempStop, true);
}

int saveMeasureZKillDataQuintor(char* date, char* time, char* comment, _tstQuintor* record, int target,
                                float tempStart, float tempStop)
{
    return saveGateTest("K_kill_quintor", "Num\tI(dec)\tV(dec)\tvGateImp(dec)\tvGateEff(dec)", date, time, comment,
                        record, target, tempStart, tempStop);
}

int saveMeasureMeaQuintorDebug(char* date, char* time, char* comment, _raw_ramp_vgate* record, _info_last* info,
                               float tempStart, float tempStop)
{
    return saveSweep("Mea_quintor Debug", "Num\tI(dec)\tV(dec)\tVGate1(dec)\tVGate2(dec)", date, time, comment,
                     {record->i, record->v, record->vGate1, record->vGate2}, info, tempStart, tempStop);
}

int saveMeasureMeaQuintor(char* date, char* time, char* comment, _raw_ramp_iv* record, _info_last* info,
                          float tempStart, float tempStop)
{
    return saveSweep("Mea_quintor User", "Num\tI(dec)\tV(dec)", date, time, comment, {record->i, record->v}, info,
                     tempStart, tempStop);
}
