#pragma once
#include "storage/atomicfile.h"
#include "storage/dirdata.h"
#include "storage/tagfile.h"
#include "storage/version.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

// The record files of the archive (companies, installations): one file per
// record in its data directory, text fields and lists of file names as
// tagged lines.

// One text field of a record type R and its tag.
template <typename R>
struct TextField {
    const char* tag;
    char* R::*field;
};

// The tags of a field table, then the list tags.
template <typename R, size_t N>
std::vector<const char*> recordTags(const TextField<R> (&fields)[N], std::initializer_list<const char*> lists)
{
    std::vector<const char*> tags;
    for (const TextField<R>& f : fields)
        tags.push_back(f.tag);
    tags.insert(tags.end(), lists);
    return tags;
}

// The field of a record with the given tag (upper case, as the reader loop
// gives it), or null.
template <typename R, size_t N>
char** findTextField(R* record, const TextField<R> (&fields)[N], const char* tag)
{
    for (const TextField<R>& f : fields)
        if (isTag(tag, f.tag))
            return &(record->*f.field);
    return nullptr;
}

// Stores a read value into the field of its tag; false when no field has
// that tag.
template <typename R, size_t N>
bool storeTextField(R* record, const TextField<R> (&fields)[N], const char* tag, const char* value)
{
    char** field = findTextField(record, fields, tag);
    if (field)
        *field = allocData(*field, value);
    return field != nullptr;
}

template <typename R, size_t N>
void freeTextFields(R* record, const TextField<R> (&fields)[N])
{
    for (const TextField<R>& f : fields) {
        std::free(record->*f.field);
        record->*f.field = nullptr;
    }
}

// Records and list nodes live on the C heap like their strings: zeroed by
// calloc, released with free.
template <typename T>
T* allocRecord()
{
    void* memory = std::calloc(1, sizeof(T));
    if (!memory)
        throw std::bad_alloc();
    return static_cast<T*>(memory);
}

// Lists of file names: nodes with fileName and next, built by prepending.
template <typename Node>
Node* prependFileName(Node* head, const char* fileName)
{
    Node* node = allocRecord<Node>();
    node->fileName = fileName ? strdup(fileName) : nullptr;
    node->next = head;
    return node;
}

// Releases a list: freeFields(node) for its own fields, then fileName and
// the node.
template <typename Node, typename FreeFields>
int closeList(Node* head, FreeFields freeFields)
{
    while (head) {
        Node* next = head->next;
        freeFields(head);
        std::free(head->fileName);
        std::free(head);
        head = next;
    }
    return 0;
}

template <typename Node>
int closeFileNames(Node* head)
{
    return closeList(head, [](Node*) {});
}

// The lines of a record going into an AtomicFile: counts the characters
// written; a failed write makes the file's commit fail.
class RecordWriter {
public:
    explicit RecordWriter(AtomicFile& file) : file(file) {}

    void text(const char* tag, const char* value);
    void raw(const char* line, size_t length);

    template <typename R, size_t N>
    void fields(const R& record, const TextField<R> (&table)[N])
    {
        for (const TextField<R>& f : table)
            text(f.tag, record.*f.field);
    }

    // One line per node, from the head.
    template <typename Node>
    void fileNames(const char* tag, const Node* head)
    {
        for (; head; head = head->next)
            text(tag, head->fileName);
    }

    int total() const { return written; }

private:
    void count(int result);

    AtomicFile& file;
    int written = 0;
};

using RecordLines = std::function<void(RecordWriter&)>;

// The file name made from key: lower-cased, underlined, at most 255 bytes.
// Null when key is null or empty, dir cannot be entered or dir holds a
// regular file of that name; else out (at least 256 bytes) holding it.
char* newRecordFileName(const char* dir, const char* key, char* out);

// Creates the record file named from key in dir with the given lines: the
// number of characters written, -3 no name (see newRecordFileName), -2 dir
// not entered, -1 file not created or not wholly written (nothing stays).
int saveRecordFile(const char* dir, const char* key, const RecordLines& lines);

// Rewrites an existing record file of dir: the given lines, then every old
// line that, lower-cased, mentions none of the words, lower-cased and in its
// old order. The old file is replaced in one step or stays as it was.
// 0 rewritten, -3 dir not entered, -2 old file not opened or not wholly
// read, -1 new file not created or not wholly written.
int rewriteRecordFile(const char* dir, const char* fileName, const std::vector<const char*>& words,
                      const RecordLines& lines);

// Opens a file of the current directory for reading; null also for a name
// that is not a bare name.
FILE* openRecordFile(const char* fileName);

// Reads a whole record file of dir with the standard loop; false when dir
// cannot be entered or the file cannot be opened.
bool readRecordFile(const char* dir, const char* fileName,
                    const std::function<void(const char* tag, const char* value)>& onValue);

// Reads the head of a record file's text for a list node: take(tag, value)
// for each line with a value, returning whether it took the value. Reading
// ends after three values taken or two lines whose tag is not followed by
// '='; gives the number of those lines.
int readRecordHead(std::string& text, const std::function<bool(const char* tag, const char* value)>& take);

// Which line of a repeated tag a list node keeps.
enum class RepeatedTag { FirstWins, LastWins };

// Fills the fields of a list node from the head of a file of the current
// directory (see readRecordHead). 1 when the file cannot be opened (the node
// stays as it was), else the number of lines without '='.
template <typename Node, size_t N>
int readListNode(const char* fileName, Node* node, const TextField<Node> (&fields)[N], RepeatedTag repeated)
{
    std::string text;
    if (!isBareName(fileName) || !readWholeFile(fileName, &text))
        return 1;
    freeTextFields(node, fields);
    return readRecordHead(text, [&](const char* tag, const char* value) {
        char** field = findTextField(node, fields, tag);
        if (!field || (repeated == RepeatedTag::FirstWins && *field))
            return false;
        *field = allocData(*field, value);
        return true;
    });
}
