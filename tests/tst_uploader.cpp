// The firmware image, the HEX check and the upload through the simulated
// bootloader.
#include "drivers/bootloader.h"
#include "drivers/powerdevice.h"
#include "platform/timescale.h"
#include "sim/bootloader.h"
#include "sim/devices.h"
#include "tests/kit/screentest.h"
#include "usb/memchip.h"
#include "usb/uploader.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QProgressDialog>
#include <cstring>

namespace {

// One Intel HEX record with its checksum.
QByteArray record(int type, unsigned int address, const QByteArray& data)
{
    // Builds the record in binary and turns it into hex at the end. The count has one byte and the
    // address two, so longer data or a higher address would be cut without notice.
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size()));
    bytes.append(static_cast<char>(address >> 8));
    bytes.append(static_cast<char>(address & 0xFF));
    bytes.append(static_cast<char>(type));
    bytes.append(data);
    unsigned int sum = 0;
    for (char c : bytes)
        sum += static_cast<unsigned char>(c);
    // The checksum makes the sum of the record's bytes a multiple of 256. For 16 bytes from 0x10
    // at address 0x400 the sum is 396, which leaves 140, so the checksum is 116 or 0x74. The outer
    // remainder turns 256 into 0 when the sum is already a multiple.
    bytes.append(static_cast<char>((256 - sum % 256) % 256));
    return ":" + bytes.toHex().toUpper() + "\n";
}

// Consecutive values make a misplaced or swapped byte visible: four bytes from 0x10 are 10 11 12
// 13.
QByteArray dataBytes(int count, int first = 0x10)
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data.append(static_cast<char>(first + i));
    return data;
}

// A type 4 record gives the upper 16 bits of the addresses that follow. The padding to four digits
// keeps its data at two bytes: 0x3 becomes "0003", then 00 03.
QByteArray extended(unsigned int upper) { return record(4, 0, QByteArray::fromHex(QByteArray::number(upper, 16).rightJustified(4, '0'))); }

const QByteArray EndRecord = ":00000001FF\n";

// 16 data bytes at byte address 0x400: words 0x200 to 0x207.
const QByteArray SmallFirmware = record(0, 0x400, dataBytes(16)) + EndRecord;

// Loads a HEX text line by line into a new image. upper lives outside the loop because an extended
// address record sets it for the lines after it.
std::vector<mem_cMemRow> loaded(eFamily family, const QByteArray& hex, bool* ok = nullptr)
{
    std::vector<mem_cMemRow> image = newImage(family);
    unsigned int upper = 0;
    bool all = true;
    // The call stands before "&& all" so that later lines are still loaded after one has failed.
    // The split also yields an empty piece after the last line feed, which the loader has to
    // accept.
    for (const QByteArray& line : hex.split('\n'))
        all = loadHexLine(image, line.toStdString(), &upper) && all;
    if (ok)
        *ok = all;
    return image;
}

std::vector<int> filledRows(const std::vector<mem_cMemRow>& image)
{
    std::vector<int> rows;
    for (std::size_t i = 0; i < image.size(); ++i)
        if (!image[i].empty)
            rows.push_back(static_cast<int>(i));
    return rows;
}

// The start of row zero as the simulated board holds it: two instructions of three bytes each,
// with values that show where each byte ends up.
const unsigned char BoardRowZero[6] = {0xA0, 0xA1, 0xA2, 0xB0, 0xB1, 0xB2};

