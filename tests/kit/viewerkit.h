#pragma once
#include "archive/viewmeasures.h"
#include "storage/measures.h"
#include "tests/kit/datatree.h"

#include <QString>
#include <memory>

// Stored measurements and the viewer that shows one again.
namespace viewerkit {

// Saves a measurement (and frees it) and gives its file name; none when
// it was not written.
QString saveRecord(testkit::DataTree& tree, _measure rec, _meaType kind);

// A viewer of the file over a node of its own.
struct Viewer {
    _listMeasures* node;
    std::unique_ptr<ViewMeasures> screen;
    Viewer(const QString& file, _meaType kind);
    ~Viewer();
    ViewMeasures* operator->() const { return screen.get(); }
};

}  // namespace viewerkit
