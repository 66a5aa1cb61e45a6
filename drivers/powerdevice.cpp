/*
 * Sends text commands to the power board and parses its replies into counts, sweeps and status
 * records. Each acquire method builds an Exchange, which formats the command, and run sends it
 * through serialPort and returns the board's status. Replies are then scanned as single numbers or
 * row by row into the caller's record. Methods differ in what they leave behind on failure, some
 * zeroing the output and some leaving it untouched, so the status must be checked before the data
 * is used.
 */
#include "drivers/powerdevice.h"

#include "drivers/replytext.h"
#include "platform/timescale.h"

#include <QProgressDialog>
#include <cstdio>
#include <cstring>
#include <vector>

// Indexed by _powerCommand, so the entries must stay in the order of that enum. The number of
// conversions sets how many of the Exchange arguments are used.
const char* const power_cmd[] = {
    "ver\r",
    "ramp %d %d %d %d %d\r",
    "charge %d %d\r",
    "curr_mean %d\r",
    "volt_mean %d\r",
    "mea_utroque\r",
    "info_last\r",
    "volt_sum %d\r",
    "volt_spot %d\r",
    "mea_quintor\r",
    "Z_tst_quintor %d %d\r",
    "Z_kill_quintor %d %d\r",
    "temp_hsink\r",
    "Z_sweep_quintor %d %d\r",
    "",
};

namespace {

constexpr unsigned int ShortTimeoutMs = 1000;
constexpr unsigned int SweepTimeoutMs = 10000;
constexpr int SweepReplySize = 8192;
constexpr int RampReplySize = 2650;
constexpr int SweepProgressMaximum = 513;
constexpr int VersionTries = 3;
constexpr int VersionWaitMs = 2000;

// Rows 0..127 of the sweep fill the even slots up to 254, the last row also
// every slot from 256 on, and each odd slot takes the mean of its neighbours.
void spreadSweep(const int32_t* rows, int32_t* spread)
{
    // Must come first: the averages below read the even slots, and slot 255 also needs slot 256
    // from the next loop.
    for (int k = 0; k < SWEEP_ROWS; ++k)
        spread[2 * k] = rows[k];
    for (int s = 2 * SWEEP_ROWS; s < RAMP_POINTS; ++s)
        spread[s] = rows[SWEEP_ROWS - 1];
    for (int s = 1; s < RAMP_POINTS - 1; s += 2)
        spread[s] = static_cast<int32_t>((int64_t(spread[s - 1]) + spread[s + 1]) / 2);
}

}  // namespace

struct PowerDevice::Exchange {
    Exchange(unsigned int timeoutMs, QProgressDialog* progress, int maximum, int finalValue, int command,
             int a = 0, int b = 0, int c = 0, int d = 0, int e = 0)
        : timeoutMs(timeoutMs), progress(progress), maximum(maximum), finalValue(finalValue)
    {
        // Unused trailing arguments are ignored by snprintf, so one constructor serves commands
        // with zero to five numbers.
        std::snprintf(text, sizeof text, power_cmd[command], a, b, c, d, e);
    }
    char text[64];
    unsigned int timeoutMs;
    QProgressDialog* progress;
    int maximum;
    int finalValue;
};

PowerDevice::PowerDevice() : serialPort(new SerialPort) {}

// The inner port goes first; the base object's own destructor runs after this body.
PowerDevice::~PowerDevice() { delete serialPort; }

// reply must hold at least size bytes. The result is the status sent by the board, or PD_NO_REPLY.
int PowerDevice::run(const Exchange& exchange, char* reply, int size)
{
    // Callers scan the reply as a string, so nothing from an earlier try may remain in it.
    std::memset(reply, 0, static_cast<size_t>(size));
    if (exchange.progress) {
        // Setting the value of a modal progress dialog processes pending events, so other
        // interface code can run before this call returns.
        exchange.progress->setWindowModality(Qt::WindowModal);
        exchange.progress->setMaximum(exchange.maximum);
    }
    int count = 0;
    int status = PD_NO_REPLY;
    int result = serialPort->writeReadSerialPort(exchange.text, reply, size, &count, &status, '\n',
                                                 exchange.timeoutMs, exchange.progress);
    if (exchange.progress)
        exchange.progress->setValue(exchange.finalValue);
    // Without the echo there is no reply, whatever status line came.
    return result == 1 ? status : PD_NO_REPLY;
}

