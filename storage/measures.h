#pragma once
#include "storage/catalogue.h"
#include "storage/ramp.h"

class QWidget;

// Every value other than MEA_STRING acts as MEA_PANEL.
enum _meaType : int { MEA_PANEL = 0, MEA_STRING = 1 };

struct _mea_version {
    int major;
    int minor;
    int patch;
};

// One stored measurement; the texts are released with freeMeasureData.
struct _measure {
    _mea_version version;
    char* mdata;
    char* mtime;
    int mnpan;
    float misc;
    float mvoc;
    float mimpp;
    float mvmpp;
    float mpmax;
    float sisc;
    float svoc;
    float simpp;
    float svmpp;
    float spmax;
    float mdpmax;
    float mtemp;
    int mprobe;
    float mirr;
    int mcomp;
    char* mcom;
    float mdegy;
    float mdegp;
    int rrimb;
    int mtest;
    int mrstest;
    float mrs;
    float mrsi1;
    float mrsi2;
    char* rname;
    char* rbname;
    _panelFeature refFeature;
    _ramp_iv curve;
};
static_assert(sizeof(void*) != 4 || sizeof(_measure) == 4272, "the measurement record keeps its layout");

// The stored measurements of one kind, header values as texts (null when
// absent); every node owns its texts.
struct _listMeasures {
    char* mdata;
    char* mtime;
    char* mnpan;
    char* mcom;
    char* mcomp;
    char* mtest;
    char* fileName;
    _listMeasures* next;
};

// Characters written; -4 incomplete record, -3 no free name, -2 directory
// not entered, -1 file not written (nothing is then left under the name).
int saveMeasuresData(const _measure* rec, _meaType type, unsigned int sn);
// The file name of a date and time into name (256 bytes), or null when it
// is taken or the directory cannot be entered.
char* newFileNameMeasures(const char* date, const char* time, char* name, _meaType type);
// -2 directory not entered, -1 file not opened, else a count to ignore.
int readMeasureData(const char* fileName, _measure* rec, _meaType type);
void freeMeasureData(_measure* rec);

_listMeasures* readListMeasures(QWidget* parent, _meaType type);
_listMeasures* getSingleListMeasures(const char* fileName, _meaType type);
int closeListMeasures(_listMeasures* list);
int deleteMeasures(const char* fileName, _meaType type);
int getDataTimeComment(const char* fileName, char* date, int dateSize, char* time, int timeSize, char* comment,
                       int commentSize, _meaType type);

// In the directory already entered.
int getHeaderMeasures(const char* fileName, _listMeasures* node);
_listMeasures* addMeasuresNode(_listMeasures* next, const char* fileName);
