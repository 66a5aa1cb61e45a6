#include "storage/tagfile.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr size_t MaxTagLength = 127;

// A blank, a tab, or one of the line, vertical tab, form feed and carriage
// return codes that lie between them.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isTagChar(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '#' && c != '=';
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

template <typename Char>
Char* skipBlanks(Char* p)
{
    while (isBlank(*p))
        ++p;
    return p;
}

std::string lowered(const char* tag)
{
    std::string copy(tag);
    strlower(copy.data());
    return copy;
}

}  // namespace

int fwriteTagStr(FILE* stream, const char* tag, const char* value)
{
    if (!stream || !tag)
        return -1;
    // A line end inside the value would start a line of its own.
    std::string text(value ? value : "~");
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return std::fprintf(stream, "%s = %s\n", lowered(tag).c_str(), text.c_str());
}

int fwriteTagInt(FILE* stream, const char* tag, int value)
{
    if (!stream || !tag)
        return -1;
    return std::fprintf(stream, "%s = %d\n", lowered(tag).c_str(), value);
}

int fwriteTagUnsigned(FILE* stream, const char* tag, unsigned int value)
{
    if (!stream || !tag)
        return -1;
    return std::fprintf(stream, "%s = %u\n", lowered(tag).c_str(), value);
}

int fwriteTagFloatPrecision(FILE* stream, const char* tag, float value, int precision)
{
    if (!stream || !tag)
        return -1;
    if (precision == 0)
        return std::fprintf(stream, "%s = %f\n", lowered(tag).c_str(), static_cast<double>(value));
    return std::fprintf(stream, "%s = %.*f\n", lowered(tag).c_str(), precision, static_cast<double>(value));
}

int fwriteTagFloat(FILE* stream, const char* tag, float value)
{
    return fwriteTagFloatPrecision(stream, tag, value, 0);
}

char* allocData(char* old, const char* value)
{
    if (!value || std::strcmp(value, "~") == 0) {
        std::free(old);
        return nullptr;
    }
    size_t size = std::strlen(value) + 1;
    char* data = static_cast<char*>(std::realloc(old, size));
    if (!data) {
        std::free(old);
        return nullptr;
    }
    std::memcpy(data, value, size);
    return data;
}

char cupper(char c) { return upper(c); }

char clower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

void strupper(char* s)
{
    for (; s && *s; ++s)
        *s = cupper(*s);
}

void strlower(char* s)
{
    for (; s && *s; ++s)
        *s = clower(*s);
}

char* strunderline(char* s, int* blanks)
{
    int count = 0;
    for (char* p = s; p && *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ')
            ++count;
        if ((c >= 0x20 && c <= 0x2f) || (c >= 0x3a && c <= 0x40) || (c >= 0x5b && c <= 0x5d))
            *p = '_';
    }
    if (blanks)
        *blanks = count;
    return s;
}

float myround(float x, int n)
{
    static const float powers[] = {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f};
    if (n < 0 || n > 5)
        return x;
    float scaled = x * powers[n];
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 2147483647.0f)
        return x;
    return static_cast<float>(static_cast<int>(scaled)) / powers[n];
}

int tagInt(const char* value)
{
    long number = std::strtol(value, nullptr, 10);
    if (number > INT_MAX)
        return INT_MAX;
    if (number < INT_MIN)
        return INT_MIN;
    return static_cast<int>(number);
}

unsigned int tagUnsigned(const char* value)
{
    unsigned long number = std::strtoul(value, nullptr, 10);
    return number > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(number);
}

float tagFloat(const char* value)
{
    // A plain decimal number, as the values are written, by from_chars,
    // which rounds as atof does; anything else (blanks, '+', hexadecimal,
    // a number out of range, a decimal comma of the locale) by atof.
    const char* digits = value + (*value == '-');
    const bool plain = *digits >= '0' && *digits <= '9' && !(digits[0] == '0' && (digits[1] | 0x20) == 'x');
    if (plain && std::strcmp(std::localeconv()->decimal_point, ".") == 0) {
        double x = 0;
        if (std::from_chars(value, value + std::strlen(value), x).ec == std::errc())
            return static_cast<float>(x);
    }
    return static_cast<float>(std::atof(value));
}