// The wire bytes of a program row of rowBytes: the data bytes placed at word
// address firstWord (instruction firstWord / 2), every fourth byte dropped.
std::string expectedRow(int rowBytes, int firstWord, const QByteArray& data, bool resetVector)
{
    // Places that get no data stay 0xFF, the blank value the formatted image uses too.
    std::string row(static_cast<std::size_t>(rowBytes), '\xff');
    if (resetVector) {
        // Each three-byte instruction goes out in reverse: A0 A1 A2 read from the board is sent as
        // A2 A1 A0.
        const unsigned char order[6] = {BoardRowZero[2], BoardRowZero[1], BoardRowZero[0],
                                        BoardRowZero[5], BoardRowZero[4], BoardRowZero[3]};
        for (int i = 0; i < 6; ++i)
            row[static_cast<std::size_t>(i)] = static_cast<char>(order[i]);
    }
    // An instruction takes two words of address but three bytes on the wire. With firstWord 0x200
    // the data starts at instruction 256, byte 768: bytes 0 to 2 go to 768 to 770, byte 3 is
    // dropped and byte 4 goes to 771.
    for (int i = 0; i < data.size(); ++i)
        if (i % 4 != 3)
            row[static_cast<std::size_t>(3 * (firstWord / 2 + i / 4) + i % 4)] = data[i];
    return row;
}

// A simulated board on its serial line, with a file root of its own. root is declared first, so it
// exists before the peer opens the line and is destroyed after the peer.
struct Board {
    testkit::FreshRoot root;
    sim::BootloaderPeer peer;
    QWidget opener;
    // The defaults describe a part of the PIC24H family, whose rows of 512 instructions take 1536
    // bytes. A test that changes the id to another family must change rowBytes with it.
    Board(unsigned int id = 0x0041, unsigned int revision = 3, int rowBytes = 1536)
    {
        peer.bootloader.setPart(id, revision, rowBytes);
        peer.bootloader.setRowZero(std::string(reinterpret_cast<const char*>(BoardRowZero), 6));
        if (!peer.open("/dev/ttyS1"))
            qWarning("bootloader line not opened");
        peer.start();
        // Clears the log so that what a test finds in it comes from its own upload. The tests of
        // refused files rely on an empty log.
        sim::clearNodeLog(sim::EnableNode);
        opener.resize(480, 272);
        opener.show();
    }
    QString firmware(const QByteArray& hex)
    {
        root.writeFile("/home/ORBELp.hex", hex);
        return root.path("/home/ORBELp.hex");
    }
    UploadOutcome upload(const QByteArray& hex)
    {
        // The constructor carries out the whole upload, so the outcome can be read at once. The
        // destructor runs before this method returns, so its power cycle is already in the node
        // log when a test looks.
        UpLoader uploader(firmware(hex), &opener);
        return uploader.outcome;
    }
};

}  // namespace

// Lets the outcome travel through QVariant, which the test data columns and QFETCH need. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(UploadOutcome)

class TestUploader : public QObject {
    Q_OBJECT
private slots:
    void deviceTable()
    {
        int count = 0;
        // The table has no stored length: an entry with a null name ends it, and any loop over it
        // depends on that entry.
        while (Device[count].name)
            ++count;
        QCOMPARE(count, 130);
        QCOMPARE(std::strcmp(Device[0].name, "dsPIC30F2010"), 0);
        QCOMPARE(std::strcmp(Device[129].name, "PIC24FJ128GA010"), 0);
    }

