/*
 * Walks forward through reply text, taking words, exact characters or numbers off its front. A
 * number that is missing or does not fit returns false and leaves the caller's value untouched,
 * with only the blanks before it consumed. The text is not copied, so it must outlive the scanner.
 */
#include "drivers/replytext.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// from_chars takes no plus sign; the scanners do.
const char* afterPlus(const char* at, const char* end)
{
    // "+5" reads as 5. In "+-5" the plus stays, so from_chars fails instead of reading -5.
    return (at < end && *at == '+' && at + 1 < end && *(at + 1) != '-') ? at + 1 : at;
}

}  // namespace

ReplyScanner::ReplyScanner(const char* text) : at(text), end(text + std::strlen(text)) {}

void ReplyScanner::skipSpace()
{
    while (at < end && isBlank(*at))
        ++at;
}

bool ReplyScanner::literal(const char* text)
{
    size_t size = std::strlen(text);
    if (static_cast<size_t>(end - at) < size || std::memcmp(at, text, size) != 0)
        return false;
    at += size;
    return true;
}

bool ReplyScanner::word()
{
    skipSpace();
    const char* start = at;
    while (at < end && !isBlank(*at))
        ++at;
    return at > start;
}

bool ReplyScanner::integer(int32_t* value)
{
    skipSpace();
    int32_t number = 0;
    auto [stop, error] = std::from_chars(afterPlus(at, end), end, number);
    if (error != std::errc())
        return false;
    *value = number;
    at = stop;
    return true;
}

bool ReplyScanner::unsignedLong(unsigned long* value)
{
    skipSpace();
    unsigned long number = 0;
    auto [stop, error] = std::from_chars(afterPlus(at, end), end, number);
    if (error != std::errc())
        return false;
    *value = number;
    at = stop;
    return true;
}

bool ReplyScanner::real(float* value)
{
    skipSpace();
    double number = 0;
    auto [stop, error] = std::from_chars(afterPlus(at, end), end, number);
    // Parsing as double first catches a value such as 1e39 before the cast to float; "inf" and
    // "nan", which from_chars accepts, are refused too.
    if (error != std::errc() || !std::isfinite(number) ||
        std::fabs(number) > std::numeric_limits<float>::max())
        return false;
    *value = static_cast<float>(number);
    at = stop;
    return true;
}

int scanIntegers(const char* begin, const char* end, int32_t* const fields[], int count)
{
    ReplyScanner scanner(begin, end);
    int read = 0;
    // "12 7 x" with count 3 returns 2 and leaves the third field untouched.
    while (read < count && scanner.integer(fields[read]))
        ++read;
    return read;
}
