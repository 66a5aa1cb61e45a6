/*
 * Stores I-V measurements as text files, one per measurement, in a directory chosen by kind, and
 * reads them back. A file is a header of tagged lines followed by 512 curve lines, and one key
 * table drives both the writing and the reading of most header values. Lists and short summaries
 * take another way: they pick a few tags through readTagFile and convert no curve values.
 * Functions that take a kind see to entering its directory, while addMeasuresNode and
 * getHeaderMeasures rely on their caller for that.
 */
#include "storage/measures.h"
#include "storage/version.h"

#include "storage/atomicfile.h"
#include "storage/dirdata.h"
#include "storage/listdir.h"
#include "storage/tagkeys.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr size_t NameSize = 256;
// Files of the older format hold half a curve.
constexpr int OldFormatPoints = 256;

const char* measureDir(_meaType type) { return type == MEA_STRING ? DIR_MEASTRING : DIR_MEAPANEL; }

bool enterMeasures(WorkDir& work, _meaType type) { return work.enter(measureDir(type)); }

FILE* openBare(const char* fileName)
{
    return isBareName(fileName) ? std::fopen(fileName, "r") : nullptr;
}

// Enters the kind's directory and opens fileName there: 0, -2 when the
// directory cannot be entered, -1 when the file cannot be opened.
int openMeasure(WorkDir& work, _meaType type, const char* fileName, FILE** file)
{
    if (!enterMeasures(work, type))
        return -2;
    *file = openBare(fileName);
    return *file ? 0 : -1;
}

// "%d.%d.%d": the numbers present, in order.
void readVersion(_mea_version* version, const char* value)
{
    // Parts without a number keep their value: "2.5" sets major to 2 and minor to 5, then the end
    // of the text stops the loop and patch stays as it was.
    int* parts[] = {&version->major, &version->minor, &version->patch};
    const char* p = value;
    for (int k = 0; k < 3; ++k) {
        char* end = nullptr;
        long number = std::strtol(p, &end, 10);
        if (end == p)
            return;
        *parts[k] = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
        if (k < 2 && *end != '.')
            return;
        p = end + 1;
    }
}

void readVersionTag(_measure* rec, const char* value) { readVersion(&rec->version, value); }

// The record's own version is not used: a measurement that is read and saved again carries
// SoftwareVersion.
int writeVersionTag(FILE* f, const char* tag, const _measure&) { return fwriteTagStr(f, tag, SoftwareVersion); }

// The header's tags after "fsn", in the order written; the reference
// model's rated data follow, each tag after "r".
const TagKey<_measure> MeasureKeys[] = {
    {"version", readVersionTag, writeVersionTag},
    tagKey<&_measure::mdata>("mdata"),    tagKey<&_measure::mtime>("mtime"),
    tagKey<&_measure::mnpan>("mnpan"),    tagKey<&_measure::misc>("misc"),
    tagKey<&_measure::mvoc>("mvoc"),      tagKey<&_measure::mimpp>("mimpp"),
    tagKey<&_measure::mvmpp>("mvmpp"),    tagKey<&_measure::mtemp>("mtemp"),
    tagKey<&_measure::mprobe>("mprobe"),  tagKey<&_measure::mirr>("mirr"),
    tagKey<&_measure::mcomp>("mcomp"),    tagKey<&_measure::mpmax>("mpmax"),
    tagKey<&_measure::mdpmax>("mdpmax"),  tagKey<&_measure::spmax>("spmax"),
    tagKey<&_measure::svoc>("svoc"),      tagKey<&_measure::svmpp>("svmpp"),
    tagKey<&_measure::simpp>("simpp"),    tagKey<&_measure::sisc>("sisc"),
    tagKey<&_measure::mtest>("mtest"),    tagKey<&_measure::mdegy>("mdegy"),
    tagKey<&_measure::mdegp>("mdegp"),    tagKey<&_measure::rrimb>("rrimb"),
    tagKey<&_measure::mcom>("mcom"),      tagKey<&_measure::mrstest>("mrstest"),
    tagKey<&_measure::mrs>("mrs"),        tagKey<&_measure::mrsi1>("mrsi1"),
    tagKey<&_measure::mrsi2>("mrsi2"),    tagKey<&_measure::rname>("rname"),
    tagKey<&_measure::rbname>("rbname"),
};

// The table must be tried first because some of its own tags begin with R: RNAME is matched there,
// and only an R tag it does not know loses its first letter and goes to the reference model. The
// tag has to be in upper case, as readTagLines gives it.
bool readMeasureTag(_measure* rec, const char* tag, const char* value)
{
    return readTagKey(rec, MeasureKeys, tag, value) ||
           (tag[0] == 'R' && readPanelFeatureTag(&rec->refFeature, tag + 1, value));
}

