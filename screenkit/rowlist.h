#pragma once
#include <QStringList>

class QListWidget;

// Long lists without measuring every row: each row takes the height of one
// and the width of the widest, so a row wider than the list still scrolls
// into view. The widest is found from the characters' advances, and only the
// rows that can be the widest are laid out; when more rows than that come
// near it, the width is a bound a few pixels above it.
namespace screenkit {

// Lays list out so; its rows may then change in any way.
void useUniformRows(QListWidget* list);
// Appends rows in one step, after sorting them by character codes.
void addSortedRows(QListWidget* list, QStringList rows);

}  // namespace screenkit
