#include "storage/tagfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr size_t MaxTagLength = 127;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isTagChar(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '#' && c != '=';
}

template <typename Char>
Char* skipBlanks(Char* p)
{
    while (*p && isBlank(*p))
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

char cupper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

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

float tagFloat(const char* value) { return static_cast<float>(std::atof(value)); }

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

void readTagLines(FILE* stream, const std::function<ReadStep(const TagLine&)>& onLine)
{
    bool inNote = false;
    char tag[MaxTagLength + 1];
    readLines(stream, [&](char* text) {
        char* p = skipBlanks(text);
        if (inNote) {
            inNote = *p != '<';
            return true;
        }
        if (*p == '#' || *p == '\0')
            return true;

        const char* tagStart = p;
        while (isTagChar(*p))
            ++p;
        size_t length = static_cast<size_t>(p - tagStart);
        if (length > MaxTagLength)
            length = 0;
        for (size_t k = 0; k < length; ++k)
            tag[k] = cupper(tagStart[k]);
        tag[length] = '\0';

        p = skipBlanks(p);
        TagLine line{tag, TagSeparator::None, ""};
        if (*p == '=') {
            line.separator = TagSeparator::Equals;
            p = skipBlanks(p + 1);
            p[std::strcspn(p, "\r\n")] = '\0';
            line.value = p;
        } else if (*p == '<') {
            line.separator = TagSeparator::Note;
        }

        ReadStep step = onLine(line);
        inNote = step == ReadStep::SkipNote;
        return step != ReadStep::Stop;
    });
}

void readTagValues(FILE* stream, const std::function<void(const char* tag, const char* value)>& onValue)
{
    readTagLines(stream, [&](const TagLine& line) {
        if (line.separator == TagSeparator::Equals && *line.value && *line.tag)
            onValue(line.tag, line.value);
        return ReadStep::Next;
    });
}
