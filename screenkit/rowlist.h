#pragma once
#include <QComboBox>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class QFont;
class QListWidget;

// Long lists without measuring every row: each row takes the height of one
// and the width of the widest, so a row wider than the list still scrolls
// into view. The widest is found from the characters' advances, and only the
// rows that can be the widest are laid out; when more rows than that come
// near it, the width is a bound a few pixels above it.
namespace screenkit {

// Lays list out so; its rows may then change in any way.
void useUniformRows(QListWidget* list);
// The few of texts, shown in font, among which the widest lies.
QStringList widestCandidates(const QStringList& texts, const QFont& font);
// Appends rows in one step, after sorting them by character codes.
void addSortedRows(QListWidget* list, QStringList rows);

// A combo box of many entries whose size hints are those of QComboBox,
// taken from its widest entries alone.
class LongCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LongCombo(QWidget* parent);
    // Appends the entries, each a text with its data, in one step.
    void addEntries(const std::vector<std::pair<QString, QVariant>>& entries);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize hintOf(QSize (QComboBox::*hint)() const, QSize* cached) const;

    mutable QSize hint;
    mutable QSize minimumHint;
    // A combo of the widest entries alone, made again when the entries change.
    mutable std::unique_ptr<QComboBox> probe;
    bool shownOnce = false;
};

}  // namespace screenkit
