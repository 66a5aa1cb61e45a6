/*
 * Writes a firmware file to the power board through its bootloader, all within the UpLoader
 * constructor. run checks the file, opens the line, switches the board through powerDeviceStart
 * and waits for the greeting; after that it asks for version and chip id and passes on to
 * programmerChip. Steps share the descriptor, the family and outcome, which tells the caller how
 * far the upload came. The destructor switches the board again and closes the line.
 */
#include "usb/uploader.h"

#include "drivers/bootloader.h"
#include "drivers/gpio.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "usb/ulserialport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace {
constexpr char CmdStart = 0x25;
constexpr char CmdVersion = 0x11;
constexpr char CmdId = 0x09;
constexpr char CmdReadRow = 0x02;
constexpr char CmdReset = 0x08;
// A second bound beside the GreetingLimitMs clock; whichever is reached first ends the wait.
constexpr int GreetingAttempts = 2000;
}  // namespace

const char* outcomeText(UploadOutcome outcome)
{
    switch (outcome) {
    case UploadOutcome::Done: return "done";
    case UploadOutcome::BadFile: return "firmware file refused";
    case UploadOutcome::NoLine: return "serial line not opened";
    case UploadOutcome::NoGreeting: return "no bootloader greeting";
    case UploadOutcome::OldVersion: return "bootloader version missing or too old";
    case UploadOutcome::UnknownChip: return "chip id unknown";
    case UploadOutcome::WordOutside: return "a firmware word lies outside every row";
    case UploadOutcome::NoRowZero: return "row 0 not read back";
    case UploadOutcome::RowFailed: return "a row was not written";
    }
    return "";
}

// Starts from BadFile, so a file refused by verifyFileHex needs no assignment and the destructor
// leaves the board alone.
UpLoader::UpLoader(QString hexFile, QWidget* parent)
    : bootFound(0), blVersion(0), family(FAMILY_UNKNOWN), hexFile(std::move(hexFile)), fd(-1), oldTermios(),
      newTermios(), outcome(UploadOutcome::BadFile)
{
    if (run(parent))
        outcome = UploadOutcome::Done;
    std::printf("UpLoader : %s\n", outcomeText(outcome));
    std::fflush(stdout);
}

UpLoader::~UpLoader()
{
    // A refused file never reached the board.
    if (outcome == UploadOutcome::BadFile)
        return;
    powerDeviceStart(1);
    // The line may have failed to open, in which case there are no saved settings to restore.
    if (fd >= 0)
        UlCloseSerialPort(fd, &oldTermios);
    powerDeviceStart(0);
    platform::sleepMs(2000);
}

bool UpLoader::run(QWidget* parent)
{
    int lines = 0;
    // Checked before the line is opened, so a bad file does not disturb a running board.
    if (verifyFileHex(&lines) != 0)
        return false;
    fd = UlOpenSerialPort();
    if (fd < 0) {
        outcome = UploadOutcome::NoLine;
        return false;
    }
    // The line is set up before the board is switched, so it is ready for the greeting that
    // isBlBootUp reads next.
    UlSettingSerialPort(fd, &oldTermios, &newTermios);
    powerDeviceStart(1);
    platform::sleepMs(1000);
    powerDeviceStart(0);
    if (isBlBootUp() != 0) {
        outcome = UploadOutcome::NoGreeting;
        return false;
    }
    upgradeUp();
    // From here the board has answered: every end goes through the reset.
    if (readBLVer() != 0)
        outcome = UploadOutcome::OldVersion;
    else if (readID() == FAMILY_UNKNOWN)
        outcome = UploadOutcome::UnknownChip;
    else {
        // Set in advance because programmerChip overwrites it when row 0 or a later row fails,
        // while still returning 0. Its return of 1 means the image could not be built and no reset
        // was sent, so the code below sends it.
        outcome = UploadOutcome::Done;
        if (programmerChip(parent, lines) == 0)
            return outcome == UploadOutcome::Done;
        outcome = UploadOutcome::WordOutside;
    }
    reset();
    return false;
}

int UpLoader::verifyFileHex(int* lines)
{
    if (hexFile.isEmpty()) {
        std::printf("File Hex : Unknown\n");
        return 1;
    }
    std::string error = checkHexFile(hexFile.toLocal8Bit().toStdString(), lines);
    if (!error.empty()) {
        std::printf("File Hex : %s : %s\n", qPrintable(hexFile), error.c_str());
        return 1;
    }
    return 0;
}

