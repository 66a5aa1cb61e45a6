#include "storage/measures.h"
#include "storage/version.h"

#include "storage/atomicfile.h"
#include "storage/dirdata.h"
#include "storage/listdir.h"
#include "storage/tagfile.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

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

bool readMeasureTag(_measure* rec, const char* tag, const char* value)
{
    const std::pair<const char*, char**> texts[] = {{"MDATA", &rec->mdata},
                                                    {"MTIME", &rec->mtime},
                                                    {"MCOM", &rec->mcom},
                                                    {"RNAME", &rec->rname},
                                                    {"RBNAME", &rec->rbname}};
    const std::pair<const char*, int*> integers[] = {{"MNPAN", &rec->mnpan}, {"MPROBE", &rec->mprobe},
                                                     {"MCOMP", &rec->mcomp}, {"MTEST", &rec->mtest},
                                                     {"RRIMB", &rec->rrimb}, {"MRSTEST", &rec->mrstest}};
    const std::pair<const char*, float*> reals[] = {
        {"MISC", &rec->misc},   {"MVOC", &rec->mvoc},     {"MIMPP", &rec->mimpp}, {"MVMPP", &rec->mvmpp},
        {"MPMAX", &rec->mpmax}, {"SISC", &rec->sisc},     {"SVOC", &rec->svoc},   {"SIMPP", &rec->simpp},
        {"SVMPP", &rec->svmpp}, {"SPMAX", &rec->spmax},   {"MDPMAX", &rec->mdpmax}, {"MTEMP", &rec->mtemp},
        {"MIRR", &rec->mirr},   {"MDEGY", &rec->mdegy},   {"MDEGP", &rec->mdegp}, {"MRS", &rec->mrs},
        {"MRSI1", &rec->mrsi1}, {"MRSI2", &rec->mrsi2}};
    if (std::strcmp(tag, "VERSION") == 0) {
        readVersion(&rec->version, value);
        return true;
    }
    for (const auto& [name, field] : texts) {
        if (std::strcmp(tag, name) == 0) {
            *field = allocData(*field, value);
            return true;
        }
    }
    for (const auto& [name, field] : integers) {
        if (std::strcmp(tag, name) == 0) {
            *field = tagInt(value);
            return true;
        }
    }
    for (const auto& [name, field] : reals) {
        if (std::strcmp(tag, name) == 0) {
            *field = tagFloat(value);
            return true;
        }
    }
    return tag[0] == 'R' && readPanelFeatureTag(&rec->refFeature, tag + 1, value);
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
        char current[20] = "";
        char voltage[20] = "";
        std::sscanf(line, "%19s %19s", current, voltage);
        float i = tagFloat(current);
        float v = tagFloat(voltage);
        if (i == 0.0f && v == 0.0f && n > 0) {
            i = curve->i[n - 1];
            v = curve->v[n - 1];
        }
        curve->i[n] = i;
        curve->v[n] = v;
        return ++n < RAMP_POINTS;
    });
    return n;
}

void writeCurve(AtomicFile& out, const _ramp_iv& curve, int* total)
{
    for (int k = 0; k < RAMP_POINTS; ++k)
        *total += out.add(std::fprintf(out.stream(), "%.4f\t%.4f\n", static_cast<double>(curve.i[k]),
                                       static_cast<double>(curve.v[k])));
}

void copyCut(char* buffer, int size, const char* value)
{
    if (!buffer || size <= 0)
        return;
    std::memset(buffer, 0, static_cast<size_t>(size));
    if (std::strcmp(value, "~") != 0)
        std::strncpy(buffer, value, static_cast<size_t>(size - 1));
}

}  // namespace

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
    if (!newFileNameMeasures(rec->mdata, rec->mtime, name, type))
        return -3;
    WorkDir work;
    if (!enterMeasures(work, type))
        return -2;
    AtomicFile out(name);
    FILE* f = out.stream();
    if (!f)
        return -1;

    int total = out.add(fwriteTagUnsigned(f, "fsn", sn));
    total += out.add(fwriteTagStr(f, "version", SoftwareVersion));
    total += out.add(fwriteTagStr(f, "mdata", rec->mdata));
    total += out.add(fwriteTagStr(f, "mtime", rec->mtime));
    total += out.add(fwriteTagInt(f, "mnpan", rec->mnpan));
    for (auto [tag, value] : {std::pair{"misc", rec->misc}, {"mvoc", rec->mvoc}, {"mimpp", rec->mimpp},
                              {"mvmpp", rec->mvmpp}, {"mtemp", rec->mtemp}})
        total += out.add(fwriteTagFloat(f, tag, value));
    total += out.add(fwriteTagInt(f, "mprobe", rec->mprobe));
    total += out.add(fwriteTagFloat(f, "mirr", rec->mirr));
    total += out.add(fwriteTagInt(f, "mcomp", rec->mcomp));
    for (auto [tag, value] : {std::pair{"mpmax", rec->mpmax}, {"mdpmax", rec->mdpmax}, {"spmax", rec->spmax},
                              {"svoc", rec->svoc}, {"svmpp", rec->svmpp}, {"simpp", rec->simpp},
                              {"sisc", rec->sisc}})
        total += out.add(fwriteTagFloat(f, tag, value));
    total += out.add(fwriteTagInt(f, "mtest", rec->mtest));
    total += out.add(fwriteTagFloat(f, "mdegy", rec->mdegy));
    total += out.add(fwriteTagFloat(f, "mdegp", rec->mdegp));
    total += out.add(fwriteTagInt(f, "rrimb", rec->rrimb));
    total += out.add(fwriteTagStr(f, "mcom", rec->mcom));
    total += out.add(fwriteTagInt(f, "mrstest", rec->mrstest));
    for (auto [tag, value] : {std::pair{"mrs", rec->mrs}, {"mrsi1", rec->mrsi1}, {"mrsi2", rec->mrsi2}})
        total += out.add(fwriteTagFloat(f, tag, value));
    total += out.add(fwriteTagStr(f, "rname", rec->rname));
    total += out.add(fwriteTagStr(f, "rbname", rec->rbname));
    total += writePanelFeature(out, "r", rec->refFeature);
    writeCurve(out, rec->curve, &total);
    return out.commit() ? total : -1;
}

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
    static const char* const Tags[] = {"MDATA", "MTIME", "MNPAN", "MCOM", "MCOMP", "MTEST"};
    constexpr size_t Count = sizeof Tags / sizeof Tags[0];
    char** fields[Count] = {&node->mdata, &node->mtime, &node->mnpan, &node->mcom, &node->mcomp, &node->mtest};
    // The values read, taken into node once the file is read.
    char* values[Count] = {};
    bool seen[Count] = {};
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
    for (size_t k = 0; k < Count; ++k)
        if (seen[k]) {
            std::free(*fields[k]);
            *fields[k] = values[k];
        }
    return 0;
}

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
    auto clear = [&] {
        for (const auto& text : into)
            copyCut(text.buffer, text.size, "");
    };
    auto onValue = [&](int k, const char* value) { copyCut(into[k].buffer, into[k].size, value); };
    return isBareName(fileName) && readTagFile(fileName, Tags, clear, onValue) ? 0 : -1;
}
