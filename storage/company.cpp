/*
 * Keeps customer records as files of tags and values, one per company, and turns them into C-heap
 * structures and back. CompanyFields ties text tags to members and drives writing, reading and
 * freeing alike, while installation names form a linked list beside it. A record from
 * readCompanyFromFile can go back through updateDataCompany and ends in freeCompany; the list of
 * companies is built apart from lighter nodes and ends in closeListCompany.
 */
#include "storage/company.h"

#include "storage/dirdata.h"
#include "storage/listdir.h"
#include "storage/recordfile.h"

namespace {

// The company's installations, a tag a file name.
constexpr const char* InstallationsTag = "sinst";

// Row order is the order handed to the writer. A new string member needs a row here, or it is
// neither saved, read nor freed.
const TextField<_company> CompanyFields[] = {
    {"surn", &_company::surn},   {"name", &_company::name},     {"nin", &_company::nin},
    {"code", &_company::code},   {"city", &_company::city},     {"zip", &_company::zip},
    {"prov", &_company::prov},   {"street", &_company::street}, {"phone", &_company::phone},
    {"email", &_company::email},
};

const TextField<_listCompany> NodeFields[] = {
    {"surn", &_listCompany::surn},
    {"nin", &_listCompany::nin},
    {"code", &_listCompany::code},
};

void writeCompany(RecordWriter& out, _company* company)
{
    out.fields(*company, CompanyFields);
    out.fileNames(InstallationsTag, company->sinst);
    // Puts the cursor on the head again, as after a read, so the next addItemOnListInstallation
    // through it starts from the whole list.
    company->sinstCursor = company->sinst;
}

}  // namespace

char* newNameFileCompany(const char* surname, char* out) { return newRecordFileName(DIR_COMPANY, surname, out); }

int saveDataCompany(_company* company)
{
    if (!company || !company->surn)
        return -4;
    return saveRecordFile(DIR_COMPANY, company->surn, [company](RecordWriter& out) {
        out.text("version", SoftwareVersion);
        writeCompany(out, company);
    });
}

int updateDataCompany(const char* fileName, _company* company)
{
    if (!company)
        return -4;
    // Built on the first call and kept. A tag written outside CompanyFields has to be added by
    // hand, as InstallationsTag is.
    static const std::vector<const char*> words = recordTags(CompanyFields, {InstallationsTag});
    return rewriteRecordFile(DIR_COMPANY, fileName, words,
                             [company](RecordWriter& out) { writeCompany(out, company); });
}

_company* readCompanyFromFile(const char* fileName)
{
    auto* company = allocRecord<_company>();
    bool read = readRecordFile(DIR_COMPANY, fileName, [company](const char* tag, const char* value) {
        if (!storeTextField(company, CompanyFields, tag, value) && isTag(tag, InstallationsTag))
            company->sinstCursor = addItemOnListInstallation(company->sinstCursor, value);
    });
    // Comes before the return because freeCompany reaches the list through sinst alone.
    company->sinst = company->sinstCursor;
    return read ? company : freeCompany(company);
}

_company* freeCompany(_company* company)
{
    if (!company)
        return nullptr;
    freeTextFields(company, CompanyFields);
    closeListFileInstallation(company->sinst);
    std::free(company);
    return nullptr;
}

_listCompany* readListCompany(QWidget* parent)
{
    _listCompany* head = nullptr;
    listDataDir(DIR_COMPANY, COUNT_FILES, "Read Company...", parent,
                [&head](const char* name) { head = addCompanyNode(head, name); });
    return head;
}

int closeListCompany(_listCompany* head)
{
    return closeList(head, [](_listCompany* node) { freeTextFields(node, NodeFields); });
}

_listFileInstallation* addItemOnListInstallation(_listFileInstallation* head, const char* fileName)
{
    return prependFileName(head, fileName);
}

int closeListFileInstallation(_listFileInstallation* head) { return closeFileNames(head); }

_listCompany* addCompanyNode(_listCompany* head, const char* fileName)
{
    _listCompany* node = prependFileName(head, fileName);
    // The result is dropped: a file that cannot be opened still gets a node in the list.
    getSurnameCodeCompany(fileName, node);
    return node;
}

int getSurnameCodeCompany(const char* fileName, _listCompany* node)
{
    return readListNode(fileName, node, NodeFields, RepeatedTag::FirstWins);
}
