/*
 * Shows the raw rows of a run in a list and saves them on request. The rows are plain texts with
 * tabs between the fields; ColumnDelegate splits them while painting and spreads them over equal
 * columns. goToSave asks for date, time and comment in a dialog, passes them to the subclass's
 * write, and turns its result code into a notice.
 */
#include "debugquintor/dataview.h"

#include "debugquintor/dialoginfosave.h"
#include "screenkit/infobar.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

namespace {

constexpr int TextMargin = 3;
// The tables are written a little smaller than the screens' texts.
constexpr double NarrowScale = 0.75;

// Draws a row's tab-separated fields in even columns across the list's
// width, so that every column of the widest table stays on the screen.
class ColumnDelegate : public QStyledItemDelegate {
public:
    ColumnDelegate(QObject* parent, int columns) : QStyledItemDelegate(parent), columns(columns) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStringList fields = item.text.split(QLatin1Char('\t'));
        // With the text emptied, the style draws only the background and the selection; the fields
        // are painted over that below.
        item.text.clear();
        const QWidget* view = item.widget;
        view->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        const QRect area = item.rect.adjusted(TextMargin, 0, -TextMargin, 0);
        // Whole-number division, so columns must not be 0. A row 480 pixels wide leaves 474
        // between the margins; 5 columns get 94 each, and 4 pixels stay unused at the right.
        const int width = area.width() / columns;
        // The view uses the same painter for its other rows, so font and pen are put back
        // afterwards.
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
        // Fields beyond the column count are not drawn, and a row with fewer fields leaves its
        // last cells empty.
        for (int k = 0; k < fields.size() && k < columns; ++k) {
            const QRect cell(area.left() + k * width, area.top(), width - TextMargin, area.height());
            // trimmed() removes the blank that headerText puts after each tab, so titles and
            // values start at the same edge.
            const QString text = item.fontMetrics.elidedText(fields[k].trimmed(), Qt::ElideRight, cell.width());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        painter->restore();
    }

private:
    int columns;
};

}  // namespace

DebugDataView::DebugDataView(QWidget* parent, const QString& name, const QString& title, bool flatSave,
                             int columns)
    : ServiceTool(parent, name, title)
{
    dataList = new QListWidget(this);
    // A view does not take ownership of its delegate; the parent given here makes the list delete
    // it.
    dataList->setItemDelegate(new ColumnDelegate(dataList, columns));
    dataList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont narrow = dataList->font();
    narrow.setPointSizeF(narrow.pointSizeF() * NarrowScale);
    dataList->setFont(narrow);
    saveButton = newButton(QStringLiteral("Save"));
    saveButton->setFlat(flatSave);
    exitButton = newButton(QStringLiteral("Exit"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addWidget(dataList);
    layout->addLayout(spacedRow({saveButton, nullptr, exitButton}));

    connect(saveButton, &QPushButton::clicked, this, &DebugDataView::goToSave);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString DebugDataView::headerText(const QStringList& titles) { return titles.join(QStringLiteral("\t ")); }

void DebugDataView::goToSave()
{
    // The dialog has this view as parent, but is deleted when the function ends, so repeated saves
    // do not pile up dialogs.
    std::unique_ptr<DialogInfoSave> info(new DialogInfoSave(this, initialComment));
    if (info->exec() != QDialog::Accepted)
        return;
    // write takes changeable buffers, so it gets copies. The copies take 256 bytes each, so the
    // dialog's arrays must be at least that long.
    char date[256], time[256], comment[256];
    std::memcpy(date, info->date, sizeof date);
    std::memcpy(time, info->time, sizeof time);
    std::memcpy(comment, info->comment, sizeof comment);
    switch (write(date, time, comment)) {
    case 0:
        screenkit::showNotice(this, QMessageBox::Information, tr("Misura Salvata."));
        break;
    case -3:
        screenkit::showNotice(this, QMessageBox::Information, tr("Misura"), tr("Nome della misura già presente."));
        break;
    // Takes the writers' -4 and any other code not named above.
    default:
        screenkit::showNotice(this, QMessageBox::Information, tr("Misura non salvata."),
                              tr("Cartella dei dati di debug non accessibile."));
        break;
    }
}
