/*
 * Provides the common frame of two kinds of screen: a chooser, whose combo entries carry record
 * pointers beside a detail list, and a list, whose rows lead to file names by their text. A
 * chooser is wired by buildChooser, filled through fillCombo and read through currentRecord, with
 * refill wrapping a reload so that the selection runs once at its end. In a list, fillRows puts a
 * header in row 0 and currentFile relies on it being there.
 */
#include "archive/recordscreens.h"

#include "archive/archivekit.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "screenkit/rowlist.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

RecordChooser::RecordChooser(QWidget* parent, const QString& objectName, const QString& title)
    : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(objectName);
    infoBar = new InfoBar(this);
    infoBar->setTitle(title);
    combo = new screenkit::LongCombo(this);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    detailList = new QListWidget(this);
    detailList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    exitButton = archive::newExitButton(this, tr("Exit"));
}

RecordChooser::~RecordChooser() { delete infoBar; }

// Call this once per chooser, since it installs the layout and makes the connections. The
// callbacks are copied into the connections and the key table, so what they capture must outlive
// those.
void RecordChooser::buildChooser(const QString& comboCaption, QPushButton* action,
                                 const std::function<void()>& onAction, const std::function<void()>& onSelect)
{
    actionButton = action;
    auto* comboRow = new QHBoxLayout;
    comboRow->addWidget(new QLabel(comboCaption, this));
    comboRow->addWidget(combo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(action);
    buttons->addWidget(exitButton);
    // Exit, made first, comes after the action drawn left of it.
    setTabOrder(action, exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(comboRow);
    layout->addStretch();
    layout->addWidget(archive::newSunkenLine(this));
    layout->addWidget(detailList);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(action, &QPushButton::clicked, this, onAction);
    // This fires for every index change, also to -1 when the combo is cleared, so onSelect must
    // cope with a null currentRecord.
    connect(combo, &QComboBox::currentIndexChanged, this, onSelect);
    keys.onReturn = {{action, onAction}, {combo, onSelect}, {exitButton, [this] { reject(); }}};
    keys.focusOrder = {{combo, {exitButton}, {exitButton}}, {nullptr, {combo}, {combo}}};
}

// The entries store bare addresses and own nothing: the records must stay alive until the combo is
// filled again or no longer read. The vector is taken by value, so sorting leaves the caller's
// order alone.
void RecordChooser::fillCombo(std::vector<std::pair<QString, void*>> entries)
{
    combo->clear();
    // A stable sort keeps records with equal labels in the order they came in. Labels compare by
    // character code, so "Z" comes before "a".
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<QString, QVariant>> items;
    items.reserve(entries.size());
    for (const auto& [label, record] : entries)
        items.emplace_back(label, QVariant::fromValue(reinterpret_cast<quintptr>(record)));
    combo->addEntries(items);
    // If the combo already stands at 0 this emits no signal, which is one reason why refill calls
    // select itself.
    if (!entries.empty())
        combo->setCurrentIndex(0);
}

void* RecordChooser::currentRecord() const
{
    if (combo->currentIndex() < 0)
        return nullptr;
    // The type is lost on the way, so the caller must cast back to the same pointer type it gave
    // to fillCombo.
    return reinterpret_cast<void*>(combo->currentData().value<quintptr>());
}

void RecordChooser::refill(const std::function<void()>& fill, const std::function<void()>& select)
{
    // Clearing and filling would otherwise run onSelect on a half-filled combo. The earlier
    // blocking state is kept and put back, so a call made while signals are already blocked does
    // not unblock them.
    const bool comboBlocked = combo->blockSignals(true);
    const bool detailsBlocked = detailList->blockSignals(true);
    fill();
    select();
    combo->blockSignals(comboBlocked);
    detailList->blockSignals(detailsBlocked);
}

// onOpen is only stored here and runs on a later click or key, so it may capture a derived object
// still under construction.
RecordList::RecordList(QWidget* parent, const QString& objectName, const QString& title,
                       const std::function<void()>& onOpen)
    : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(objectName);
    infoBar = new InfoBar(this);
    infoBar->setTitle(title);
    itemList = new QListWidget(this);
    itemList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    screenkit::useUniformRows(itemList);
    openButton = archive::newIconButton(this, tr("Apri"), ":/icon/view-doc.png");
    exitButton = archive::newExitButton(this, tr("Exit"));
    archive::layoutListScreen(this, infoBar, itemList, openButton, exitButton);
    connect(openButton, &QPushButton::clicked, this, onOpen);
    keys.onReturn = {{exitButton, [this] { reject(); }}, {openButton, onOpen}};
    keys.focusOrder = {{exitButton, {itemList}, {itemList}},
                       {itemList, {exitButton}, {exitButton}},
                       {openButton, {itemList}, {itemList}}};
}

RecordList::~RecordList() { delete infoBar; }

void fillSortedRows(QListWidget* list, QMap<QString, QString>* fileMap,
                    const std::vector<std::pair<QString, QString>>& rows)
{
    fileMap->clear();
    list->clear();
    QStringList texts;
    for (const auto& [text, file] : rows) {
        // The row text is the key, so it must reach the list unchanged for currentFile to find it.
        // Rows with equal text share one entry, which holds the last file.
        fileMap->insert(text, file);
        texts.append(text);
    }
    screenkit::addSortedRows(list, texts);
}

// anyRecord must be true whenever rows is not empty, because currentFile takes row 0 for the
// header. The header goes in after the sorted rows, which keeps it out of both the sorting and the
// map.
void RecordList::fillRows(const std::vector<std::pair<QString, QString>>& rows, bool anyRecord,
                          const QString& header)
{
    fillSortedRows(itemList, &fileMap, rows);
    if (anyRecord)
        itemList->insertItem(0, header);
    if (!anyRecord)
        openButton->setEnabled(false);
}

QString RecordList::currentFile() const
{
    const QListWidgetItem* item = itemList->currentItem();
    // With three records the header is row 0 and the records are rows 1 to 3. No selection, the
    // header and a text absent from the map all give an empty name, which callers must test for.
    if (!item || itemList->row(item) == 0)
        return {};
    return fileMap.value(item->text());
}
