#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class AtomicFile;
class QWidget;

// Cell technology of a model; the file holds the number.
enum PanelType : int {
    CELL_UNKNOWN = 0,
    CELL_MONOCRYSTALLINE = 1,
    CELL_POLYCRYSTALLINE = 2,
    CELL_THIN_FILM = 3,
    CELL_AMORPHOUS = 4,
    CELL_MICROMORPH = 5,
};

// The rated data of one module model.
struct _panelFeature {
    float pmax;
    float impp;
    float vmpp;
    float isc;
    float voc;
    int type;
    float noct;
    float kisc;
    float kvoc;
    float kpmax;
    float tollp;
    float tollm;
};
static_assert(sizeof(_panelFeature) == 48, "the rated data keep their layout");

// One catalogue model; the holder releases the four texts.
struct _panel {
    char* brandName;
    char* brandDir;
    char* name;
    char* modelFile;
    _panelFeature feature;
};

// Brands of the catalogue; name is null when the brand's "iname" cannot be
// read.
struct _listBrand {
    char* name;
    char* dirName;
    _listBrand* next;
};

// Models of one brand.
struct _listModel {
    char* name;
    char* fileName;
    _listModel* next;
};

// The twelve rated values as tagged lines, each tag behind prefix, in the
// order and precisions of a model file; the characters written (failures
// are counted by out).
int writePanelFeature(AtomicFile& out, const char* prefix, const _panelFeature& f);
// Stores value when tag (upper case) is one of the twelve; false otherwise.
bool readPanelFeatureTag(_panelFeature* f, const char* tag, const char* value);

// Names shown on screen and names stored in the catalogue meet byte for
// byte: every stored byte is one Latin-1 character.
QString panelText(const char* stored);
QByteArray panelBytes(const QString& shown);

// Free names for a new brand directory and a new model file, as heap
// strings, or null.
char* newNameDir(const char* brandName);
char* newNameFile(const char* modelName, float pmax, const char* brandDir);

// 0 or -1.
int createDataDir(const char* brandName, const char* brandDir);
int updateBrand(const char* brandDir, const char* brandName);
// A model is written to its listed file when the brand directory holds
// it, else to its file name in the naming rule's form; nothing is written
// through a symbolic link (brand directory, model file or "iname").
int saveDataPanel(const _panel* p);
// Deletes a brand whole or not at all, whether its name can be read or
// not: it leaves the list under its hidden name first, then its entries go
// at any depth (links as links, "iname" last) and the directory; onEntry
// runs after each of its entries. A brand entry that is a link goes as a
// link. 0, or -1 when it is no brand or was not removed whole: what stays is
// back under its own name.
int deleteBrandDir(const char* brandDir, const std::function<void()>& onEntry = {});
// -2 when a text of p is null, else the result of saveDataPanel.
int saveNewDataPanel(const _panel* p);
void memPanelCpy(_panel* dst, const _panel* src);

int getPanel(_panel* p, const char* brandDir, const char* modelFile);
int getPanelFeature(const char* brandDir, const char* modelFile, _panelFeature* f);
// In the brand directory already entered: the model's display name.
char* getModelName(const char* modelFile);
// In the catalogue directory already entered: the brand's display name.
char* getBrandName(const char* brandDir);

_listBrand* readListBrandPanel(QWidget* parent);
_listModel* readListModelPanel(const char* brandDir);
// The same list, and each model's rated data as getPanelFeature reads it in
// features, in list order: each model file is read once.
_listModel* readListModelPanel(const char* brandDir, std::vector<_panelFeature>* features);
_listBrand* findBrandPanel(_listBrand* list, const char* name);
_listModel* findModelPanel(_listModel* list, const char* name);
int closeListBrandPanel(_listBrand* list);
int closeListModelBrand(_listModel* list);
_listBrand* addBrandNode(_listBrand* next, const char* dirName);
_listModel* addModelNode(_listModel* next, const char* fileName);

// Store the working directory in savedDir and enter the catalogue (and
// subDir of it); the caller changes back to savedDir.
int chDataPanelDir(char* savedDir, unsigned int size);
int chSubDir(char* savedDir, unsigned int size, const char* subDir);
