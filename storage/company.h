#pragma once

class QWidget;

// The company files of "/meridodata/datacompany": one customer per file,
// named from the surname. Records, nodes and their strings live on the C heap
// (calloc, malloc, free).

// An installation file name held by a company.
struct _listFileInstallation {
    char* fileName;
    _listFileInstallation* next;
};

struct _company {
    char* surn;
    char* name;
    char* nin;
    char* code;
    char* city;
    char* zip;
    char* prov;
    char* street;
    char* phone;
    char* email;
    _listFileInstallation* sinstCursor;
    _listFileInstallation* sinst;
};

// One company of the list, with the file it was read from.
struct _listCompany {
    char* surn;
    char* nin;
    char* code;
    char* fileName;
    _listCompany* next;
};

// Characters written, or -4 no record or surname, -3 name taken or directory
// missing, -2 directory not entered, -1 file not created or not wholly written.
int saveDataCompany(_company* company);
// 0 rewritten, -4 no record, -3 directory not entered, -2 old file not opened,
// -1 new content not written (the old file stays).
int updateDataCompany(const char* fileName, _company* company);
// Null when the directory cannot be entered or the file cannot be opened.
_company* readCompanyFromFile(const char* fileName);
// Always null.
_company* freeCompany(_company* company);

_listCompany* readListCompany(QWidget* parent);
int closeListCompany(_listCompany* head);

_listFileInstallation* addItemOnListInstallation(_listFileInstallation* head, const char* fileName);
int closeListFileInstallation(_listFileInstallation* head);

char* newNameFileCompany(const char* surname, char* out);
// A node for a file of the current directory.
_listCompany* addCompanyNode(_listCompany* head, const char* fileName);
// 1 when the file cannot be opened, else the lines without '=' read.
int getSurnameCodeCompany(const char* fileName, _listCompany* node);
