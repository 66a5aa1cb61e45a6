#pragma once
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

// Tagged text lines: "tag = value", tags written in lower case and read in
// any case, "~" for an absent text.

// A line feed or carriage return inside value is written as a blank.
int fwriteTagStr(FILE* stream, const char* tag, const char* value);
int fwriteTagInt(FILE* stream, const char* tag, int value);
int fwriteTagUnsigned(FILE* stream, const char* tag, unsigned int value);
int fwriteTagFloatPrecision(FILE* stream, const char* tag, float value, int precision);
int fwriteTagFloat(FILE* stream, const char* tag, float value);

// Stores a read text value: "~" releases old and gives null, anything else
// is copied into old resized to fit (old may be null).
char* allocData(char* old, const char* value);

void strupper(char* s);
void strlower(char* s);
char* strunderline(char* s, int* blanks);
char cupper(char c);
char clower(char c);
float myround(float x, int n);

// Conversions of a read value: the leading number, 0 when there is none,
// held within the target type.
int tagInt(const char* value);
unsigned int tagUnsigned(const char* value);
float tagFloat(const char* value);

// What follows the tag of a line, after blanks.
enum class TagSeparator { None, Equals, Note };

struct TagLine {
    const char* tag;  // upper case; empty when the line's tag can match nothing
    TagSeparator separator;
    const char* value;  // after '=' and its blanks up to the line end; may be empty
};

enum class ReadStep {
    Next,      // go on with the next line
    Stop,      // end the reading
    SkipNote,  // skip the lines up to and including the next one that begins with '<'
};

// Every line of stream, without its line end, whatever its length, until
// onLine returns false; onLine may change the line in place.
void readLines(FILE* stream, const std::function<bool(char* line)>& onLine);

// The whole of the file at path, read in one open and as few reads as its
// size needs; false when it cannot be opened. A read error ends the text
// there, as it ends a stream's lines. openFlags are added to the open's
// (O_NOFOLLOW: a link is not opened).
bool readWholeFile(const char* path, std::string* text, int openFlags = 0);

// Every line of text as readLines gives those of a stream holding it,
// parted in place.
void readLines(std::string& text, const std::function<bool(char* line)>& onLine);

// A tag as the reader gives it (upper case) against one as written; inline,
// as the readers try it against every tag of a record.
inline bool isTag(const char* read, const char* written)
{
    for (; *written; ++read, ++written)
        if (*read != (*written >= 'a' && *written <= 'z' ? *written - 'a' + 'A' : *written))
            return false;
    return *read == '\0';
}

// The reader loop: every line that is neither empty nor a comment reaches
// onLine. Whole lines are read, whatever their length.
void readTagLines(FILE* stream, const std::function<ReadStep(const TagLine&)>& onLine);
void readTagLines(std::string& text, const std::function<ReadStep(const TagLine&)>& onLine);

// The standard loop: only "tag = value" lines with a non-empty value reach
// onValue.
void readTagValues(FILE* stream, const std::function<void(const char* tag, const char* value)>& onValue);
void readTagValues(std::string& text, const std::function<void(const char* tag, const char* value)>& onValue);

using TagValue = std::function<void(int tag, const char* value)>;

// The values of a few tags (upper case) of the file fileName as the standard
// loop reads them, quick for files whose last '=' stands early (a
// measurement's header before its curve): begin(), then onValue(k, value)
// for each value of tags[k] in file order. One read of the file's start is
// parsed in place up to the line of its last '=', and the rest of the file
// only looked over for '='; when one is found there (or a read fails),
// begin() is called again and the whole file read with the standard loop.
// False, without begin(), when the file cannot be opened.
bool readTagFile(const char* fileName, const char* const* tags, size_t count, const std::function<void()>& begin,
                 const TagValue& onValue);
template <size_t N>
bool readTagFile(const char* fileName, const char* const (&tags)[N], const std::function<void()>& begin,
                 const TagValue& onValue)
{
    return readTagFile(fileName, tags, N, begin, onValue);
}
