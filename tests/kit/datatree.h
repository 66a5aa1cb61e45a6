#pragma once
#include "tests/kit/testkit.h"

#include <QStringList>

namespace testkit {

// A fresh root with the five data directories made, and the files of one
// data directory as a test reads them.
class DataTree : public FreshRoot {
public:
    DataTree();
    // The regular files of a directory (a system path), hidden ones
    // included, by name.
    QStringList files(const QString& dir) const;
    QStringList dirs(const QString& dir) const;
};

}  // namespace testkit
