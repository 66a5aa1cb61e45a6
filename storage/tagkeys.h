#pragma once
#include "storage/atomicfile.h"
#include "storage/tagfile.h"

#include <cstdio>
#include <string>
#include <type_traits>

// The tags of a record type R, each once: how the reader stores its value
// into the record and how the writer writes it. A table of them, in the
// order written, serves both.
template <typename R>
struct TagKey {
    const char* tag;  // as written
    void (*read)(R* record, const char* value);
    int (*write)(FILE* stream, const char* tag, const R& record);  // null: read from older files only
};

template <typename M>
struct MemberOf;
template <typename R, typename V>
struct MemberOf<V R::*> {
    using Record = R;
    using Value = V;
};

template <auto Field>
using RecordOf = typename MemberOf<decltype(Field)>::Record;

// A field read and written as it is: a text ("~" for none), a whole number,
// or a real one with Precision decimals (0: as fwriteTagFloat); a text
// held in an array is written only.
template <auto Field>
void readTagValue(RecordOf<Field>* record, const char* value)
{
    using Value = typename MemberOf<decltype(Field)>::Value;
    if constexpr (std::is_same_v<Value, char*>)
        record->*Field = allocData(record->*Field, value);
    else if constexpr (std::is_same_v<Value, int>)
        record->*Field = tagInt(value);
    else {
        static_assert(std::is_same_v<Value, float>, "a text, an int or a float");
        record->*Field = tagFloat(value);
    }
}

template <auto Field, int Precision>
int writeTagValue(FILE* stream, const char* tag, const RecordOf<Field>& record)
{
    using Value = typename MemberOf<decltype(Field)>::Value;
    if constexpr (std::is_same_v<Value, char*> || std::is_array_v<Value>)
        return fwriteTagStr(stream, tag, record.*Field);
    else if constexpr (std::is_same_v<Value, int>)
        return fwriteTagInt(stream, tag, record.*Field);
    else
        return fwriteTagFloatPrecision(stream, tag, record.*Field, Precision);
}

template <auto Field, int Precision = 0>
constexpr TagKey<RecordOf<Field>> tagKey(const char* tag)
{
    return {tag, readTagValue<Field>, writeTagValue<Field, Precision>};
}

// Stores value by the key of tag; false when no key has that tag.
template <typename R, size_t N>
bool readTagKey(R* record, const TagKey<R> (&keys)[N], const char* tag, const char* value)
{
    for (const TagKey<R>& key : keys)
        if (isTag(tag, key.tag)) {
            key.read(record, value);
            return true;
        }
    return false;
}

// Writes every key that has a writer, in order, each tag after prefix; the
// characters written.
template <typename R, size_t N>
int writeTagKeys(AtomicFile& out, const R& record, const TagKey<R> (&keys)[N], const char* prefix = "")
{
    int total = 0;
    for (const TagKey<R>& key : keys)
        if (key.write)
            total += out.add(key.write(out.stream(), (std::string(prefix) + key.tag).c_str(), record));
    return total;
}