// The curve lines: every line that is neither a tag line nor inside a note
// is one point, a (0, 0) point after the first repeating the one before.
int readCurve(FILE* file, _ramp_iv* curve)
{
    int n = 0;
    bool inNote = false;
    readLines(file, [&](char* line) {
        if (inNote) {
            inNote = line[std::strspn(line, " \t\n\r\v\f")] != '<';
            return true;
        }
        if (line[0] == '<') {
            inNote = true;
            return true;
        }
        if (std::strchr(line, '='))
            return true;
        // Each buffer holds 19 characters and the terminator. A missing column stays empty and
        // counts as 0, so an empty line acts as a (0, 0) point.
        char current[20] = "";
        char voltage[20] = "";
        std::sscanf(line, "%19s %19s", current, voltage);
        float i = tagFloat(current);
        float v = tagFloat(voltage);
        // After (0, 40) and (1, 39), a (0, 0) line is stored as (1, 39). As the very first point
        // it has nothing to repeat and stays zero.
        if (i == 0.0f && v == 0.0f && n > 0) {
            i = curve->i[n - 1];
            v = curve->v[n - 1];
        }
        curve->i[n] = i;
        curve->v[n] = v;
        // Stopping at RAMP_POINTS keeps n inside both arrays, however many lines follow.
        return ++n < RAMP_POINTS;
    });
    return n;
}

// All 512 points are written, used or not. Four decimals also decide what comes back: (0.00004,
// 0.00003) is written as two zeros, which readCurve turns into a copy of the point before.
void writeCurve(AtomicFile& out, const _ramp_iv& curve, int* total)
{
    for (int k = 0; k < RAMP_POINTS; ++k)
        *total += out.add(std::fprintf(out.stream(), "%.4f\t%.4f\n", static_cast<double>(curve.i[k]),
                                       static_cast<double>(curve.v[k])));
}

// The buffer is zeroed first and at most size - 1 characters are copied, so the text is always
// terminated: "roof" in 4 bytes becomes "roo". A "~" leaves it empty, and a null buffer is passed
// over, so a caller can leave out texts it does not want.
void copyCut(char* buffer, int size, const char* value)
{
    if (!buffer || size <= 0)
        return;
    std::memset(buffer, 0, static_cast<size_t>(size));
    if (std::strcmp(value, "~") != 0)
        std::strncpy(buffer, value, static_cast<size_t>(size - 1));
}

}  // namespace

// Only letters, digits and dashes survive, in lower case: "01/Feb" and "9:05" give "01feb-905".
// Different inputs can therefore meet in one name, as times "1:12" and "11:2" do. The name buffer
// is overwritten even when the result is null.
char* newFileNameMeasures(const char* date, const char* time, char* name, _meaType type)
{
    if (!date || !time || !name)
        return nullptr;
    char text[NameSize];
    std::snprintf(text, sizeof text, "%s-%s", date, time);
    char* out = name;
    for (const char* p = text; *p; ++p) {
        char c = clower(*p);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-')
            *out++ = c;
    }
    *out = '\0';
    WorkDir work;
    if (!enterMeasures(work, type) || existFile(name) != 0)
        return nullptr;
    return name;
}

int saveMeasuresData(const _measure* rec, _meaType type, unsigned int sn)
{
    if (!rec || !rec->mdata || !rec->mtime)
        return -4;
    char name[NameSize];
    // This step enters the directory too, so a directory that cannot be entered normally shows up
    // here as -3; -2 is left for a failure of the second entry below.
    if (!newFileNameMeasures(rec->mdata, rec->mtime, name, type))
        return -3;
    WorkDir work;
    if (!enterMeasures(work, type))
        return -2;
    AtomicFile out(name);
    FILE* f = out.stream();
    if (!f)
        return -1;

    // The serial number comes as an argument and has no field in the record, so it is written
    // outside the key table, and readMeasureData passes over it.
    int total = out.add(fwriteTagUnsigned(f, "fsn", sn));
    total += writeTagKeys(out, *rec, MeasureKeys);
    total += writePanelFeature(out, "r", rec->refFeature);
    writeCurve(out, rec->curve, &total);
    return out.commit() ? total : -1;
}

// Makes two passes over the file: tags first, then, after a rewind, the curve. The record is
// zeroed without releasing its texts, so a used one must go through freeMeasureData before it is
// passed in again. The zeroing comes before the open, so the record holds null texts after a
// failed open.
int readMeasureData(const char* fileName, _measure* rec, _meaType type)
{
    if (!rec)
        return -1;
    std::memset(static_cast<void*>(rec), 0, sizeof *rec);
    WorkDir work;
    FILE* file = nullptr;
    if (int failed = openMeasure(work, type, fileName, &file))
        return failed;

    readTagLines(file, [rec](const TagLine& line) {
        if (line.separator == TagSeparator::Note)
            return ReadStep::SkipNote;
        if (line.separator == TagSeparator::Equals && *line.value && *line.tag)
            readMeasureTag(rec, line.tag, line.value);
        return ReadStep::Next;
    });
    std::rewind(file);
    int points = readCurve(file, &rec->curve);
    std::fclose(file);

    // Exactly 256 points mark an older file: points 255 to 511 then take the values of point 254
    // and 512 is returned. A full curve of 512 points is left as read and gives 511.
    if (points > OldFormatPoints)
        return points - 1;
    // The older half curves: the rest takes the values of point 254.
    for (int k = points > 0 ? points - 1 : 0; k < RAMP_POINTS; ++k) {
        rec->curve.i[k] = rec->curve.i[OldFormatPoints - 2];
        rec->curve.v[k] = rec->curve.v[OldFormatPoints - 2];
    }
    return RAMP_POINTS;
}

