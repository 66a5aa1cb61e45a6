#pragma once
#include "usb/memchip.h"

#include <QString>
#include <termios.h>

class QWidget;

// How an upload ended.
enum class UploadOutcome {
    Done,
    BadFile,        // no name, unreadable or malformed HEX file
    NoLine,         // the serial line did not open
    NoGreeting,     // no greeting, or not the bootloader's
    OldVersion,     // version missing or below 2
    UnknownChip,    // id not in the device table
    WordOutside,    // a HEX word that no row takes
    NoRowZero,      // the board's row 0 did not come back
    RowFailed,      // a row timed out or was refused too often
};
const char* outcomeText(UploadOutcome outcome);

// Writes a HEX file into the power board through its serial bootloader;
// the whole upload runs in the constructor, the destructor power-cycles the
// board unless the file was refused. The outcome is kept and printed on the
// console.
class UpLoader {
public:
    UpLoader(QString hexFile, QWidget* parent);
    ~UpLoader();
    UpLoader(const UpLoader&) = delete;
    UpLoader& operator=(const UpLoader&) = delete;

    int isBlBootUp();
    int upgradeUp();
    int readBLVer();
    int readID();
    int programmerChip(QWidget* parent, int lines);
    int verifyFileHex(int* lines);

    int bootFound;
    int blVersion;
    eFamily family;
    QString hexFile;
    int fd;
    termios oldTermios;
    termios newTermios;
    UploadOutcome outcome;

    // The whole greeting wait ends after this long.
    static constexpr int GreetingLimitMs = 10000;

private:
    bool run(QWidget* parent);
    bool sendCommand(char command, char* reply, int replySize);
    void reset();
};
