/*
 * Creates, rewrites and reads record files made of tagged lines. Both writing functions enter the
 * data directory through WorkDir, let the caller's callback put its lines into a RecordWriter, and
 * finish with the AtomicFile's commit, so a return before commit leaves the record as it was.
 * Reading hands each tag and value to a callback, either for the whole file or only for its head.
 */
#include "storage/recordfile.h"

#include "platform/paths.h"
#include "storage/dirdata.h"

#include <cstdio>

void RecordWriter::count(int result)
{
    if (file.add(result) > 0)
        written += result;
}

void RecordWriter::text(const char* tag, const char* value) { count(fwriteTagStr(file.stream(), tag, value)); }

void RecordWriter::raw(const char* line, size_t length)
{
    // A short write counts as -1, so a partial length never enters the total.
    count(std::fwrite(line, 1, length, file.stream()) == length ? static_cast<int>(length) : -1);
}

char* newRecordFileName(const char* dir, const char* key, char* out)
{
    if (!key || !*key)
        return nullptr;
    char name[256];
    // Keys that agree in their first 255 bytes give the same name, so the second is refused while
    // the first one's file exists.
    std::snprintf(name, sizeof name, "%s", key);
    strlower(name);
    int blanks;
    strunderline(name, &blanks);

    WorkDir work;
    if (!work.enter(dir) || existFile(name))
        return nullptr;
    std::strcpy(out, name);
    return out;
}

int saveRecordFile(const char* dir, const char* key, const RecordLines& lines)
{
    char name[256] = {};
    if (!newRecordFileName(dir, key, name))
        return -3;
    // The name check came back to the saved directory, so dir is entered again. Declared before
    // the AtomicFile, this outlives it, and the bare name stays valid until the file is closed.
    WorkDir work;
    if (!work.enter(dir))
        return -2;
    AtomicFile file(name);
    if (!file.stream())
        return -1;
    RecordWriter out(file);
    lines(out);
    return file.commit() ? out.total() : -1;
}

namespace {

bool mentionsAny(const char* line, const std::vector<const char*>& words)
{
    for (const char* word : words)
        if (std::strstr(line, word))
            return true;
    return false;
}

// Appends the lines of old that mention none of the words, lower-cased;
// false on a read error.
bool copyOtherLines(FILE* old, const std::vector<const char*>& words, RecordWriter& out)
{
    char* line = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, old)) >= 0) {
        strlower(line);
        // The word may stand anywhere, in the value too: the word "id" also drops "city=madrid".
        if (!mentionsAny(line, words))
            out.raw(line, static_cast<size_t>(length));
    }
    std::free(line);
    // getline gives -1 at the end of the file and on an error alike; only ferror tells them apart.
    return !std::ferror(old);
}

}  // namespace

int rewriteRecordFile(const char* dir, const char* fileName, const std::vector<const char*>& words,
                      const RecordLines& lines)
{
    WorkDir work;
    if (!work.enter(dir))
        return -3;
    // Opened before the AtomicFile, so a missing record ends here with nothing created.
    FILE* old = openRecordFile(fileName);
    if (!old)
        return -2;
    AtomicFile file(fileName);
    if (!file.stream()) {
        std::fclose(old);
        return -1;
    }
    RecordWriter out(file);
    lines(out);
    bool copied = copyOtherLines(old, words, out);
    std::fclose(old);
    if (!copied)
        return -2;
    return file.commit() ? 0 : -1;
}

FILE* openRecordFile(const char* fileName)
{
    return isBareName(fileName) ? std::fopen(fileName, "r") : nullptr;
}

bool readRecordFile(const char* dir, const char* fileName,
                    const std::function<void(const char* tag, const char* value)>& onValue)
{
    // Read whole by its path: a list reads many, each in a few calls.
    if (!dir || !isBareName(fileName))
        return false;
    std::string path = platform::rootedPath(std::string(dir));
    path.append(1, '/').append(fileName);
    std::string text;
    if (!readWholeFile(path.c_str(), &text))
        return false;
    readTagValues(text, onValue);
    return true;
}

int readRecordHead(std::string& text, const std::function<bool(const char* tag, const char* value)>& take)
{
    int taken = 0;
    int withoutEquals = 0;
    readTagLines(text, [&](const TagLine& line) {
        if (line.separator != TagSeparator::Equals)
            ++withoutEquals;
        else if (*line.tag && *line.value && take(line.tag, line.value))
            ++taken;
        return taken < 3 && withoutEquals < 2 ? ReadStep::Next : ReadStep::Stop;
    });
    return withoutEquals;
}
