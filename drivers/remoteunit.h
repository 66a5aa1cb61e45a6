#pragma once
#include "storage/config.h"

#include <functional>
#include <termios.h>

#define REMOTE_USB_PORT "/dev/ttyUSB%d"
#define REMOTE_USB_PORTS 10
#define REMOTE_RFCOMM_PORT "/dev/rfcomm0"
#define BLUETOOTH_SCRIPT "/usr/bin/mrdhci.sh"

#define REMOTE_REPLY_SIZE 1024
#define REMOTE_VERSION_SIZE 64
#define REMOTE_VALUE_SIZE 128
#define REMOTE_COUNTS_SIZE 256
// A reply ends when the line stays silent this long. One that overruns its
// buffer counts as none, at the latest this long after the overrun; so does
// one still coming this long and the wire time of twice its caller's buffer
// after its first byte.
#define REMOTE_SILENCE_MS 2000
#define REMOTE_BAUD 38400
// The unit counts as lost after this many readings in a row without a reply.
#define REMOTE_LOST_READINGS 6

enum RemoteCommand : int {
    CMD_STOPREMOTO,
    CMD_TOFF,
    CMD_TON,
    CMD_ADCPIRANO,
    CMD_ADCAMBIENT,
    CMD_ADCREF,
    CMD_ADCPANEL,
    CMD_VERSION,
    CMD_PYSENS,
    CMD_IRR,
    CMD_TEMPCELL,
    CMD_TEMPENV,
};
extern const char* const remote_cmd[];

// The remote sensor unit on a USB serial adapter or over Bluetooth RFCOMM.
// It speaks one of two reply dialects, learnt from its version when
// connecting. A reading is valid only when its reply arrived, parsed,
// carries no "--" and gives a finite number. A hang-up or an I/O error on
// the line, or REMOTE_LOST_READINGS readings in a row that got no reply,
// lose the unit: isConnect is then false and readings are invalid until the
// next connect. Any reply, "--" included, is an answer of a unit that is there.
class RemoteUnit {
public:
    RemoteUnit(_remoteUnitLink link, float sensitivity);
    ~RemoteUnit();
    RemoteUnit(const RemoteUnit&) = delete;
    RemoteUnit& operator=(const RemoteUnit&) = delete;

    // 1 when a port was opened and set up, else 0.
    int connect();
    bool isConnect();
    int disconnect();

    float getPirano(char* valid);
    float getTempModulo(char* valid);
    float getTempAmbiente(char* valid);

    _remoteUnitLink link;
    int fd;
    struct termios oldTermios;
    struct termios newTermios;
    int version2;
    float sensPyrano;
    bool lost = false;

private:
    int unansweredReadings = 0;
    bool answered = false;  // in the present reading
    int openPort(const char* mac);
    int settingPort();
    void sendTon(bool on);
    void sendSensPyrano();
    void remoteVersion();
    int writeUsbPort(const char* text);
    int readAtomicSerialPort(char* chunk, int* n, unsigned int timeoutMs);
    // The reply may last wireMs more than its silence from its first byte.
    int readSerialPort(char* reply, int* count, unsigned int wireMs);
    // out holds outSize bytes.
    int writeReadUsbPort(const char* command, char* out, int outSize, int* count);
    bool exchange(const char* command, char* out, int outSize);
    float secondDialect(const char* command, int words, char* valid);
    float firstDialectTemperature(const char* command, char* valid);
    float temperature(int secondCommand, int firstCommand, char* valid);
    // Runs a reading and counts it towards a lost unit when none of its
    // exchanges got a reply; the reading's value.
    float counted(const std::function<float()>& reading);
    float irradiance(char* valid);
    // After a failed read or write: a hang-up or I/O error loses the unit.
    void checkLine(int result);
};