int PowerDevice::getVersion()
{
    // Cleared first, so a board that does not answer reads as version 0.0 and not as the one found
    // before.
    versionMajor = versionMinor = versionProto = 0;
    if (serialPort->isOpen())
        platform::sleepMs(VersionWaitMs);
    char reply[32];
    int status = PD_NO_REPLY;
    // Stops at the first PD_OK; run clears the reply before each try, so only the last answer is
    // parsed.
    for (int tries = 0; tries < VersionTries && status != PD_OK; ++tries)
        status = run(Exchange(ShortTimeoutMs, nullptr, 0, 0, CMD_VER), reply, sizeof reply);
    if (status != PD_OK)
        return status;
    // Skips the first word and takes major and, after a dot, minor; with fp set, "FP" must come
    // before the number. A field is written only when its number was read, so a failed pass keeps
    // the earlier values.
    auto parse = [&](bool fp) {
        ReplyScanner scanner(reply);
        int32_t number = 0;
        if (!scanner.word())
            return;
        if (fp) {
            scanner.skipSpace();
            if (!scanner.literal("FP"))
                return;
        }
        if (!scanner.integer(&number))
            return;
        versionMajor = number;
        if (scanner.literal(".") && scanner.integer(&number))
            versionMinor = number;
    };
    parse(false);
    // PROTO takes precedence: a reply holding both marks is flagged as such and keeps the numbers
    // of the first pass. With FP alone, the number after that mark replaces them.
    if (std::strstr(reply, "PROTO"))
        versionProto = 1;
    else if (std::strstr(reply, "FP"))
        parse(true);
    return status;
}

int PowerDevice::acquireTempHSink(float* celsius)
{
    char reply[64];
    int status = run(Exchange(ShortTimeoutMs, nullptr, 0, 0, CMD_TEMP_HSINK), reply, sizeof reply);
    // 0 is also a possible temperature, so only the status tells a failure apart.
    if (status != PD_OK) {
        *celsius = 0.0f;
        return status;
    }
    ReplyScanner(reply).real(celsius);
    return status;
}

int PowerDevice::acquireLastInfo(_info_last* info)
{
    char reply[1024];
    int status = run(Exchange(ShortTimeoutMs, nullptr, 0, 0, CMD_INFO_LAST), reply, sizeof reply);
    std::memset(info, 0, sizeof *info);
    if (status != PD_OK)
        return status;
    // The order is that of the numbers in the reply, not a matter of choice; the count passed to
    // scanIntegers must match this array.
    int32_t* const fields[] = {&info->range,   &info->testmode, &info->gatestep,
                               &info->timestep, &info->lastpoint, &info->icc,
                               &info->voc,     &info->gateLastPoint, &info->ntc_dac};
    scanIntegers(reply, reply + std::strlen(reply), fields, 9);
    return status;
}

// Shared by both quintor reads. reply must be SweepReplySize bytes long, and record is zeroed
// whatever the status, so a failed sweep leaves no old points.
int PowerDevice::meaQuintor(char* reply, void* record, size_t size, QProgressDialog* progress)
{
    int status = run(Exchange(SweepTimeoutMs, progress, SweepProgressMaximum, RAMP_POINTS, CMD_MEA_QUINTOR),
                     reply, SweepReplySize);
    std::memset(record, 0, size);
    return status;
}

int PowerDevice::acquireQuintor(_raw_ramp_iv* raw, QProgressDialog* progress)
{
    char reply[SweepReplySize];
    int status = meaQuintor(reply, raw, sizeof *raw, progress);
    if (status != PD_OK)
        return status;
    // Zeroed, so rows missing from the reply count as 0 before they are spread.
    int32_t current[SWEEP_ROWS] = {};
    int32_t voltage[SWEEP_ROWS] = {};
    forEachRow(reply, SWEEP_ROWS, [&](int k, const char* begin, const char* end) {
        // Rows carry four numbers; the last two are scanned but not kept here, while
        // acquireQuintorDebug stores them.
        int32_t dropped[2];
        int32_t* const fields[] = {&current[k], &voltage[k], &dropped[0], &dropped[1]};
        scanIntegers(begin, end, fields, 4);
    });
    spreadSweep(current, raw->i);
    spreadSweep(voltage, raw->v);
    return status;
}

int PowerDevice::acquireQuintorDebug(_raw_ramp_vgate* raw, QProgressDialog* progress)
{
    char reply[SweepReplySize];
    int status = meaQuintor(reply, raw, sizeof *raw, progress);
    if (status != PD_OK)
        return status;
    // Rows are stored as they come, without spreading: row 10 goes to index 10 here but to index
    // 20 in acquireQuintor. Indexes from SWEEP_ROWS on stay 0.
    forEachRow(reply, SWEEP_ROWS, [&](int k, const char* begin, const char* end) {
        int32_t* const fields[] = {&raw->i[k], &raw->v[k], &raw->vGate1[k], &raw->vGate2[k]};
        scanIntegers(begin, end, fields, 4);
    });
    return status;
}

int PowerDevice::mean(int command, unsigned char range, int* counts)
{
    char reply[10];
    // A range above 1 is sent as 0. On failure *counts keeps the caller's value, so it should be
    // set beforehand.
    int status = run(Exchange(ShortTimeoutMs, nullptr, 0, 0, command, range > 1 ? 0 : range), reply, sizeof reply);
    if (status == PD_OK)
        ReplyScanner(reply).integer(counts);
    return status;
}

int PowerDevice::acquireIsc(unsigned char range, int* counts) { return mean(CMD_CURR_MEAN, range, counts); }

int PowerDevice::acquireVoc(unsigned char range, int* counts) { return mean(CMD_VOLT_MEAN, range, counts); }