namespace {

// Each line of text without its line end, parted in place, until onLine
// returns false.
template <typename OnLine>
void eachLine(std::string& text, OnLine&& onLine)
{
    char* p = text.data();
    char* const end = p + text.size();
    while (p < end) {
        char* lineEnd = static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        char* next = lineEnd ? lineEnd + 1 : end;
        if (!lineEnd)
            lineEnd = end;
        while (lineEnd > p && lineEnd[-1] == '\r')
            --lineEnd;
        *lineEnd = '\0';
        if (!onLine(p))
            return;
        p = next;
    }
}

}  // namespace

bool readWholeFile(const char* path, std::string* text, int openFlags)
{
    int fd = ::open(path, O_RDONLY | O_CLOEXEC | openFlags);
    if (fd < 0)
        return false;
    // A record in one read; a longer file in as many as it needs. A short
    // read of a file has met its end.
    char chunk[8192];
    text->clear();
    ssize_t n;
    do {
        n = ::read(fd, chunk, sizeof chunk);
        if (n > 0)
            text->append(chunk, static_cast<size_t>(n));
    } while ((n < 0 && errno == EINTR) || n == static_cast<ssize_t>(sizeof chunk));
    ::close(fd);
    return true;
}

void readLines(std::string& text, const std::function<bool(char* line)>& onLine) { eachLine(text, onLine); }

void readLines(FILE* stream, const std::function<bool(char* line)>& onLine)
{
    if (!stream)
        return;
    char* buffer = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&buffer, &capacity, stream)) >= 0) {
        while (length > 0 && (buffer[length - 1] == '\n' || buffer[length - 1] == '\r'))
            buffer[--length] = '\0';
        if (!onLine(buffer))
            break;
    }
    std::free(buffer);
}

namespace {

// The tag of a line of text without its line end, from the line's first
// byte that is not blank, upper-cased into tag (a buffer of MaxTagLength + 1
// bytes; empty when the tag can match nothing); where the tag ends.
char* readTag(char* text, char* tag)
{
    char* p = text;
    const char* tagStart = p;
    while (isTagChar(*p))
        ++p;
    size_t length = static_cast<size_t>(p - tagStart);
    if (length > MaxTagLength)
        length = 0;
    for (size_t k = 0; k < length; ++k)
        tag[k] = upper(tagStart[k]);
    tag[length] = '\0';
    return p;
}

// The rest of a line after its tag.
TagLine readSeparator(char* p, const char* tag)
{
    p = skipBlanks(p);
    TagLine line{tag, TagSeparator::None, ""};
    if (*p == '=') {
        line.separator = TagSeparator::Equals;
        p = skipBlanks(p + 1);
        // The line has no line feed; a carriage return within it ends the value.
        if (char* cr = std::strchr(p, '\r'))
            *cr = '\0';
        line.value = p;
    } else if (*p == '<') {
        line.separator = TagSeparator::Note;
    }
    return line;
}

TagLine parseTagLine(char* text, char* tag) { return readSeparator(readTag(text, tag), tag); }

// From a line's first byte that is not blank.
bool isCommentOrEmpty(const char* text) { return *text == '#' || *text == '\0'; }

// A line that the standard loop takes a value from.
bool holdsValue(const TagLine& line) { return line.separator == TagSeparator::Equals && *line.value && *line.tag; }

}  // namespace

namespace {

// The reader loop over the lines that forEachLine(f) hands to f.
template <typename ForEachLine, typename OnLine>
void tagLines(ForEachLine&& forEachLine, OnLine&& onLine)
{
    bool inNote = false;
    char tag[MaxTagLength + 1];
    forEachLine([&](char* text) {
        if (inNote) {
            inNote = *skipBlanks(text) != '<';
            return true;
        }
        text = skipBlanks(text);
        if (isCommentOrEmpty(text))
            return true;
        ReadStep step = onLine(parseTagLine(text, tag));
        inNote = step == ReadStep::SkipNote;
        return step != ReadStep::Stop;
    });
}

}  // namespace

void readTagLines(FILE* stream, const std::function<ReadStep(const TagLine&)>& onLine)
{
    tagLines([stream](const std::function<bool(char*)>& f) { readLines(stream, f); }, onLine);
}

void readTagLines(std::string& text, const std::function<ReadStep(const TagLine&)>& onLine)
{
    tagLines([&text](auto&& f) { eachLine(text, f); }, onLine);
}

namespace {

template <typename OnValue>
ReadStep takeValue(const TagLine& line, OnValue& onValue)
{
    if (holdsValue(line))
        onValue(line.tag, line.value);
    return ReadStep::Next;
}

}  // namespace

void readTagValues(FILE* stream, const std::function<void(const char* tag, const char* value)>& onValue)
{
    readTagLines(stream, [&](const TagLine& line) { return takeValue(line, onValue); });
}

