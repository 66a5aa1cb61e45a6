#include "storage/catalogue.h"
#include "storage/version.h"

#include "platform/paths.h"
#include "storage/atomicfile.h"
#include "storage/dirdata.h"
#include "storage/listdir.h"
#include "storage/tagkeys.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t MaxNameLength = 255;
constexpr const char* BrandNameFile = "iname";
constexpr const char* NoModelName = "-----";

using IsFree = std::function<bool(const std::string& candidate)>;

// A copy of text into old (reused or released); null for a null text.
char* copyText(char* old, const char* text)
{
    // Equal pointers mean a field copied onto itself, or two nulls. Apart from that case text must
    // not point into old, since realloc may move or release that block.
    if (old == text)
        return old;
    if (!text) {
        std::free(old);
        return nullptr;
    }
    size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::realloc(old, size));
    // A failed realloc leaves the old block allocated. It is released here because callers
    // overwrite their pointer with the result, which would lose it.
    if (!copy) {
        std::free(old);
        return nullptr;
    }
    std::memcpy(copy, text, size);
    return copy;
}

void replaceText(char** field, char* text)
{
    // The field takes over text, which must therefore be a heap string of its own and not the
    // value just released.
    std::free(*field);
    *field = text;
}

// A display name as naming starts from it: lower case, blanks and
// punctuation as '_'.
std::string namingText(const char* name, int* blanks)
{
    std::string text(name, strnlen(name, MaxNameLength));
    strlower(text.data());
    strunderline(text.data(), blanks);
    return text;
}

// The text up to its k-th underscore; the whole text when it has fewer.
std::string wordPrefix(const std::string& text, int k)
{
    // With "a_b_c", k = 2 finds the underscores at 1 and 3 and returns "a_b"; k = 3 finds no third
    // underscore and returns the whole text.
    size_t from = 0;
    size_t end = std::string::npos;
    for (int n = 0; n < k; ++n) {
        end = text.find('_', from);
        if (end == std::string::npos)
            return text;
        from = end + 1;
    }
    return text.substr(0, end);
}

std::string numbered(const std::string& text, int number, size_t cut)
{
    std::string candidate = text + "_" + std::to_string(number);
    // "sun" with number 7 gives "sun_7". The cut comes last, so the result never has more than cut
    // characters, number included.
    return candidate.substr(0, cut);
}

// Tries candidate into *found; an empty candidate is never taken.
bool take(const std::string& candidate, const IsFree& isFree, std::string* found)
{
    if (candidate.empty() || !isFree(candidate))
        return false;
    *found = candidate;
    return true;
}

// The blanks + 1 word prefixes of text, shortest first; a prefix of
// longCut characters or more is first replaced by a numbered form.
bool tryPrefixes(const std::string& text, int blanks, size_t longCut, const IsFree& isFree, std::string* found)
{
    // "red_sun_60" with blanks = 2 is tried as "red", "red_sun" and "red_sun_60", and the first
    // free one wins.
    for (int k = 1; k <= blanks + 1; ++k) {
        std::string candidate = wordPrefix(text, k);
        // A longCut of 0 switches this length rule off, as newNameFile does.
        if (longCut && candidate.size() >= longCut)
            candidate = numbered(text, std::rand() % static_cast<int>(candidate.size() + 1), 63);
        if (take(candidate, isFree, found))
            return true;
    }
    return false;
}

bool tryNumbered(const std::string& text, size_t cut, const IsFree& isFree, std::string* found)
{
    // Ten draws from 0 to 99, which may repeat. When none is free the search ends, and newNameDir
    // and newNameFile return null.
    for (int tries = 0; tries < 10; ++tries)
        if (take(numbered(text, std::rand() % 100, cut), isFree, found))
            return true;
    return false;
}

// "iname" of the current directory.
int writeBrandName(const char* brandName)
{
    // The file goes into whatever directory is current, so the brand directory must have been
    // entered before.
    AtomicFile out(BrandNameFile);
    if (!out.stream())
        return -1;
    out.add(std::fprintf(out.stream(), "%s\n", brandName));
    return out.commit() ? 0 : -1;
}

