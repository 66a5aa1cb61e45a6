/*
 * Stores installations as files of tags and values, with text fields and two linked lists naming
 * the measurement files of modules and strings. Saving derives the file name from the id, updating
 * rewrites a file named by the caller, and both share writeInstallation. Reading fills the record
 * through two cursors that then become the list heads. Two lighter paths do without the full
 * record: getIdStringPower fills the caller's buffers from one file, and readListInstallation
 * builds nodes for a list.
 */
#include "storage/installation.h"

#include "storage/dirdata.h"
#include "storage/listdir.h"
#include "storage/recordfile.h"

namespace {

// The installation's measurements of modules and of strings, a tag a file
// name.
constexpr const char* PanelMeasuresTag = "pmea";
constexpr const char* StringMeasuresTag = "smea";

const TextField<_installation> InstallationFields[] = {
    {"id", &_installation::id},         {"city", &_installation::city},   {"zip", &_installation::zip},
    {"prov", &_installation::prov},     {"street", &_installation::street},
    {"nstri", &_installation::nstri},   {"npowe", &_installation::npowe},
};

const TextField<_listInstallation> NodeFields[] = {
    {"id", &_listInstallation::id},
    {"nstri", &_listInstallation::nstri},
    {"npowe", &_listInstallation::npowe},
};

// The record is not const because both cursors are set back to their list heads after writing.
void writeInstallation(RecordWriter& out, _installation* installation)
{
    out.fields(*installation, InstallationFields);
    out.fileNames(PanelMeasuresTag, installation->pmea);
    out.fileNames(StringMeasuresTag, installation->smea);
    installation->pmeaCursor = installation->pmea;
    installation->smeaCursor = installation->smea;
}

}  // namespace

char* newNameFileInstallation(const char* id, char* out) { return newRecordFileName(DIR_INSTALLATION, id, out); }

int saveDataInstallation(_installation* installation)
{
    // The id is required because the file name is made from it; updateDataInstallation is given
    // the name and does not check the id.
    if (!installation || !installation->id)
        return -4;
    return saveRecordFile(DIR_INSTALLATION, installation->id, [installation](RecordWriter& out) {
        out.text("version", SoftwareVersion);
        writeInstallation(out, installation);
    });
}

int updateDataInstallation(const char* fileName, _installation* installation)
{
    if (!installation)
        return -4;
    static const std::vector<const char*> words = recordTags(InstallationFields, {PanelMeasuresTag, StringMeasuresTag});
    return rewriteRecordFile(DIR_INSTALLATION, fileName, words,
                             [installation](RecordWriter& out) { writeInstallation(out, installation); });
}

_installation* readInstallationFromFile(const char* fileName)
{
    // The cursors are used before anything here sets them, so allocRecord has to hand out null
    // pointers. With two pmea values, the first call gets null as head and the second gets the
    // node returned by the first.
    auto* installation = allocRecord<_installation>();
    bool read = readRecordFile(DIR_INSTALLATION, fileName, [installation](const char* tag, const char* value) {
        if (storeTextField(installation, InstallationFields, tag, value))
            return;
        if (isTag(tag, PanelMeasuresTag))
            installation->pmeaCursor = addItemOnListFileMeaPanel(installation->pmeaCursor, value);
        else if (isTag(tag, StringMeasuresTag))
            installation->smeaCursor = addItemOnListFileMeaString(installation->smeaCursor, value);
    });
    installation->pmea = installation->pmeaCursor;
    installation->smea = installation->smeaCursor;
    return read ? installation : freeInstallation(installation);
}

_installation* freeInstallation(_installation* installation)
{
    if (!installation)
        return nullptr;
    // Strings and lists go first, as they are reached through the record. The cursors are left
    // alone: they point into the same lists, and closing them too would free nodes twice.
    freeTextFields(installation, InstallationFields);
    closeListFileMeaPanel(installation->pmea);
    closeListFileMeaString(installation->smea);
    std::free(installation);
    return nullptr;
}

// Each buffer must be non-null and hold IdStringPowerSize bytes; a longer value is cut to fit with
// its terminator. Once the file is open the result is 0, even when no tag matches.
int getIdStringPower(const char* fileName, char* id, char* nstri, char* npowe)
{
    const struct {
        const char* tag;
        char* buffer;
    } values[] = {{"ID", id}, {"NSTRI", nstri}, {"NPOWE", npowe}};
    // Emptied before the first return, so the caller finds empty strings after a failure too.
    for (const auto& v : values)
        v.buffer[0] = '\0';
    WorkDir work;
    if (!work.enter(DIR_INSTALLATION))
        return -2;
    FILE* file = openRecordFile(fileName);
    if (!file)
        return -1;
    // The match is case-sensitive, so it relies on readTagValues passing tags in upper case. A
    // value of "~" is stored as an empty string, and a repeated tag overwrites: NSTRI with 5, then
    // 8, leaves 8.
    readTagValues(file, [&values](const char* tag, const char* value) {
        for (const auto& v : values)
            if (std::strcmp(tag, v.tag) == 0)
                std::snprintf(v.buffer, IdStringPowerSize, "%s", std::strcmp(value, "~") == 0 ? "" : value);
    });
    std::fclose(file);
    return 0;
}

_listInstallation* readListInstallation(QWidget* parent)
{
    _listInstallation* head = nullptr;
    listDataDir(DIR_INSTALLATION, COUNT_FILES, "Read Installation...", parent,
                [&head](const char* name) { head = addInstallationNode(head, name); });
    return head;
}

int closeListInstallation(_listInstallation* head)
{
    return closeList(head, [](_listInstallation* node) { freeTextFields(node, NodeFields); });
}

_listFileMeaPanel* addItemOnListFileMeaPanel(_listFileMeaPanel* head, const char* fileName)
{
    return prependFileName(head, fileName);
}

_listFileMeaString* addItemOnListFileMeaString(_listFileMeaString* head, const char* fileName)
{
    return prependFileName(head, fileName);
}

int closeListFileMeaPanel(_listFileMeaPanel* head) { return closeFileNames(head); }

int closeListFileMeaString(_listFileMeaString* head) { return closeFileNames(head); }

_listInstallation* addInstallationNode(_listInstallation* head, const char* fileName)
{
    _listInstallation* node = prependFileName(head, fileName);
    getIdNstringNpowerInstallation(fileName, node);
    return node;
}

int getIdNstringNpowerInstallation(const char* fileName, _listInstallation* node)
{
    // Asks for the last value of a repeated tag, in line with getIdStringPower; the company list
    // asks for the first.
    return readListNode(fileName, node, NodeFields, RepeatedTag::LastWins);
}