// A greeting is a zero byte followed by the first four letters of BLMERIDO in any case. The first
// complete five bytes decide; a mismatch is not tried again.
int UpLoader::isBlBootUp()
{
    char greeting[6] = {};
    bool read = false;
    QElapsedTimer clock;
    clock.start();
    for (int attempt = 0; attempt < GreetingAttempts && !read; ++attempt) {
        // Tested only between reads, and a silent read can last about five seconds, so the wait
        // may run past the limit by that much.
        if (clock.elapsed() >= platform::scaledMs(GreetingLimitMs))
            break;
        // Removes what an earlier, incomplete read left behind.
        std::memset(greeting, 0, sizeof greeting);
        read = UlReadSerialData(fd, greeting, 5) != 0;
    }
    bootFound = 0;
    if (!read || greeting[0] != 0)
        return 1;
    for (int i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(greeting[1 + i])) !=
            std::tolower(static_cast<unsigned char>(BLMERIDO[i])))
            return 1;
    bootFound = 1;
    return 0;
}

int UpLoader::upgradeUp()
{
    if (bootFound != 1)
        return 1;
    UlWriteSerialBlock(fd, &CmdStart, 1);
    platform::sleepMs(1000);
    return 0;
}

// reply must hold replySize + 1 bytes, as the read ends with a NUL. When the answer is cut short,
// the rest of it stays zero.
bool UpLoader::sendCommand(char command, char* reply, int replySize)
{
    std::memset(reply, 0, static_cast<std::size_t>(replySize) + 1);
    UlWriteSerialBlock(fd, &command, 1);
    return UlReadSerialData(fd, reply, replySize) != 0;
}

int UpLoader::readBLVer()
{
    char reply[3];
    if (sendCommand(CmdVersion, reply, 2))
        blVersion = static_cast<unsigned char>(reply[0]);
    // Without an answer blVersion is still 0 from the constructor, so silence and an old version
    // are refused alike.
    return blVersion < 2 ? 1 : 0;
}

int UpLoader::readID()
{
    char reply[9];
    sendCommand(CmdId, reply, 8);  // decoded whatever arrived
    // The id comes low byte first and the revision is the upper half of the sixth byte: C1 01 with
    // 0x10 there gives id 0x01C1, revision 1, a dsPIC30F.
    const unsigned int id = static_cast<unsigned char>(reply[0]) + static_cast<unsigned char>(reply[1]) * 256u;
    const unsigned int revision = static_cast<unsigned char>(reply[5]) >> 4;
    family = lookupFamily(id, revision);
    return family;
}

void UpLoader::reset()
{
    UlWriteSerialBlock(fd, &CmdReset, 1);
    platform::sleepMs(1000);
}

// Builds the complete image before writing a row. Returns 1 if that fails, with the board's memory
// still unchanged; otherwise it returns 0 after the reset, and outcome tells whether the rows went
// through.
int UpLoader::programmerChip(QWidget* parent, int lines)
{
    std::unique_ptr<QProgressDialog> progress(
        platform::newProgressDialog(QString(), QString(), 0, 2 * lines + 1, parent, platform::ProgressColour::Green));
    progress->setMinimumDuration(1500);
    // Each step repaints it.
    auto step = [&progress](int value) {
        progress->setValue(value);
        QCoreApplication::processEvents();
    };
    progress->show();
    step(0);

    std::vector<mem_cMemRow> image = newImage(family);
    {
        std::ifstream file(hexFile.toLocal8Bit().toStdString());
        std::string line;
        // Carries the extended address from line to line and starts at 0 for files that begin
        // without such a record.
        unsigned int upper = 0;
        for (int index = 0;; ++index) {
            HexLine read = readHexLine(file, &line);
            if (read == HexLine::End)
                break;
            if (read == HexLine::TooLong || !loadHexLine(image, line, &upper))
                return 1;
            step(index);
        }
    }

    // 96 bytes on a dsPIC30F, 1536 on the others; the array has one more for the NUL of the read.
    const int rowBytes = image.front().rowSize * 3;
    std::vector<char> rowZero(static_cast<std::size_t>(rowBytes) + 1, 0);
    // The three zeros are the address of row 0.
    const char readRow[4] = {CmdReadRow, 0, 0, 0};
    UlWriteSerialBlock(fd, readRow, 4);
    if (!UlReadSerialData(fd, rowZero.data(), rowBytes)) {
        outcome = UploadOutcome::NoRowZero;
    } else {
        // Has to follow the load, or the file's words would overwrite the board's, and precede
        // formatData, which copies the words into the bytes sent.
        insertResetVector(image, reinterpret_cast<const unsigned char*>(rowZero.data()));
        for (mem_cMemRow& row : image)
            row.formatData();
        for (int k = 0; k < ImageRows; ++k) {
            // One failed row ends the writing; the rows already sent stay on the board.
            if (!image[static_cast<std::size_t>(k)].sendData(fd)) {
                outcome = UploadOutcome::RowFailed;
                break;
            }
            platform::sleepUs(100);
            // Continues the bar from where the file lines left it.
            step(lines + k);
        }
    }
    // Reached after success and after failure alike, so run does not send a second reset.
    reset();
    return 0;
}