// Whether the current directory's entry name is of kind itself, a symbolic
// link being no directory and no file.
bool isOwn(const char* name, mode_t kind)
{
    struct stat st;
    return lstat(name, &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// A file to be replaced: missing, or a regular file and no link.
bool isOwnOrMissing(const char* name)
{
    struct stat st;
    // Only ENOENT counts as missing. When lstat fails for another reason, nothing is known about
    // the entry and the write is refused.
    return lstat(name, &st) != 0 ? errno == ENOENT : S_ISREG(st.st_mode);
}

// Nothing is read or written through a link out of the catalogue: the brand
// directory must be a directory of its own.
bool enterBrand(WorkDir& work, const char* brandDir)
{
    return work.enter(DIR_PANEL) && isBareName(brandDir) && isOwn(brandDir, S_IFDIR) && work.enterSub(brandDir);
}

// A hidden name of the current directory for brand directory dir that
// nothing holds: its temporary name, cleared of what a cut left, or a
// numbered one where a leftover stays; empty when none is free.
std::string freeHiddenName(const std::string& dir)
{
    for (int n = 0; n < 100; ++n) {
        std::string hidden = temporaryName(n == 0 ? dir : std::to_string(n) + "_" + dir);
        removeTemporaryDir(hidden.c_str());
        struct stat st;
        if (lstat(hidden.c_str(), &st) != 0 && errno == ENOENT)
            return hidden;
    }
    return {};
}

// The file a model is written to: the listed file itself when the brand
// holds it, else the naming rule's form of its name; empty when the one
// or the other is a link or something other than a file.
std::string modelFileToWrite(const char* modelFile)
{
    struct stat st;
    // An entry that exists under the listed name but is no regular file ends the search with an
    // empty result; the naming rule's form is tried only when there is no such entry.
    if (isBareName(modelFile) && lstat(modelFile, &st) == 0)
        return S_ISREG(st.st_mode) ? modelFile : std::string();
    std::string fileName(modelFile, strnlen(modelFile, MaxNameLength));
    strunderline(fileName.data(), nullptr);
    strlower(fileName.data());
    if (!isBareName(fileName.c_str()) || !isOwnOrMissing(fileName.c_str()))
        return {};
    return fileName;
}

bool sameName(const char* nodeName, const char* name) { return nodeName && std::strcmp(nodeName, name) == 0; }

template <typename Node>
Node* findNamed(Node* list, const char* name)
{
    // Nodes without a name are passed over, and among equal names the first in the list is
    // returned. A null name finds nothing.
    for (Node* node = list; node && name; node = node->next)
        if (sameName(node->name, name))
            return node;
    return nullptr;
}

template <typename Node>
int closeList(Node* list, char* Node::*fileName)
{
    while (list) {
        Node* next = list->next;
        std::free(list->name);
        // The member pointer picks dirName or fileName, so that one loop releases both kinds of
        // list.
        std::free(list->*fileName);
        std::free(list);
        list = next;
    }
    return 0;
}

// The rated data's tags, in the order written.
const TagKey<_panelFeature> FeatureKeys[] = {
    tagKey<&_panelFeature::pmax, 2>("pmax"),   tagKey<&_panelFeature::noct, 2>("noct"),
    tagKey<&_panelFeature::impp, 2>("impp"),   tagKey<&_panelFeature::vmpp, 2>("vmpp"),
    tagKey<&_panelFeature::isc, 2>("isc"),     tagKey<&_panelFeature::voc, 2>("voc"),
    tagKey<&_panelFeature::type>("type"),      tagKey<&_panelFeature::kisc, 4>("kisc"),
    tagKey<&_panelFeature::kvoc, 4>("kvoc"),   tagKey<&_panelFeature::kpmax, 4>("kpmax"),
    tagKey<&_panelFeature::tollp, 2>("tollp"), tagKey<&_panelFeature::tollm, 2>("tollm"),
};

}  // namespace

QString panelText(const char* stored) { return QString::fromLatin1(stored); }

QByteArray panelBytes(const QString& shown) { return shown.toLatin1(); }

int writePanelFeature(AtomicFile& out, const char* prefix, const _panelFeature& f)
{
    return writeTagKeys(out, f, FeatureKeys, prefix);
}

bool readPanelFeatureTag(_panelFeature* f, const char* tag, const char* value)
{
    return readTagKey(f, FeatureKeys, tag, value);
}

char* newNameDir(const char* brandName)
{
    if (!brandName)
        return nullptr;
    int blanks = 0;
    std::string text = namingText(brandName, &blanks);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // The name is only looked up, not reserved. createDataDir therefore checks again that nothing
    // has that name before it makes the brand.
    IsFree isFree = [](const std::string& candidate) { return existDir(DIR_PANEL, candidate.c_str()) == 0; };
    std::string found;
    if (tryPrefixes(text, blanks, 254, isFree, &found) || tryNumbered(text, 63, isFree, &found))
        return strdup(found.c_str());
    return nullptr;
}

char* newNameFile(const char* modelName, float pmax, const char* brandDir)
{
    if (!modelName || !brandDir)
        return nullptr;
    int blanks = 0;
    std::string text = namingText(modelName, &blanks);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    WorkDir work;
    // The brand has to be entered first, because isFree below tests names in the current
    // directory.
    if (!enterBrand(work, brandDir))
        return nullptr;
    IsFree isFree = [](const std::string& candidate) { return existFile(candidate.c_str()) == 0; };
    std::string found;
    if (tryPrefixes(text, blanks, 0, isFree, &found))
        return strdup(found.c_str());

    char withPower[MaxNameLength + 1];
    // "Red Sun" with pmax 250.4 becomes "Red Sun 250". The first round found the shorter prefixes
    // taken, so this round mainly adds the form that ends in the power.
    std::snprintf(withPower, sizeof withPower, "%s %.0f", modelName, static_cast<double>(pmax));
    text = namingText(withPower, &blanks);
    if (tryPrefixes(text, blanks, 0, isFree, &found) || tryNumbered(text, 254, isFree, &found))
        return strdup(found.c_str());
    return nullptr;
}

int createDataDir(const char* brandName, const char* brandDir)
{
    if (!brandName || !brandDir)
        return -1;
    std::string dir(brandDir);
    strlower(dir.data());
    WorkDir work;
    struct stat st;
    if (!work.enter(DIR_PANEL) || !isBareName(dir.c_str()) || lstat(dir.c_str(), &st) == 0)
        return -1;
    // A brand appears whole or not at all: made with its name under a
    // hidden name, then renamed.
    std::string hidden = freeHiddenName(dir);
    if (hidden.empty() || mkdir(hidden.c_str(), 0777) != 0)
        return -1;
    bool named = false;
    {
        WorkDir inBrand;
        named = inBrand.enterSub(hidden.c_str()) && writeBrandName(brandName) == 0;
    }
    if (named && std::rename(hidden.c_str(), dir.c_str()) == 0)
        return syncDir(".") ? 0 : -1;
    removeTemporaryDir(hidden.c_str());
    return -1;
}

int deleteBrandDir(const char* brandDir, const std::function<void()>& onEntry)
{
    WorkDir work;
    if (!brandDir || !work.enter(DIR_PANEL) || !isBareName(brandDir))
        return -1;
    // A link goes as a link.
    if (isOwn(brandDir, S_IFLNK))
        return unlink(brandDir) == 0 && syncDir(".") ? 0 : -1;
    if (!isOwn(brandDir, S_IFDIR))
        return -1;
    // Once the hidden name lasts, a cut leaves nothing listed; the start-up
    // removes the rest.
    std::string hidden = freeHiddenName(brandDir);
    if (hidden.empty() || std::rename(brandDir, hidden.c_str()) != 0)
        return -1;
    bool hiddenLasts = syncDir(".");
    if (removeTree(hidden.c_str(), BrandNameFile, onEntry))
        return hiddenLasts && syncDir(".") ? 0 : -1;
    // What cannot be removed stays a brand, under its name and listed.
    std::rename(hidden.c_str(), brandDir);
    syncDir(".");
    return -1;
}

int updateBrand(const char* brandDir, const char* brandName)
{
    WorkDir work;
    if (!brandName || !enterBrand(work, brandDir) || !isOwnOrMissing(BrandNameFile))
        return -1;
    return writeBrandName(brandName);
}

int saveDataPanel(const _panel* p)
{
    if (!p || !p->brandName || !p->brandDir || !p->name || !p->modelFile)
        return -1;
    WorkDir work;
    if (!enterBrand(work, p->brandDir))
        return -1;
    std::string fileName = modelFileToWrite(p->modelFile);
    if (fileName.empty())
        return -1;

    AtomicFile out(fileName.c_str());
    FILE* file = out.stream();
    if (!file)
        return -1;
    out.add(fwriteTagStr(file, "version", SoftwareVersion));
    out.add(fwriteTagStr(file, "name", p->name));
    writePanelFeature(out, "", p->feature);
    return out.commit() ? 0 : -1;
}

int saveNewDataPanel(const _panel* p)
{
    if (!p || !p->brandName || !p->brandDir || !p->name || !p->modelFile)
        return -2;
    // The result is not used: it is also -1 when the brand already exists, which is no obstacle
    // here. If the directory could not be made, saveDataPanel fails in its turn.
    createDataDir(p->brandName, p->brandDir);
    return saveDataPanel(p);
}

void memPanelCpy(_panel* dst, const _panel* src)
{
    if (!dst || !src || dst == src)
        return;
    // The old texts of dst are reallocated or released, so each must be null or a heap string; a
    // fresh _panel has to be zeroed before the call.
    dst->brandName = copyText(dst->brandName, src->brandName);
    dst->brandDir = copyText(dst->brandDir, src->brandDir);
    dst->name = copyText(dst->name, src->name);
    dst->modelFile = copyText(dst->modelFile, src->modelFile);
    dst->feature = src->feature;
}

int getPanel(_panel* p, const char* brandDir, const char* modelFile)
{
    if (!p || !brandDir || !modelFile)
        return -1;
    // Both names are stored before anything is looked up. After a failure p is therefore partly
    // changed, and its texts are still the holder's to release.
    p->brandDir = copyText(p->brandDir, brandDir);
    p->modelFile = copyText(p->modelFile, modelFile);
    p->feature = _panelFeature{};
    WorkDir work;
    if (!work.enter(DIR_PANEL))
        return -1;
    // getBrandName opens "iname" relative to the catalogue, so it must run before enterSub;
    // getModelName below needs the brand directory and must run after it.
    replaceText(&p->brandName, getBrandName(brandDir));
    if (!p->brandName || !work.enterSub(brandDir))
        return -1;
    replaceText(&p->name, getModelName(modelFile));
    if (!p->name)
        return -1;
    return getPanelFeature(brandDir, modelFile, &p->feature);
}

namespace {

// The display name (name not null) and the rated data (f not null) of the
// model file at path, from one read of it, as getModelName and
// getPanelFeature read them; the name stays as it is when the file cannot be
// opened (false).
bool readModelFile(const char* path, char** name, _panelFeature* f)
{
    std::string text;
    if (!readWholeFile(path, &text, O_NOFOLLOW))
        return false;
    bool nameDone = !name;
    bool featureDone = !f;
    int recognised = 0;
    readTagLines(text, [&](const TagLine& line) {
        if (line.separator != TagSeparator::Equals) {
            if (!nameDone)
                *name = strdup(NoModelName);
            return ReadStep::Stop;
        }
        if (!nameDone && std::strcmp(line.tag, "NAME") == 0) {
            *name = allocData(nullptr, line.value);
            nameDone = true;
        }
        if (!featureDone && readPanelFeatureTag(f, line.tag, line.value) && ++recognised >= 13)
            featureDone = true;
        return nameDone && featureDone ? ReadStep::Stop : ReadStep::Next;
    });
    return true;
}

}  // namespace

int getPanelFeature(const char* brandDir, const char* modelFile, _panelFeature* f)
{
    if (!f)
        return 0;
    *f = _panelFeature{};
    // Read by its path: a search reads every model, each in a few calls.
    if (!isBareName(brandDir) || !isBareName(modelFile))
        return 0;
    const std::string brand = platform::rootedPath(std::string(DIR_PANEL)) + '/' + brandDir;
    struct stat st;
    if (lstat(brand.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        readModelFile((brand + '/' + modelFile).c_str(), nullptr, f);
    return 0;
}

char* getModelName(const char* modelFile)
{
    char* name = nullptr;
    if (!isBareName(modelFile) || !readModelFile(modelFile, &name, nullptr))
        return strdup(NoModelName);
    return name;
}

char* getBrandName(const char* brandDir)
{
    // Nothing is read through a linked brand or a linked name file.
    std::string text;
    if (!isBareName(brandDir) || !isOwn(brandDir, S_IFDIR)
        || !readWholeFile((std::string(brandDir) + "/" + BrandNameFile).c_str(), &text, O_NOFOLLOW))
        return nullptr;
    std::string first;
    readLines(text, [&](char* line) {
        first.assign(line, strnlen(line, MaxNameLength));
        return false;
    });
    return strdup(first.c_str());
}

namespace {

// A node in front of next for the entry called entryName, with its display
// name; next alone when memory runs out.
template <typename Node>
Node* addNode(Node* next, const char* entryName, char* Node::*entryField, char* (*readName)(const char*))
{
    auto* node = static_cast<Node*>(std::calloc(1, sizeof(Node)));
    char* entry = node ? strdup(entryName) : nullptr;
    if (!entry) {
        std::free(node);
        return next;
    }
    node->*entryField = entry;
    // readName opens the entry relative to the working directory. It may return null, and the node
    // is then kept without a name, which findNamed and closeList both allow.
    node->name = readName(entryName);
    node->next = next;
    return node;
}

}  // namespace

_listBrand* addBrandNode(_listBrand* next, const char* dirName)
{
    return addNode(next, dirName, &_listBrand::dirName, getBrandName);
}

_listModel* addModelNode(_listModel* next, const char* fileName)
{
    return addNode(next, fileName, &_listModel::fileName, getModelName);
}

namespace {

// addModelNode, with the model's rated data read into feature from the same
// read of its file.
_listModel* addModelNode(_listModel* next, const char* fileName, _panelFeature* feature)
{
    _listModel* node = addNode(next, fileName, &_listModel::fileName, [](const char*) -> char* { return nullptr; });
    if (node != next && !readModelFile(fileName, &node->name, feature))
        node->name = strdup(NoModelName);
    return node;
}

}  // namespace

_listBrand* readListBrandPanel(QWidget* parent)
{
    _listBrand* list = nullptr;
    listDataDir(DIR_PANEL, COUNT_DIRS, "Read Brand...", parent,
                [&](const char* name) { list = addBrandNode(list, name); });
    // A link among the brands is listed by itself, without a name and
    // models, so that it can be deleted.
    WorkDir work;
    if (work.enter(DIR_PANEL))
        walkCurrentDir(COUNT_DIRS, [&](const char* name, bool isDir) {
            if (!isDir && isOwn(name, S_IFLNK))
                list = addBrandNode(list, name);
        });
    return list;
}

_listModel* readListModelPanel(const char* brandDir)
{
    std::vector<_panelFeature> features;
    return readListModelPanel(brandDir, &features);
}

_listModel* readListModelPanel(const char* brandDir, std::vector<_panelFeature>* features)
{
    features->clear();
    WorkDir work;
    if (!enterBrand(work, brandDir))
        return nullptr;
    _listModel* list = nullptr;
    walkCurrentDir(COUNT_FILES, [&](const char* name, bool isFile) {
        if (!isFile || std::strcmp(name, BrandNameFile) == 0)
            return;
        _panelFeature feature{};
        _listModel* node = addModelNode(list, name, &feature);
        if (node == list)
            return;
        list = node;
        features->push_back(feature);
    });
    // The nodes were put in front of each other.
    std::reverse(features->begin(), features->end());
    return list;
}

_listBrand* findBrandPanel(_listBrand* list, const char* name) { return findNamed(list, name); }

_listModel* findModelPanel(_listModel* list, const char* name) { return findNamed(list, name); }

int closeListBrandPanel(_listBrand* list) { return closeList(list, &_listBrand::dirName); }

int closeListModelBrand(_listModel* list) { return closeList(list, &_listModel::fileName); }

namespace {

bool enterCatalogue() { return chdir(platform::rootedPath(std::string(DIR_PANEL)).c_str()) == 0; }

void goBack(const char* savedDir)
{
    if (chdir(savedDir) != 0)
        std::perror("chdir back");
}

}  // namespace

int chDataPanelDir(char* savedDir, unsigned int size)
{
    if (!savedDir || size == 0)
        return -3;
    // A buffer too small for the path makes getcwd fail, and the working directory is then still
    // unchanged.
    if (!getcwd(savedDir, size))
        return -2;
    if (!enterCatalogue()) {
        goBack(savedDir);
        return -1;
    }
    return 0;
}

int chSubDir(char* savedDir, unsigned int size, const char* subDir)
{
    // The codes lie one below those of chDataPanelDir: -4 for arguments, -3 for getcwd, -2 for the
    // catalogue, which leaves -1 for subDir.
    if (!savedDir || size == 0 || !subDir)
        return -4;
    if (!getcwd(savedDir, size))
        return -3;
    if (!enterCatalogue()) {
        goBack(savedDir);
        return -2;
    }
    if (!isBareName(subDir) || chdir(subDir) != 0) {
        // The catalogue has already been entered here, so without this step a failed call would
        // leave the process in another directory.
        goBack(savedDir);
        return -1;
    }
    return 0;
}
