#pragma once
#include <cstdint>

// Numbers in the text of a board's reply, read as the C scanners read them
// ("%d", "%lu", "%f", a blank for any run of white space) but with range
// checks: a number that does not fit its type is no number, and a
// temperature that is not finite is none either.
class ReplyScanner {
public:
    ReplyScanner(const char* begin, const char* end) : at(begin), end(end) {}
    explicit ReplyScanner(const char* text);

    void skipSpace();
    // The exact characters of text, nothing skipped before them.
    bool literal(const char* text);
    // A run of non-blank characters ("%*s"); blanks before it are skipped.
    bool word();
    bool integer(int32_t* value);
    bool unsignedLong(unsigned long* value);
    bool real(float* value);

private:
    const char* at;
    const char* end;
};

// Reads blank-separated integers into fields[0..count-1] in order, stopping
// at the first one missing; returns how many were read.
int scanIntegers(const char* begin, const char* end, int32_t* const fields[], int count);

// Calls row(k, begin, end) for the pieces of text between LF characters,
// empty pieces skipped, k counting from 0, for at most maxRows pieces.
template <typename Row>
void forEachRow(const char* text, int maxRows, Row row)
{
    int k = 0;
    const char* piece = text;
    while (k < maxRows && *piece) {
        const char* stop = piece;
        while (*stop && *stop != '\n')
            ++stop;
        if (stop > piece)
            row(k++, piece, stop);
        piece = *stop ? stop + 1 : stop;
    }
}
