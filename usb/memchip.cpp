/*
 * Turns a firmware HEX file into memory rows and sends the program rows to the power board over
 * the serial line. checkHexFile vets the file through readHexLine and checkRecord; a later pass
 * gives each line to loadHexLine, which finds the row with rowOf and stores the words with
 * insertData. insertResetVector and then formatData must run after the load and before sendData,
 * because sendData writes only the prepared buffer. The image is a plain vector whose order is
 * fixed by newImage, and rowOf computes its indexes from that order.
 */
#include "usb/memchip.h"

#include "usb/ulserialport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// A word address, like the others here: the matching HEX byte address is twice this, 0xFFE000.
constexpr unsigned int EepromStart = 0x7FF000;
constexpr unsigned int ConfigStart = 0xF80000;
constexpr int ProgramRows = 1536;
constexpr int EepromRows = 128;
constexpr int MaxLineBytes = 4095;

// Reads a fixed number of hex digits as one value. On a short line or a stray character it returns
// 0 and clears *ok; it never sets *ok to true, so one flag can collect the result of several
// calls.
unsigned int hexField(const std::string& line, std::size_t at, std::size_t digits, bool* ok)
{
    if (at + digits > line.size()) {
        *ok = false;
        return 0;
    }
    unsigned int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(line[i]))) {
            *ok = false;
            return 0;
        }
        const int c = std::tolower(static_cast<unsigned char>(line[i]));
        // Each digit shifts the earlier ones up by four bits: "1F" gives 1 * 16 + 15 = 31.
        value = value * 16 + static_cast<unsigned int>(std::isdigit(c) ? c - '0' : c - 'a' + 10);
    }
    return value;
}

// The row that covers a word address, else -1.
int rowOf(const std::vector<mem_cMemRow>& image, unsigned int wordAddress)
{
    // Each instruction takes two word addresses, so a row spans 64 of them on a dsPIC30F and 1024
    // on the other families. The image must not be empty, as its first row supplies the size.
    const unsigned int programWords = static_cast<unsigned int>(image.front().rowSize) * 2;
    if (wordAddress < programWords * ProgramRows)
        return static_cast<int>(wordAddress / programWords);
    // An EEPROM row spans 32 word addresses: 0x7FF020 is 32 past the start and gives index 1536 +
    // 1 = 1537.
    if (wordAddress >= EepromStart && wordAddress < EepromStart + 32 * EepromRows)
        return ProgramRows + static_cast<int>((wordAddress - EepromStart) / 32);
    // Eight configuration rows of two word addresses each: 0xF80004 gives 1536 + 128 + 2 = 1666.
    if (wordAddress >= ConfigStart && wordAddress < ConfigStart + 16)
        return ProgramRows + EepromRows + static_cast<int>((wordAddress - ConfigStart) / 2);
    return -1;
}

// Returns an empty text for a sound record, else the reason. The tests build on each other: the
// mark, digits and minimum length are settled first, so the hexField calls below cannot fail.
std::string checkRecord(const std::string& line)
{
    if (line.size() > MaxLineBytes)
        return "line too long";
    if (line.empty() || line[0] != ':')
        return "no record mark";
    for (std::size_t i = 1; i < line.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(line[i])))
            return "stray character";
    // Eleven characters are the mark, count, address, type and checksum with no data. The mark
    // plus digit pairs always makes an odd length, so an even one has half a byte.
    if (line.size() < 11 || line.size() % 2 == 0)
        return "short line";
    bool ok = true;
    unsigned int count = hexField(line, 1, 2, &ok);
    // Each data byte takes two digits: ":020000040000FA" has count 2 and 11 + 4 = 15 characters.
    if (line.size() != 11 + 2 * count)
        return "length differs from the byte count";
    unsigned int sum = 0;
    // Starts after the mark and includes the checksum byte itself. In ":020000040000FA" the bytes
    // 02, 04 and FA add up to 0x100, which leaves 0 modulo 256.
    for (std::size_t i = 1; i < line.size(); i += 2)
        sum += hexField(line, i, 2, &ok);
    if (sum % 256 != 0)
        return "bad checksum";
    unsigned int address = hexField(line, 3, 4, &ok);
    // Data is stored as 16-bit words at half the byte address, so an odd count or address would
    // split a word. Other record types are exempt.
    if (hexField(line, 7, 2, &ok) == 0 && (count % 2 != 0 || address % 2 != 0))
        return "odd byte count or address in a data record";
    return {};
}

}  // namespace

