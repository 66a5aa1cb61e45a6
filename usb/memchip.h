#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// The power board's memory as the firmware file fills it: program, EEPROM
// and configuration rows in 16-bit word addresses (HEX byte address / 2).

enum eType { ROW_PROGRAM = 0, ROW_EEPROM = 1, ROW_CONFIG = 2 };

enum eFamily { FAMILY_DSPIC30F = 0, FAMILY_DSPIC33F = 1, FAMILY_PIC24H = 2, FAMILY_PIC24F = 3, FAMILY_UNKNOWN = 4 };

class mem_cMemRow {
public:
    mem_cMemRow(eType type, unsigned int startAddress, int rowNumber, eFamily family);

    // Stores the word read from up to four hex digits of text when
    // wordAddress lies in the row: 1, else 0 and nothing changes.
    int insertData(unsigned int wordAddress, const char* text);
    // The wire bytes from the words; nothing for an empty row.
    void formatData();
    // Writes a program row to the board (empty rows and the other kinds are
    // not sent): 1 done, 0 failed.
    int sendData(int fd);

    std::vector<unsigned char> buffer;
    uint32_t address;
    bool empty;
    eType type;
    uint16_t data[1024];
    int rowNumber;
    eFamily family;
    int rowSize;

    static constexpr int MaxResends = 3;
};

struct DeviceEntry {
    const char* name;
    uint16_t id;
    uint16_t revision;
    eFamily family;
};
// 130 parts and an end marker whose name is null.
extern const DeviceEntry Device[131];

// The family of the first part with this id and revision, else FAMILY_UNKNOWN.
eFamily lookupFamily(unsigned int id, unsigned int revision);

// The whole image for a family: 1536 program, 128 EEPROM and 8
// configuration rows, in that order.
std::vector<mem_cMemRow> newImage(eFamily family);
constexpr int ImageRows = 1536 + 128 + 8;

// Loads one HEX line into the image; upperAddress carries the extended
// linear address between lines. False when a data word lies in no row.
bool loadHexLine(std::vector<mem_cMemRow>& image, const std::string& line, unsigned int* upperAddress);

// The board's own first two instructions, the first six bytes of its row 0,
// in place of the file's.
void insertResetVector(std::vector<mem_cMemRow>& image, const unsigned char* rowZero);

// The largest HEX file an image can need: every word of the largest image
// in a data record of its own, each behind an extended address record,
// lines ended by CR LF.
constexpr long long MaxHexFileBytes = 2LL * (11 + 4 + 2) * (1536LL * 512 * 2 + 128 * 32 + 16);

// The next line of a HEX file, its CR LF or LF taken off, read with a
// bound: a line of more than 4095 bytes is refused after at most 4097 bytes
// of it have been read.
enum class HexLine { Line, TooLong, End };
HexLine readHexLine(std::istream& in, std::string* line);

// Refuses a file larger than MaxHexFileBytes before reading it, then checks every record of a HEX file: ':' first, hex digits only, the length
// its count gives, a checksum summing to zero, an even count and address for
// data records. Empty error and the line count when sound, else the error
// with its line number.
std::string checkHexFile(const std::string& path, int* lines);