void readTagValues(std::string& text, const std::function<void(const char* tag, const char* value)>& onValue)
{
    tagLines([&text](auto&& f) { eachLine(text, f); }, [&](const TagLine& line) { return takeValue(line, onValue); });
}

namespace {

constexpr size_t HeadSize = 16384;

// One read of up to size bytes; a short read of a file has met its end.
// The bytes read, -1 on an error.
ssize_t readSome(int fd, char* buffer, size_t size)
{
    ssize_t n;
    do
        n = read(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return n;
}

// One bit for each of the letters A to Z, in either case (and for a few
// other bytes, which costs only a closer look).
uint32_t letterBit(char c) { return 1u << (static_cast<unsigned char>(c) & 31u); }

// The index of the tag that text begins with, matched as the reader loop
// matches it (tags in upper case), or -1 when it is none of tags.
int matchTag(const char* text, const char* const* tags, size_t count)
{
    const char first = upper(text[0]);
    const char second = first ? upper(text[1]) : '\0';
    for (size_t k = 0; k < count; ++k) {
        const char* tag = tags[k];
        // Most lines part from a tag at its first two letters.
        if (tag[0] != first)
            continue;
        size_t i = first ? 1 : 0;
        if (first && tag[1]) {
            if (tag[1] != second)
                continue;
            for (i = 2; tag[i] && upper(text[i]) == tag[i];)
                ++i;
        }
        if (!tag[i] && !isTagChar(text[i]))
            return static_cast<int>(k);
    }
    return -1;
}

// The quick pass: one read of the file's start, whose lines are parsed in
// place up to the one with its last '=' (no later line can hold a value;
// in a measurement the header's last line, before the curve), then every
// further byte looked over for '='. False when the result may differ from
// the reader loop's: a '=' beyond the first read, a read error.
bool readHeadInPlace(int fd, const char* const* tags, size_t count, const TagValue& onValue)
{
    char buffer[HeadSize];
    ssize_t got = readSome(fd, buffer, sizeof buffer);
    if (got < 0)
        return false;
    // A short read has met the end of the file.
    const bool whole = static_cast<size_t>(got) < sizeof buffer;
    char* end = buffer + got;
    // The first two letters of the tags, to pass over the other lines at
    // once; a tag of one letter lets any second byte through.
    uint32_t firsts = 0, seconds = 0;
    for (size_t k = 0; k < count; ++k) {
        firsts |= letterBit(tags[k][0]);
        seconds |= tags[k][0] && tags[k][1] ? letterBit(tags[k][1]) : ~0u;
    }
    const char* lastEquals = static_cast<const char*>(memrchr(buffer, '=', static_cast<size_t>(got)));
    for (char* p = buffer; lastEquals && p <= lastEquals;) {
        char* lineEnd = static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!lineEnd && !whole)
            return false;
        // A carriage return before the line end ends the value as well.
        *(lineEnd ? lineEnd : end) = '\0';
        // Comments and empty lines begin with none of the tags.
        char* text = skipBlanks(p);
        const bool maybe = (letterBit(text[0]) & firsts) && (!text[0] || (letterBit(text[1]) & seconds));
        int k = maybe ? matchTag(text, tags, count) : -1;
        if (k >= 0) {
            TagLine line = readSeparator(text + std::strlen(tags[k]), tags[k]);
            if (holdsValue(line))
                onValue(k, line.value);
        }
        p = lineEnd ? lineEnd + 1 : end;
    }
    if (whole)
        return true;
    do {
        got = readSome(fd, buffer, sizeof buffer);
        if (got > 0 && std::memchr(buffer, '=', static_cast<size_t>(got)))
            return false;
    } while (got == static_cast<ssize_t>(sizeof buffer));
    return got >= 0;
}

}  // namespace

bool readTagFile(const char* fileName, const char* const* tags, size_t count, const std::function<void()>& begin,
                 const TagValue& onValue)
{
    int fd = ::open(fileName, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    begin();
    if (readHeadInPlace(fd, tags, count, onValue)) {
        ::close(fd);
        return true;
    }
    begin();
    FILE* file = lseek(fd, 0, SEEK_SET) == 0 ? fdopen(fd, "r") : nullptr;
    if (!file) {
        ::close(fd);
        return true;
    }
    readTagValues(file, [&](const char* tag, const char* value) {
        int k = matchTag(tag, tags, count);
        if (k >= 0)
            onValue(k, value);
    });
    std::fclose(file);
    return true;
}