// The id alone does not identify a part: 0x00C1 is a dsPIC30F3012 with revision 1 and a
// dsPIC33FJ64GP206 with revision 3. A name may also appear under two ids. The null name at the end
// stops lookupFamily, so new parts go before it and the array size has to grow with them, here and
// in the header.
const DeviceEntry Device[131] = {
    {"dsPIC30F2010", 0x0040, 1, FAMILY_DSPIC30F},
    {"dsPIC30F2011", 0x00C0, 1, FAMILY_DSPIC30F},
    {"dsPIC30F2011", 0x0240, 1, FAMILY_DSPIC30F},
    {"dsPIC30F2012", 0x00C2, 1, FAMILY_DSPIC30F},
    {"dsPIC30F2012", 0x0241, 1, FAMILY_DSPIC30F},
    {"dsPIC30F3010", 0x01C0, 1, FAMILY_DSPIC30F},
    {"dsPIC30F3011", 0x01C1, 1, FAMILY_DSPIC30F},
    {"dsPIC30F3012", 0x00C1, 1, FAMILY_DSPIC30F},
    {"dsPIC30F3013", 0x00C3, 1, FAMILY_DSPIC30F},
    {"dsPIC30F3014", 0x0160, 1, FAMILY_DSPIC30F},
    {"dsPIC30F4011", 0x0101, 1, FAMILY_DSPIC30F},
    {"dsPIC30F4012", 0x0100, 1, FAMILY_DSPIC30F},
    {"dsPIC30F4013", 0x0141, 1, FAMILY_DSPIC30F},
    {"dsPIC30F5011", 0x0080, 1, FAMILY_DSPIC30F},
    {"dsPIC30F5013", 0x0081, 1, FAMILY_DSPIC30F},
    {"dsPIC30F5015", 0x0200, 1, FAMILY_DSPIC30F},
    {"dsPIC30F5016", 0x0201, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6010", 0x0188, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6010A", 0x0281, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6011", 0x0192, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6011A", 0x02C0, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6012", 0x0193, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6012A", 0x02C2, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6013", 0x0197, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6013A", 0x02C1, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6014", 0x0198, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6014A", 0x02C3, 1, FAMILY_DSPIC30F},
    {"dsPIC30F6015", 0x0280, 1, FAMILY_DSPIC30F},
    {"dsPIC33FJ64GP206", 0x00C1, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP306", 0x00CD, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP310", 0x00CF, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP706", 0x00D5, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP708", 0x00D6, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP710", 0x00D7, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP206", 0x00D9, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP306", 0x00E5, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP310", 0x00E7, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP706", 0x00ED, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP708", 0x00EE, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP710", 0x00EF, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ256GP506", 0x00F5, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ256GP510", 0x00F7, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ256GP710", 0x00FF, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC506", 0x0089, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC508", 0x008A, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC510", 0x008B, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC706", 0x0091, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC710", 0x0097, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC506", 0x00A1, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC510", 0x00A3, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC706", 0x00A9, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC708", 0x00AE, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC710", 0x00AF, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ256MC510", 0x00B7, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ256MC710", 0x00BF, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ12GP201", 0x0802, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ12GP202", 0x0803, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ12MC201", 0x0800, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ12MC202", 0x0801, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ32GP204", 0x0F0F, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ32GP202", 0x0F0D, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ16GP304", 0x0F07, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ32MC204", 0x0F0B, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ32MC202", 0x0F09, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ16MC304", 0x0F03, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP804", 0x062F, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP802", 0x062D, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP204", 0x0627, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128GP202", 0x0625, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP804", 0x061F, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP802", 0x061D, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP204", 0x0617, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64GP202", 0x0615, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ32GP304", 0x0607, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ32GP302", 0x0605, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC804", 0x062B, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC802", 0x0629, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC204", 0x0623, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ128MC202", 0x0621, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC804", 0x061B, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC802", 0x0619, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC204", 0x0613, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ64MC202", 0x0611, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ32MC304", 0x0603, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ32MC302", 0x0601, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ06GS101", 0x0C00, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ06GS102", 0x0C01, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ06GS202", 0x0C02, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ16GS402", 0x0C04, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ16GS404", 0x0C06, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ16GS502", 0x0C03, 3, FAMILY_DSPIC33F},
    {"dsPIC33FJ16GS504", 0x0C05, 3, FAMILY_DSPIC33F},
    {"PIC24HJ64GP206", 0x0041, 3, FAMILY_PIC24H},
    {"PIC24HJ64GP210", 0x0047, 3, FAMILY_PIC24H},
    {"PIC24HJ64GP506", 0x0049, 3, FAMILY_PIC24H},
    {"PIC24HJ64GP510", 0x004B, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP206", 0x005D, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP210", 0x005F, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP306", 0x0065, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP310", 0x0067, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP506", 0x0061, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP510", 0x0063, 3, FAMILY_PIC24H},
    {"PIC24HJ256GP206", 0x0071, 3, FAMILY_PIC24H},
    {"PIC24HJ256GP210", 0x0073, 3, FAMILY_PIC24H},
    {"PIC24HJ256GP610", 0x007B, 3, FAMILY_PIC24H},
    {"PIC24HJ256GP610A", 0x077B, 3, FAMILY_PIC24H},
    {"PIC24HJ12GP201", 0x080A, 3, FAMILY_PIC24H},
    {"PIC24HJ12GP202", 0x080B, 3, FAMILY_PIC24H},
    {"PIC24HJ32GP204", 0x0F1F, 3, FAMILY_PIC24H},
    {"PIC24HJ32GP202", 0x0F1D, 3, FAMILY_PIC24H},
    {"PIC24HJ16GP304", 0x0F17, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP504", 0x067F, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP502", 0x067D, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP204", 0x0667, 3, FAMILY_PIC24H},
    {"PIC24HJ128GP202", 0x0665, 3, FAMILY_PIC24H},
    {"PIC24HJ64GP504", 0x0677, 3, FAMILY_PIC24H},
    {"PIC24HJ64GP502", 0x0675, 3, FAMILY_PIC24H},
    {"PIC24HJ64GP204", 0x0657, 3, FAMILY_PIC24H},
    {"PIC24HJ64GP202", 0x0655, 3, FAMILY_PIC24H},
    {"PIC24HJ32GP304", 0x0647, 3, FAMILY_PIC24H},
    {"PIC24HJ32GP302", 0x0645, 3, FAMILY_PIC24H},
    {"PIC24FJ64GA006", 0x0405, 3, FAMILY_PIC24F},
    {"PIC24FJ64GA008", 0x0408, 3, FAMILY_PIC24F},
    {"PIC24FJ64GA010", 0x040B, 3, FAMILY_PIC24F},
    {"PIC24FJ96GA006", 0x0406, 3, FAMILY_PIC24F},
    {"PIC24FJ96GA008", 0x0409, 3, FAMILY_PIC24F},
    {"PIC24FJ96GA010", 0x040C, 3, FAMILY_PIC24F},
    {"PIC24FJ128GA006", 0x0407, 3, FAMILY_PIC24F},
    {"PIC24FJ128GA008", 0x040A, 3, FAMILY_PIC24F},
    {"PIC24FJ128GA010", 0x040D, 3, FAMILY_PIC24F},
    {nullptr, 0, 0, FAMILY_UNKNOWN},
};

// Sets the row's size and place from its kind and number, with everything filled with ones. The
// row counts as empty until insertData stores a word, and empty rows are neither formatted nor
// sent.
mem_cMemRow::mem_cMemRow(eType type, unsigned int startAddress, int rowNumber, eFamily family)
    : empty(true), type(type), rowNumber(rowNumber), family(family)
{
    // Counted in instructions for program rows. The larger size needs 512 * 2 = 1024 words,
    // exactly what data holds, so a bigger row would need a bigger array.
    if (type == ROW_PROGRAM)
        rowSize = family == FAMILY_DSPIC30F ? 32 : 512;
    else
        rowSize = 16;
    switch (type) {
    case ROW_PROGRAM:
        // Uses rowSize, which must be set before this. Row 2 of a dsPIC30F starts at 2 * 32 * 2 =
        // 128.
        address = startAddress + static_cast<uint32_t>(rowNumber * rowSize * 2);
        // Three bytes go out per instruction: 96 for a dsPIC30F row, 1536 for the others.
        buffer.assign(static_cast<std::size_t>(rowSize) * 3, 0xFF);
        break;
    case ROW_EEPROM:
        address = startAddress + static_cast<uint32_t>(rowNumber * 32);
        buffer.assign(32, 0xFF);
        break;
    case ROW_CONFIG:
        address = startAddress + static_cast<uint32_t>(rowNumber * 2);
        buffer.assign(3, 0xFF);
        break;
    }
    // Words the file does not mention keep this value, so a partly filled row is sent with 0xFF in
    // its gaps.
    for (uint16_t& word : data)
        word = 0xFFFF;
}

int mem_cMemRow::insertData(unsigned int wordAddress, const char* text)
{
    // A configuration row covers two word addresses although its rowSize is 16; the other kinds
    // cover twice their rowSize.
    const unsigned int covered = type == ROW_CONFIG ? 2 : static_cast<unsigned int>(rowSize) * 2;
    if (wordAddress < address || wordAddress >= address + covered)
        return 0;
    char digits[5] = {};
    // The text usually runs on into the next words of the record, and strtoul would read them all.
    // Copying at most four digits into a zeroed array of five limits it to one word.
    std::memcpy(digits, text, strnlen(text, 4));
    // The digits are taken in file order, so the first byte of the pair lands in the upper half:
    // "3412" is stored as 0x3412.
    data[wordAddress - address] = static_cast<uint16_t>(std::strtoul(digits, nullptr, 16));
    empty = false;
    return 1;
}

// Fills buffer from data and leaves data unchanged, so it can be repeated after further insertData
// calls. Until it runs, a filled row still has only 0xFF in its buffer.
void mem_cMemRow::formatData()
{
    if (empty)
        return;
    auto upper = [](uint16_t word) { return static_cast<unsigned char>(word >> 8); };
    auto lower = [](uint16_t word) { return static_cast<unsigned char>(word & 0xFF); };
    switch (type) {
    case ROW_PROGRAM:
        // An instruction takes four bytes in the file and three on the wire. The words 0x5634 and
        // 0x1200 become 56 34 12; the lower byte of the second word is dropped.
        for (int i = 0; i < rowSize; ++i) {
            buffer[3 * i] = upper(data[2 * i]);
            buffer[3 * i + 1] = lower(data[2 * i]);
            buffer[3 * i + 2] = upper(data[2 * i + 1]);
        }
        break;
    case ROW_EEPROM:
        // Only the even words carry EEPROM data; the odd ones are skipped, so 32 words give 32
        // bytes.
        for (int i = 0; i < 16; ++i) {
            buffer[2 * i] = upper(data[2 * i]);
            buffer[2 * i + 1] = lower(data[2 * i]);
        }
        break;
    case ROW_CONFIG:
        buffer = {upper(data[0]), lower(data[0]), upper(data[1])};
        break;
    }
}

// Sends command and row, then waits for a one-byte answer. Skipped rows also return 1, which lets
// the caller run through the whole image without sorting by kind.
int mem_cMemRow::sendData(int fd)
{
    if (type != ROW_PROGRAM || empty)
        return 1;
    // The address follows the command low byte first: a row at 0x000400 is announced as 03 00 04
    // 00.
    const char command[4] = {0x03, static_cast<char>(address & 0xFF), static_cast<char>((address >> 8) & 0xFF),
                             static_cast<char>((address >> 16) & 0xFF)};
    // The first try plus MaxResends makes four. Only an answer other than 0x01 leads to another
    // try; a missing answer ends the send at once.
    for (int attempt = 0; attempt <= MaxResends; ++attempt) {
        UlWriteSerialBlock(fd, command, 4);
        UlWriteSerialBlock(fd, reinterpret_cast<const char*>(buffer.data()), static_cast<int>(buffer.size()));
        // One byte is asked for, but the read puts a NUL behind it, hence two.
        char reply[2] = {};
        if (!UlReadSerialData(fd, reply, 1)) {
            std::printf("%s ret = false\n", "sendData");
            return 0;
        }
        if (reply[0] == 0x01)
            return 1;
    }
    std::printf("%s : row at 0x%06x refused %d times\n", "sendData", static_cast<unsigned int>(address),
                MaxResends + 1);
    return 0;
}

// Both values must match. The result decides the program row size of the whole image, 32
// instructions or 512.
eFamily lookupFamily(unsigned int id, unsigned int revision)
{
    for (const DeviceEntry* entry = Device; entry->name; ++entry)
        if (entry->id == id && entry->revision == revision)
            return entry->family;
    return FAMILY_UNKNOWN;
}

std::vector<mem_cMemRow> newImage(eFamily family)
{
    std::vector<mem_cMemRow> image;
    // Every row carries a 2048-byte array, so reserving the full count avoids moving the rows as
    // the vector grows.
    image.reserve(ImageRows);
    for (int row = 0; row < ProgramRows; ++row)
        image.emplace_back(ROW_PROGRAM, 0, row, family);
    for (int row = 0; row < EepromRows; ++row)
        image.emplace_back(ROW_EEPROM, EepromStart, row, family);
    // Rows are appended in the order rowOf assumes; changing it here would send words to the wrong
    // rows.
    for (int row = 0; row < 8; ++row)
        image.emplace_back(ROW_CONFIG, ConfigStart, row, family);
    return image;
}

// Does no checksum or length test of its own; checkRecord covers those. On false, the earlier
// words of the same line are already in the image, so the caller has to give the image up.
bool loadHexLine(std::vector<mem_cMemRow>& image, const std::string& line, unsigned int* upperAddress)
{
    bool ok = true;
    unsigned int count = hexField(line, 1, 2, &ok);
    unsigned int address = hexField(line, 3, 4, &ok);
    unsigned int type = hexField(line, 7, 2, &ok);
    if (!ok)
        return true;  // not a record: skipped
    if (type == 0x04) {
        unsigned int upper = hexField(line, 9, 4, &ok);
        // Holds for the data lines that follow until the next such record. An upper part of 0x01F0
        // becomes 0x01F00000, and halved that is 0xF80000, the first configuration row.
        if (ok)
            *upperAddress = upper << 16;
        return true;
    }
    // The remaining types are passed over, the end record included: loading stops at the end of
    // the file.
    if (type != 0x00)
        return true;
    // The sum is a byte address and is halved only after adding: upper 0x10000 and address 0x0010
    // give word 0x8008.
    const unsigned int first = (*upperAddress + address) / 2;
    for (unsigned int word = 0; word < (count + 1) / 2; ++word) {
        // Data begins after the nine characters of mark, count, address and type, with four digits
        // per word: word 2 starts at 17.
        const std::size_t at = 9 + 4 * word;
        const char* text = at < line.size() ? line.c_str() + at : "";
        // Looked up for every word, because one record may cross from one row into the next.
        int row = rowOf(image, first + word);
        if (row < 0 || !image[static_cast<std::size_t>(row)].insertData(first + word, text))
            return false;
    }
    return true;
}

// Expects at least six bytes. Storing through insertData also marks row 0 as filled, so it is sent
// even if the file had nothing there.
void insertResetVector(std::vector<mem_cMemRow>& image, const unsigned char* rowZero)
{
    char text[17];
    // Reverses the three bytes of each instruction and adds a zero fourth, which matches the
    // file's layout. Bytes 0A 0B 0C become "0c0b0a00", and formatData later puts out 0C 0B 0A.
    std::snprintf(text, sizeof text, "%02x%02x%02x00%02x%02x%02x00", rowZero[2], rowZero[1], rowZero[0], rowZero[5],
                  rowZero[4], rowZero[3]);
    for (unsigned int word = 0; word < 4; ++word)
        image.front().insertData(word, text + 4 * word);
}

// Reads into a fixed array so that a file without line ends cannot make the string grow. A stream
// that failed to open yields End on the first call.
HexLine readHexLine(std::istream& in, std::string* line)
{
    char text[MaxLineBytes + 2];  // a line, its CR, the NUL
    in.getline(text, sizeof text);
    // getline also fails at the end of the stream. A full array without that end means the line
    // was longer than the array, not that the file is finished.
    const bool cut = in.fail() && !in.eof() && in.gcount() == std::streamsize(sizeof text - 1);
    if (in.fail() && !cut)
        return HexLine::End;
    // NULs stay in the line, for the check to refuse.
    const bool ended = !in.eof() && !cut;
    // gcount includes the line end that getline removed, while a last line without one has nothing
    // to subtract. ":00000001FF" with CR LF counts 13, leaves 12 here and 11 once the CR is off.
    line->assign(text, static_cast<std::size_t>(in.gcount()) - (ended ? 1 : 0));
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    // A line of 4096 bytes fits the array and is not cut, yet without a CR to drop it is still one
    // over the limit.
    return cut || line->size() > std::size_t(MaxLineBytes) ? HexLine::TooLong : HexLine::Line;
}

// Stops at the first bad line; numbers in the error start at 1. A blank line is refused too, as it
// has no record mark. *lines is written only when the whole file passes.
std::string checkHexFile(const std::string& path, int* lines)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "cannot be read";
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg gives -1 when the position cannot be found, as with something that does not support
    // seeking.
    if (size < 0)
        return "cannot be read";
    if (size > MaxHexFileBytes)
        return "file too large";
    // The size test left the position at the end, so without this the loop would read nothing.
    file.seekg(0);
    std::string line;
    int count = 0;
    for (HexLine read; (read = readHexLine(file, &line)) != HexLine::End;) {
        ++count;
        std::string error = read == HexLine::TooLong ? "line too long" : checkRecord(line);
        if (!error.empty())
            return "line " + std::to_string(count) + ": " + error;
    }
    *lines = count;
    return {};
}
