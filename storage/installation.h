#pragma once

class QWidget;

// The installation files of "/meridodata/datainstallation": one plant per
// file, named from the identifier. Records, nodes and their strings live on
// the C heap (calloc, malloc, free).

// Measurement file names held by an installation: module measurements in
// "/meridodata/datameapanel", string measurements in "/meridodata/datameastring".
struct _listFileMeaPanel {
    char* fileName;
    _listFileMeaPanel* next;
};

struct _listFileMeaString {
    char* fileName;
    _listFileMeaString* next;
};

struct _installation {
    char* id;
    char* city;
    char* zip;
    char* prov;
    char* street;
    char* nstri;
    char* npowe;
    _listFileMeaPanel* pmeaCursor;
    _listFileMeaPanel* pmea;
    _listFileMeaString* smeaCursor;
    _listFileMeaString* smea;
};

// One installation of the list, with the file it was read from.
struct _listInstallation {
    char* id;
    char* nstri;
    char* npowe;
    char* fileName;
    _listInstallation* next;
};

// Characters written, or -4 no record or identifier, -3 name taken or
// directory missing, -2 directory not entered, -1 file not created or not
// wholly written.
int saveDataInstallation(_installation* installation);
// 0 rewritten, -4 no record, -3 directory not entered, -2 old file not
// opened, -1 new content not written (the old file stays).
int updateDataInstallation(const char* fileName, _installation* installation);
// Null when the directory cannot be entered or the file cannot be opened.
_installation* readInstallationFromFile(const char* fileName);
// Always null.
_installation* freeInstallation(_installation* installation);

// The identifier, number of strings and nominal power of one file into
// buffers of IdStringPowerSize bytes, empty when absent: 0 read, -2
// directory not entered, -1 file not opened.
constexpr int IdStringPowerSize = 256;
int getIdStringPower(const char* fileName, char* id, char* nstri, char* npowe);

_listInstallation* readListInstallation(QWidget* parent);
int closeListInstallation(_listInstallation* head);

_listFileMeaPanel* addItemOnListFileMeaPanel(_listFileMeaPanel* head, const char* fileName);
_listFileMeaString* addItemOnListFileMeaString(_listFileMeaString* head, const char* fileName);
int closeListFileMeaPanel(_listFileMeaPanel* head);
int closeListFileMeaString(_listFileMeaString* head);

char* newNameFileInstallation(const char* id, char* out);
// A node for a file of the current directory.
_listInstallation* addInstallationNode(_listInstallation* head, const char* fileName);
// 1 when the file cannot be opened, else the lines without '=' read.
int getIdNstringNpowerInstallation(const char* fileName, _listInstallation* node);