void freeMeasureData(_measure* rec)
{
    if (!rec)
        return;
    for (char** text : {&rec->mdata, &rec->mtime, &rec->mcom, &rec->rname, &rec->rbname}) {
        std::free(*text);
        *text = nullptr;
    }
}

int getHeaderMeasures(const char* fileName, _listMeasures* node)
{
    // The tags must be in upper case for readTagFile to match them, and their order must be that
    // of the fields below, since a value arrives with the index of its tag only.
    static const char* const Tags[] = {"MDATA", "MTIME", "MNPAN", "MCOM", "MCOMP", "MTEST"};
    constexpr size_t Count = sizeof Tags / sizeof Tags[0];
    char** fields[Count] = {&node->mdata, &node->mtime, &node->mnpan, &node->mcom, &node->mcomp, &node->mtest};
    // The values read, taken into node once the file is read.
    char* values[Count] = {};
    bool seen[Count] = {};
    // Can run twice for one file: readTagFile starts again when its quick pass gives up, and the
    // values gathered so far have to be released and forgotten.
    auto begin = [&] {
        for (size_t k = 0; k < Count; ++k) {
            values[k] = allocData(values[k], "~");
            seen[k] = false;
        }
    };
    auto onValue = [&](int k, const char* value) {
        values[k] = allocData(values[k], value);
        seen[k] = true;
    };
    if (!isBareName(fileName) || !readTagFile(fileName, Tags, begin, onValue))
        return 1;
    // A tag given as "~" was seen and replaces the old text with null, while an absent tag leaves
    // the node's text alone. Absent tags have a null value, so nothing is left to free.
    for (size_t k = 0; k < Count; ++k)
        if (seen[k]) {
            std::free(*fields[k]);
            *fields[k] = values[k];
        }
    return 0;
}

// When memory runs out the list comes back unchanged. The result of the header read is not looked
// at: a file that cannot be opened still gets a node, holding just its name.
_listMeasures* addMeasuresNode(_listMeasures* next, const char* fileName)
{
    auto* node = static_cast<_listMeasures*>(std::calloc(1, sizeof(_listMeasures)));
    char* name = node ? strdup(fileName) : nullptr;
    if (!name) {
        std::free(node);
        return next;
    }
    node->fileName = name;
    getHeaderMeasures(fileName, node);
    node->next = next;
    return node;
}

// Nodes are prepended, so the list runs against the listing order. Null stands for an empty
// directory as well as for one that could not be entered.
_listMeasures* readListMeasures(QWidget* parent, _meaType type)
{
    _listMeasures* list = nullptr;
    listDataDir(measureDir(type), COUNT_FILES, "Read Measures...", parent,
                [&](const char* name) { list = addMeasuresNode(list, name); });
    return list;
}

_listMeasures* getSingleListMeasures(const char* fileName, _meaType type)
{
    WorkDir work;
    if (!fileName || !enterMeasures(work, type))
        return nullptr;
    return addMeasuresNode(nullptr, fileName);
}

int closeListMeasures(_listMeasures* list)
{
    while (list) {
        _listMeasures* next = list->next;
        for (char* text : {list->mdata, list->mtime, list->mnpan, list->mcom, list->mcomp, list->mtest,
                           list->fileName})
            std::free(text);
        std::free(list);
        list = next;
    }
    return 0;
}

int deleteMeasures(const char* fileName, _meaType type)
{
    WorkDir work;
    if (!enterMeasures(work, type) || !isBareName(fileName))
        return -1;
    return myUnlink(fileName) == 0 ? 0 : -1;
}

int getDataTimeComment(const char* fileName, char* date, int dateSize, char* time, int timeSize, char* comment,
                       int commentSize, _meaType type)
{
    WorkDir work;
    if (!enterMeasures(work, type))
        return -2;
    static const char* const Tags[] = {"MDATA", "MTIME", "MCOM"};
    const struct {
        char* buffer;
        int size;
    } into[] = {{date, dateSize}, {time, timeSize}, {comment, commentSize}};
    // Runs once the file is open, and again if the reading starts over. On -2 or -1 it has not
    // run, so the caller's buffers keep their old content.
    auto clear = [&] {
        for (const auto& text : into)
            copyCut(text.buffer, text.size, "");
    };
    auto onValue = [&](int k, const char* value) { copyCut(into[k].buffer, into[k].size, value); };
    return isBareName(fileName) && readTagFile(fileName, Tags, clear, onValue) ? 0 : -1;
}