    void deviceLookup_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("family");
        QTest::newRow("PIC24HJ64GP206") << 0x41 << 3 << int(FAMILY_PIC24H);
        QTest::newRow("dsPIC30F2010") << 0x40 << 1 << int(FAMILY_DSPIC30F);
        // Two parts share the id 0xC1 and only the revision tells them apart, so the lookup must
        // use both numbers.
        QTest::newRow("0x00C1 rev 1: dsPIC30F3012") << 0xC1 << 1 << int(FAMILY_DSPIC30F);
        QTest::newRow("0x00C1 rev 3: dsPIC33FJ64GP206") << 0xC1 << 3 << int(FAMILY_DSPIC33F);
        QTest::newRow("PIC24FJ128GA010") << 0x040D << 3 << int(FAMILY_PIC24F);
        // 0x40 is a known id, but with revision 3 it matches no entry. The lookup does not fall
        // back on the id alone.
        QTest::newRow("revision differs") << 0x40 << 3 << int(FAMILY_UNKNOWN);
        QTest::newRow("unknown id") << 0x1234 << 3 << int(FAMILY_UNKNOWN);
    }
    void deviceLookup()
    {
        QFETCH(int, id);
        QFETCH(int, revision);
        QFETCH(int, family);
        QCOMPARE(int(lookupFamily(static_cast<unsigned>(id), static_cast<unsigned>(revision))), family);
    }

    void rowsOfTheImage()
    {
        for (eFamily family : {FAMILY_DSPIC30F, FAMILY_PIC24H}) {
            auto image = newImage(family);
            QCOMPARE(int(image.size()), ImageRows);
            // Program rows differ by family: 64 words are 32 instructions and 96 bytes on the
            // wire, 1024 words are 512 instructions and 1536 bytes. The buffer size below follows
            // from that as words / 2 * 3.
            const int words = family == FAMILY_DSPIC30F ? 64 : 1024;
            QCOMPARE(image[1535].address, uint32_t(1535 * words));
            QCOMPARE(int(image[0].buffer.size()), words / 2 * 3);
            // The image is one list with three address ranges: program rows from index 0 to 1535,
            // EEPROM rows from 1536 to 1663 at steps of 32, and configuration rows from 1664 at
            // steps of 2.
            QCOMPARE(image[1536].address, uint32_t(0x7FF000));
            QCOMPARE(image[1663].address, uint32_t(0x7FF000 + 127 * 32));
            QCOMPARE(image[1664].address, uint32_t(0xF80000));
            QCOMPARE(image[1671].address, uint32_t(0xF8000E));
            QVERIFY(image[1536].buffer.size() == 32 && image[1664].buffer.size() == 3);
        }
    }

    void wordPlacement_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("offset");
        // Byte address 0x400 is word 0x200. A row of 1024 words holds it in row 0 at offset 0x200,
        // while rows of 64 words put it at the start of row 8, since 512 / 64 is 8.
        QTest::newRow("512-word family: row 0") << int(FAMILY_PIC24H) << SmallFirmware << std::vector<int>{0} << 0
                                                << 0x200;
        QTest::newRow("30F family: row 8") << int(FAMILY_DSPIC30F) << SmallFirmware << std::vector<int>{8} << 8 << 0;
        // The upper half 0x01F0 gives byte address 0x01F00000, word 0xF80000, the first
        // configuration row. Eight bytes are four words, and with two words to a row they fill
        // rows 1664 and 1665.
        QTest::newRow("extended address: configuration")
            << int(FAMILY_PIC24H) << extended(0x01F0) + record(0, 0, dataBytes(8)) << std::vector<int>{1664, 1665}
            << 1664 << 0;
        // Byte address 0x00FFE000 halves to word 0x7FF000, where the EEPROM rows begin.
        QTest::newRow("EEPROM") << int(FAMILY_PIC24H) << extended(0x00FF) + record(0, 0xE000, dataBytes(8))
                                << std::vector<int>{1536} << 1536 << 0;
        // The end record does not stop the loader: data behind it is placed like any other.
        QTest::newRow("after the end record") << int(FAMILY_PIC24H) << EndRecord + record(0, 0x400, dataBytes(16))
                                              << std::vector<int>{0} << 0 << 0x200;
    }
    void wordPlacement()
    {
        QFETCH(int, family);
        QFETCH(QByteArray, hex);
        QFETCH(std::vector<int>, rows);
        QFETCH(int, row);
        QFETCH(int, offset);
        bool ok = false;
        auto image = loaded(static_cast<eFamily>(family), hex, &ok);
        QVERIFY(ok);
        QCOMPARE(filledRows(image), rows);
        const mem_cMemRow& filled = image[static_cast<std::size_t>(row)];
        // The first byte of a pair becomes the high half of the word, so the image keeps the order
        // of the file.
        QCOMPARE(filled.data[offset], uint16_t(0x1011));
        QCOMPARE(filled.data[offset + 1], uint16_t(0x1213));
        // A configuration row holds two words.
        QCOMPARE(filled.data[offset + 2], uint16_t(filled.type == ROW_CONFIG ? 0xFFFF : 0x1415));
    }

    void wordOutsideEveryRow()
    {
        bool ok = true;
        // The upper half 0x01FE gives word 0xFF0000, past the last configuration row. ok starts as
        // true, so only the loader's answer can turn it false.
        auto image = loaded(FAMILY_PIC24H, extended(0x01FE) + record(0, 0, dataBytes(4)), &ok);
        QVERIFY(!ok);
        // Beyond the 30F family's program rows too.
        loaded(FAMILY_DSPIC30F, extended(0x0003) + record(0, 0, dataBytes(4)), &ok);
        // Byte address 0x30000 is word 98304, which is exactly 1536 rows of 64 words: the first
        // word past the program rows of this family. The PIC24H family would still have a row for
        // it.
        QVERIFY(!ok);
    }

    void formattedRows()
    {
        auto image = loaded(FAMILY_PIC24H, SmallFirmware + extended(0x00FF) + record(0, 0xE000, dataBytes(4)) +
                                               extended(0x01F0) + record(0, 0, dataBytes(4, 0x40)));
        // The reset vector goes into the words of row 0, and formatData then makes the wire bytes
        // from those words. In the other order the buffer would go out without the vector.
        insertResetVector(image, BoardRowZero);
        for (mem_cMemRow& row : image)
            row.formatData();
        const std::string program(image[0].buffer.begin(), image[0].buffer.end());
        QCOMPARE(program, expectedRow(1536, 0x200, dataBytes(16), true));
        QCOMPARE(image[1536].buffer[0], 0x10);
        QCOMPARE(image[1536].buffer[1], 0x11);
        QCOMPARE(image[1536].buffer[2], 0xFF);  // word 2 of the row: odd words unused
        // A configuration row sends three bytes. The fourth byte of the record, 0x43, is dropped
        // like the fourth byte of a program instruction.
        QCOMPARE(image[1664].buffer, (std::vector<unsigned char>{0x40, 0x41, 0x42}));
    }

    void resetVectorReplacesTheFiles()
    {
        // The file brings its own bytes 0x60 to 0x67 for the first two instructions. The board's
        // must win, or the restart would follow the vector of the file.
        auto image = loaded(FAMILY_PIC24H, record(0, 0, dataBytes(8, 0x60)));
        insertResetVector(image, BoardRowZero);
        image[0].formatData();
        // The board's A0 A1 A2 is spread over two words, A2 and A1 in the first and A0 in the high
        // half of the second. The low half is zero and is not sent, which leaves A2 A1 A0 in the
        // buffer.
        QCOMPARE(image[0].data[0], uint16_t(0xA2A1));
        QCOMPARE(image[0].data[1], uint16_t(0xA000));
        QCOMPARE(image[0].data[2], uint16_t(0xB2B1));
        QCOMPARE(image[0].data[3], uint16_t(0xB000));
        QCOMPARE(std::vector<unsigned char>(image[0].buffer.begin(), image[0].buffer.begin() + 6),
                 (std::vector<unsigned char>{0xA2, 0xA1, 0xA0, 0xB2, 0xB1, 0xB0}));
        // Row 0 is sent even when the file left it empty.
        auto blank = newImage(FAMILY_PIC24H);
        insertResetVector(blank, BoardRowZero);
        QVERIFY(!blank[0].empty);
    }

    void fileCheck_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QString>("error");
        QByteArray good = record(0, 0x400, dataBytes(16));
        QByteArray badSum = good;
        // The last character is the line feed, so the one before it is the final checksum digit.
        // It is swapped for another valid digit, which leaves the sum as the only fault.
        badSum[badSum.size() - 2] = badSum[badSum.size() - 2] == '0' ? '1' : '0';
        QTest::newRow("sound") << good + EndRecord << "";
        QTest::newRow("CR LF lines") << QByteArray(good).replace("\n", "\r\n") + EndRecord << "";
        // The sound record comes first here, which shows that the message counts lines from 1 and
        // names the faulty one.
        QTest::newRow("bad checksum") << EndRecord + badSum << "line 2: bad checksum";
        QTest::newRow("odd count") << record(0, 0x400, dataBytes(3)) << "line 1: odd byte count or address in a data record";
        QTest::newRow("odd address") << record(0, 0x401, dataBytes(4)) << "line 1: odd byte count or address in a data record";
        // 21 characters are the mark and ten bytes, while the count byte still announces 16 data
        // bytes.
        QTest::newRow("short line") << good.left(21) + "\n" << "line 1: length differs from the byte count";
        QTest::newRow("too short for a record") << QByteArray(":0000\n") << "line 1: short line";
        // Position 12 is the second digit of the second data byte, so "11" turns into "1G" and the
        // length stays right.
        QTest::newRow("stray character") << QByteArray(good).replace(12, 1, "G") << "line 1: stray character";
        QTest::newRow("no record mark") << good.mid(1) << "line 1: no record mark";
        // The check refuses an empty line in the middle of a file, though the loader by itself
        // passes over one.
        QTest::newRow("empty line") << good + "\n" + EndRecord << "line 2: no record mark";
        // With their line ends this line and the one in the next row both take 4097 bytes. The
        // limit counts without the line end: 4095 characters pass and fail later on the byte
        // count, 4096 are too long.
        QTest::newRow("longest line") << QByteArray(":") + QByteArray(4094, '0') + "\r\n" + EndRecord
                                      << "line 1: length differs from the byte count";
        QTest::newRow("line one byte too long") << good + QByteArray(":") + QByteArray(4095, '0') + "\n" + EndRecord
                                                << "line 2: line too long";
        // The NUL has to be seen as a character of the line. Handled as the end of a string, it
        // would give a short line and another message.
        QTest::newRow("NUL in a line") << QByteArray(good).replace(12, 1, QByteArray(1, '\0')) + EndRecord
                                       << "line 1: stray character";
        QTest::newRow("line too long, no line end") << good + QByteArray(100000, '0') << "line 2: line too long";
    }
    void fileCheck()
    {
        QFETCH(QByteArray, hex);
        QFETCH(QString, error);
        testkit::FreshRoot root;
        root.writeFile("/home/ORBELp.hex", hex);
        // Starts at -1 so that the count of 2 in the sound rows can only come from the check
        // itself.
        int lines = -1;
        QCOMPARE(QString::fromStdString(checkHexFile(root.path("/home/ORBELp.hex").toStdString(), &lines)), error);
        if (error.isEmpty())
            QCOMPARE(lines, 2);
    }

    // A file larger than any image can need is refused before it is read;
    // one of that size is read no further than its first line.
    void fileSizeBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("error");
        QTest::newRow("largest") << qint64(MaxHexFileBytes) << "line 1: line too long";
        QTest::newRow("one byte more") << qint64(MaxHexFileBytes + 1) << "file too large";
        QTest::newRow("400 MB") << qint64(400) * 1000 * 1000 << "file too large";
    }
    void fileSizeBound()
    {
        QFETCH(qint64, size);
        QFETCH(QString, error);
        testkit::FreshRoot root;
        QFile file(root.path("/home/ORBELp.hex"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));  // sparse: a line of NULs without end
        file.close();
        int lines = -1;
        QCOMPARE(QString::fromStdString(checkHexFile(file.fileName().toStdString(), &lines)), error);
    }

    void refusedFileTouchesNothing_data()
    {
        QTest::addColumn<QByteArray>("hex");
        // The bytes add up to 74, so the right checksum would be 182 or 0xB6. AA is a valid pair
        // of digits, which leaves the sum as the only fault.
        QTest::newRow("bad checksum") << QByteArray(":0400000010111213AA\n");
        QTest::newRow("odd count") << record(0, 0x400, dataBytes(3));
        QTest::newRow("stray character") << QByteArray(":04000000101x1213C6\n");
    }
    void refusedFileTouchesNothing()
    {
        QFETCH(QByteArray, hex);
        Board board;
        // The file is checked before the board is touched, so a refused file leaves the running
        // program of the board alone.
        QCOMPARE(board.upload(hex), UploadOutcome::BadFile);
        // Not a byte and no power cycle.
        QCOMPARE(sim::nodeLog(sim::EnableNode), std::vector<std::string>());
        QCOMPARE(board.peer.received(), std::string());
    }

    void uploadWritesTheFilesRows_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("rowBytes");
        QTest::newRow("PIC24H") << 0x41 << 3 << 1536;
        // The row size has to fit the family that the id and revision select: 32 instructions of
        // three bytes are 96.
        QTest::newRow("dsPIC30F") << 0x40 << 1 << 96;
    }
    void uploadWritesTheFilesRows()
    {
        QFETCH(int, id);
        QFETCH(int, revision);
        QFETCH(int, rowBytes);
        Board board(static_cast<unsigned>(id), static_cast<unsigned>(revision), rowBytes);
        QCOMPARE(board.upload(SmallFirmware), UploadOutcome::Done);
        std::map<uint32_t, std::string> expected;
        if (rowBytes == 1536) {
            // In the large rows the file's data and the reset vector share row 0, so one write
            // carries both. With 96-byte rows the data falls into the row at word 0x200, and row 0
            // is written for the vector alone.
            expected[0] = expectedRow(1536, 0x200, dataBytes(16), true);
        } else {
            expected[0] = expectedRow(96, 0, {}, true);
            expected[0x200] = expectedRow(96, 0, dataBytes(16), false);
        }
        QCOMPARE(board.peer.bootloader.flash(), expected);
        QCOMPARE(board.peer.bootloader.resets(), 1);
        const std::string sent = board.peer.received();
        // The length is given because the text holds zero bytes and would end at the first of
        // them. The stops tested further down show the order of the first commands: 0x25 and 0x11
        // come before the version is judged, 0x09 before the id.
        QCOMPARE(sent.substr(0, 7), std::string("\x25\x11\x09\x02\x00\x00\x00", 7));
        // 0x08 comes last, and it is the command behind the single reset the simulated board
        // counts.
        QCOMPARE(sent.back(), '\x08');
        // Held off, let run (the restart), then the destructor's power cycle.
        QCOMPARE(sim::nodeLog(sim::EnableNode),
                 (std::vector<std::string>{"direction out", "level 1", "direction out", "level 0", "direction out",
                                           "level 1", "direction out", "level 0"}));
    }

    void refusedRowIsResent_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<UploadOutcome>("outcome");
        QTest::addColumn<int>("writes");
        QTest::newRow("once, then accepted") << 1 << UploadOutcome::Done << 2;
        QTest::newRow("three resends, then accepted") << 3 << UploadOutcome::Done << 4;
        // A row is sent once and then up to three times more. Three refusals still end well on the
        // fourth write, while a fourth refusal ends the upload with no fifth try.
        QTest::newRow("refused beyond three resends") << 4 << UploadOutcome::RowFailed << 4;
    }
    void refusedRowIsResent()
    {
        QFETCH(int, refusals);
        QFETCH(UploadOutcome, outcome);
        QFETCH(int, writes);
        Board board;
        board.peer.bootloader.setRowWrites(refusals);
        QCOMPARE(board.upload(SmallFirmware), outcome);
        QCOMPARE(board.peer.bootloader.rowWritesSeen(), writes);
        // The firmware fits one row of this family, so the flash holds one row after success and
        // none after failure. The board is reset in both cases.
        QCOMPARE(board.peer.bootloader.flash().size(), std::size_t(outcome == UploadOutcome::Done ? 1 : 0));
        QCOMPARE(board.peer.bootloader.resets(), 1);
    }

    void boardFallsSilentMidway()
    {
        Board board;
        // With these arguments the board refuses nothing and falls silent after one row.
        board.peer.bootloader.setRowWrites(0, 1);
        QElapsedTimer clock;
        clock.start();
        // Rows 0 and 8 of the 512-word family: the second is never answered.
        QCOMPARE(board.upload(SmallFirmware + record(0, 0x4000, dataBytes(4))), UploadOutcome::RowFailed);
        // Byte address 0x4000 is word 0x2000, and 8192 / 1024 makes it row 8. Row 0 was answered
        // and is stored, row 8 is not.
        QCOMPARE(board.peer.bootloader.flash().size(), std::size_t(1));
        QCOMPARE(board.peer.bootloader.resets(), 1);
        // The closing command goes out even though the board has stopped answering, so a failed
        // upload does not skip the reset.
        QCOMPARE(board.peer.received().back(), '\x08');
        // The unanswered row costs one reply limit at the suite's scale,
        // not a hang.
        QVERIFY(clock.elapsed() < testkit::WaitMs);
    }

    void stopsAtItsStep_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("id");
        QTest::addColumn<UploadOutcome>("outcome");
        QTest::addColumn<QByteArray>("sent");
        // A greeting starts with a zero byte, so these texts carry their length. Without it the
        // array would end before its first character.
        const QByteArray good = QByteArray("\0", 1) + BLMERIDO;
        // The letters may come in either case, but the zero byte and the full length are required,
        // as the rows after this one show.
        QTest::newRow("greeting in another case") << QByteArray("\0mrbl", 5) << 2 << 0x41 << UploadOutcome::Done
                                                  << QByteArray();
        QTest::newRow("wrong word") << QByteArray("\0MRXL", 5) << 2 << 0x41 << UploadOutcome::NoGreeting
                                    << QByteArray();
        QTest::newRow("first byte not zero") << QByteArray("xMRBL") << 2 << 0x41 << UploadOutcome::NoGreeting
                                             << QByteArray();
        QTest::newRow("short greeting") << QByteArray("\0MR", 3) << 2 << 0x41 << UploadOutcome::NoGreeting
                                        << QByteArray();
        QTest::newRow("silent board") << QByteArray() << 2 << 0x41 << UploadOutcome::NoGreeting << QByteArray();
        // An old version stops the upload before the id is asked for, so 0x09 is absent and the
        // closing 0x08 follows at once. Without a valid greeting not even that is sent.
        QTest::newRow("old version") << good << 1 << 0x41 << UploadOutcome::OldVersion
                                     << QByteArray("\x25\x11\x08");
        QTest::newRow("unknown id") << good << 2 << 0x1234 << UploadOutcome::UnknownChip
                                    << QByteArray("\x25\x11\x09\x08");
    }
    void stopsAtItsStep()
    {
        QFETCH(QByteArray, greeting);
        QFETCH(int, version);
        QFETCH(int, id);
        QFETCH(UploadOutcome, outcome);
        QFETCH(QByteArray, sent);
        Board board(static_cast<unsigned>(id));
        board.peer.bootloader.setGreeting(greeting.toStdString());
        board.peer.bootloader.setVersion(version);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(board.upload(SmallFirmware), outcome);
        // A finished upload also sends its rows, so its bytes are not compared here and the empty
        // sent column of that row means nothing.
        if (outcome != UploadOutcome::Done)
            QCOMPARE(QByteArray::fromStdString(board.peer.received()), sent);
        // The greeting wait has its limit, far below the program's time
        // limit (a busy machine adds to it, never halves it).
        QVERIFY(clock.elapsed() < platform::scaledMs(UpLoader::GreetingLimitMs) + testkit::WaitMs);
    }

    void wordOutsideSendsNoRow()
    {
        Board board;
        QCOMPARE(board.upload(extended(0x01FE) + record(0, 0, dataBytes(4))), UploadOutcome::WordOutside);
        // The image can only be built once the id has given the family, so the first three
        // commands are sent. The word is found outside before row zero is read, and the upload
        // closes with 0x08.
        QCOMPARE(QByteArray::fromStdString(board.peer.received()), QByteArray("\x25\x11\x09\x08"));
        QVERIFY(board.peer.bootloader.flash().empty());
    }

    void emptyNameAndMissingFile()
    {
        Board board;
        // An empty name and a path to no file both count as a bad file, and both leave the power
        // line and the serial line alone.
        for (const QString& name : {QString(), board.root.path("/home/none.hex")}) {
            UpLoader uploader(name, &board.opener);
            QCOMPARE(uploader.outcome, UploadOutcome::BadFile);
        }
        QCOMPARE(sim::nodeLog(sim::EnableNode), std::vector<std::string>());
        QCOMPARE(board.peer.received(), std::string());
    }

    void noLine()
    {
        testkit::FreshRoot root;
        root.writeFile("/home/ORBELp.hex", SmallFirmware);
        // The file is sound but no peer has opened the line, so the upload fails at opening it and
        // fd keeps -1. A null parent widget is accepted.
        UpLoader uploader(root.path("/home/ORBELp.hex"), nullptr);
        QCOMPARE(uploader.outcome, UploadOutcome::NoLine);
        QCOMPARE(uploader.fd, -1);
    }

    void powerBoardAnswersBothProtocols()
    {
        testkit::FreshRoot root;
        sim::BootingPowerBoard board;
        QVERIFY(board.open("/dev/ttyS1"));
        board.start();
        root.writeFile("/home/ORBELp.hex", SmallFirmware);
        {
            // The inner block matters: its end runs the destructor, and the power cycle there
            // brings back the board's own program. With the uploader still alive, the PowerDevice
            // below would find no such restart.
            UpLoader uploader(root.path("/home/ORBELp.hex"), nullptr);
            QCOMPARE(uploader.outcome, UploadOutcome::Done);
        }
        QCOMPARE(board.bootloader.flash().size(), std::size_t(1));
        // Greeted again by the destructor's power cycle, the board's own
        // program takes the next command.
        PowerDevice device;
        float celsius = 0;
        QCOMPARE(device.acquireTempHSink(&celsius), int(PD_OK));
        QCOMPARE(celsius, 31.5f);
    }

    void progressOfTheUpload()
    {
        Board board;
        QByteArray hex;
        // 999 data records and the end record make 1000 lines. The last record starts at 0x400 +
        // 16 * 998 = 16992, below 65536, so no extended address record is needed.
        for (int i = 0; i < 999; ++i)
            hex += record(0, static_cast<unsigned>(0x400 + 16 * i), dataBytes(16));
        hex += EndRecord;
        int maximum = 0;
        bool green = false;
        // The upload does not return until it is over, so its dialog can only be looked at from a
        // watch set up beforehand. maximum and green are captured by reference and must outlive
        // that watch.
        auto watch = screentest::whenModal<QProgressDialog>([&](QProgressDialog* progress) {
            maximum = progress->maximum();
            green = progress->styleSheet().contains("green");
            // Grabbed half way, when the file has been read.
            auto* bar = progress->findChild<QProgressBar*>();
            // With progress as the context object, the connection ends when the dialog is
            // destroyed and the captured pointer is not used afterwards.
            QObject::connect(bar, &QProgressBar::valueChanged, progress, [progress](int value) {
                if (value == 1000)
                    testkit::saveScreenshot(progress, "usb-upload-progress");
            });
        });
        screentest::runFor(600);  // the watch acts as soon as the progress shows
        QCOMPARE(board.upload(hex), UploadOutcome::Done);
        // Shows that the dialog really appeared and the callback ran, so a failure of the checks
        // below points to the dialog's values.
        QVERIFY(*watch);
        // Twice the 1000 lines plus one. The file accounts for the first 1000 steps, which is why
        // the picture is taken at that value.
        QCOMPARE(maximum, 2001);
        QVERIFY(green);
    }
};

MERIDO_SCREEN_TEST_MAIN(TestUploader)
#include "tst_uploader.moc"