int PowerDevice::gateTest(int command, _tstQuintor* rec, int target, int list, int maximum,
                          QProgressDialog* progress)
{
    char reply[SweepReplySize];
    int status = run(Exchange(SweepTimeoutMs, progress, maximum, SWEEP_ROWS, command, target, list), reply,
                     sizeof reply);
    std::memset(rec, 0, sizeof *rec);
    // Unlike the other sweeps, the rows are scanned whatever the status, so the record can hold
    // values next to a fault code.
    forEachRow(reply, SWEEP_ROWS, [&](int k, const char* begin, const char* end) {
        int32_t* const fields[] = {&rec->adi[k], &rec->adv[k], &rec->vGateImp[k], &rec->vGateEff[k]};
        scanIntegers(begin, end, fields, 4);
    });
    return status;
}

int PowerDevice::acquireZTstQuintor(_tstQuintor* rec, int target, int list, QProgressDialog* progress)
{
    return gateTest(CMD_Z_TST_QUINTOR, rec, target, list, SweepProgressMaximum, progress);
}

int PowerDevice::acquireZKillQuintor(_tstQuintor* rec, int target, int list, QProgressDialog* progress)
{
    // The final value of 128 stays one below this maximum of 129, so the closing setValue does not
    // reach the point where a QProgressDialog resets itself.
    return gateTest(CMD_Z_KILL_QUINTOR, rec, target, list, SWEEP_ROWS + 1, progress);
}

int PowerDevice::acquireSweepQuintor(_tstQuintor* rec, int target, int list, QProgressDialog* progress)
{
    return gateTest(CMD_Z_SWEEP_QUINTOR, rec, target, list, SWEEP_ROWS + 1, progress);
}

int PowerDevice::pairRows(const Exchange& exchange, int size, _raw_ramp_iv* raw)
{
    // One reply row holds one point, current then voltage, and row k goes straight to index k. The
    // size is the caller's, since ramp replies get a smaller buffer than sweeps.
    std::vector<char> reply(static_cast<size_t>(size));
    int status = run(exchange, reply.data(), size);
    std::memset(raw, 0, sizeof *raw);
    if (status != PD_OK)
        return status;
    forEachRow(reply.data(), RAMP_POINTS, [&](int k, const char* begin, const char* end) {
        int32_t* const fields[] = {&raw->i[k], &raw->v[k]};
        scanIntegers(begin, end, fields, 2);
    });
    return status;
}

int PowerDevice::acquireUtroque(_raw_ramp_iv* raw, QProgressDialog* progress)
{
    return pairRows(Exchange(SweepTimeoutMs, progress, SweepProgressMaximum, RAMP_POINTS, CMD_MEA_UTROQUE),
                    SweepReplySize, raw);
}

int PowerDevice::acquirePanel(_ramp_param p, _raw_ramp_iv* raw, QProgressDialog* progress)
{
    // Only the low byte of the range counts, and anything above 1 is then sent as 0: 2 becomes 0,
    // 257 becomes 1.
    int range = p.range & 0xff;
    // The unsigned cast also catches negatives, so -1 or 5000 becomes 1000 while 0..4095 passes
    // unchanged. The stop value is treated alike with 2300, each on its own, so their order is not
    // checked.
    int start = static_cast<uint32_t>(p.start) > 4095 ? 1000 : p.start;
    int stop = static_cast<uint32_t>(p.stop) > 4095 ? 2300 : p.stop;
    return pairRows(Exchange(SweepTimeoutMs, progress, p.points, p.points, CMD_RAMP, p.points,
                             range > 1 ? 0 : range, p.step, start, stop),
                    RampReplySize, raw);
}

int PowerDevice::acquireString(_string_param p, _raw_ramp_iv* raw, QProgressDialog* progress)
{
    // At least one point is requested; this also keeps the progress maximum off 0, which Qt shows
    // as a busy indicator without steps.
    int points = p.points == 0 ? 1 : p.points;
    return pairRows(Exchange(SweepTimeoutMs, progress, points, points, CMD_CHARGE, points, p.mode & 0xff),
                    RampReplySize, raw);
}

int PowerDevice::acquireVoltSum(unsigned char channel, unsigned long* value)
{
    char reply[64];
    int status = run(Exchange(ShortTimeoutMs, nullptr, 0, 0, CMD_VOLT_SUM, channel), reply, sizeof reply);
    if (status != PD_OK) {
        *value = 0;
        return status;
    }
    ReplyScanner(reply).unsignedLong(value);
    return status;
}

int PowerDevice::acquireVoltSpot(unsigned char channel, unsigned long* value)
{
    char reply[64];
    int status = run(Exchange(ShortTimeoutMs, nullptr, 0, 0, CMD_VOLT_SPOT, channel), reply, sizeof reply);
    // *value is left untouched on failure, whereas acquireVoltSum sets it to 0.
    if (status == PD_OK)
        ReplyScanner(reply).unsignedLong(value);
    return status;
}
