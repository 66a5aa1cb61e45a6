/*
 * Saves measurements and opens them in the viewer.
 */
#include "tests/kit/viewerkit.h"

namespace viewerkit {

QString saveRecord(testkit::DataTree& tree, _measure rec, _meaType kind)
{
    const QString dir = kind == MEA_STRING ? QStringLiteral("/meridodata/datameastring")
                                           : QStringLiteral("/meridodata/datameapanel");
    // The new file is found by comparing the directory's listing before and after the save.
    const QStringList before = tree.files(dir);
    const int written = saveMeasuresData(&rec, kind, 7);
    freeMeasureData(&rec);
    if (written <= 0)
        return {};
    for (const QString& name : tree.files(dir))
        if (!before.contains(name))
            return name;
    return {};
}

Viewer::Viewer(const QString& file, _meaType kind)
    : node(getSingleListMeasures(file.toLocal8Bit().constData(), kind)),
      screen(std::make_unique<ViewMeasures>(nullptr, node, kind))
{
}

Viewer::~Viewer()
{
    // The screen was built on node, so it must be gone before the list is closed.
    screen.reset();
    closeListMeasures(node);
}

}  // namespace viewerkit
