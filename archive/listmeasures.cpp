/*
 * Shows the stored measurements of one kind and lets the user graph, delete or pick one, depending
 * on the mode. The linked list read at construction is owned by the screen, and the widget holds
 * just the sorted texts made from it. An action first maps the current row back to its node by
 * comparing texts. Deletion rereads the list and rebuilds the rows, which invalidates earlier node
 * pointers.
 */
#include "archive/listmeasures.h"

#include "archive/archivekit.h"
#include "archive/viewmeasures.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "screenkit/rowlist.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

// Any kind other than MEA_STRING is treated as MEA_PANEL. The list is read with measureKind, and
// members are initialised in declaration order, so the class must declare measureKind before
// measures, and measures before measureNode.
ListMeasures::ListMeasures(QWidget* parent, _meaType kind, _selectType mode)
    : ScreenDialog(parent, platform::FullScreenFlags),
      measureKind(kind == MEA_STRING ? MEA_STRING : MEA_PANEL),
      selectMode(mode),
      measures(readListMeasures(parent, measureKind)),
      measureNode(measures),
      selectedMeasure(nullptr)
{
    setObjectName(QStringLiteral("ListMeasures"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(measureKind == MEA_STRING ? tr("Lista Misure Stringhe") : tr("Lista Misure Moduli"));
    itemList = new QListWidget(this);
    itemList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    screenkit::useUniformRows(itemList);

    QPushButton* action = nullptr;
    switch (selectMode) {
    case SELECT_DELETE:
        action = deleteButton = archive::newIconButton(this, tr("Cancella"), ":/icon/trash.png");
        connect(action, &QPushButton::clicked, this, &ListMeasures::goToDeleteMeasures);
        break;
    case SELECT_ADD:
        action = addButton = archive::newIconButton(this, tr("Aggiungi"), ":/icon/add.png");
        connect(action, &QPushButton::clicked, this, &ListMeasures::goToAddMeasures);
        break;
    // Any mode other than delete or add offers the graph.
    default:
        action = graphButton = archive::newIconButton(this, tr("Grafico"), ":/icon/graphpanel.png");
        connect(action, &QPushButton::clicked, this, &ListMeasures::goToViewGraphMeasures);
    }
    exitButton = archive::newExitButton(this, tr("Exit"));
    if (!measures)
        action->setEnabled(false);

    archive::layoutListScreen(this, infoBar, itemList, action, exitButton);

    // Return goes through click(), which does nothing on a disabled button, so an empty list stays
    // without action from the keyboard too.
    keys.onReturn = {{action, [action] { action->click(); }}, {exitButton, [this] { reject(); }}};
    keys.focusOrder = {{itemList, {exitButton}, {exitButton}}, {nullptr, {itemList}, {itemList}}};
    addMeasuresInList();
    showScreen();
}

// Frees the nodes, including the one selectedMeasure points to, so a caller has to copy what it
// needs beforehand.
ListMeasures::~ListMeasures()
{
    closeListMeasures(measures);
    delete infoBar;
}

QString ListMeasures::createStrForList(_listMeasures* node) const { return archive::measureRowText(node); }

QString ListMeasures::headerListMeasures() const
{
    return tr("Data") + QLatin1Char(' ') + tr("Ora") + QLatin1Char('\t') + tr("Commento");
}

void ListMeasures::addMeasureItemInList(_listMeasures* node) { itemList->addItem(createStrForList(node)); }

void ListMeasures::addMeasuresInList()
{
    itemList->clear();
    QStringList rows;
    for (measureNode = measures; measureNode; measureNode = measureNode->next)
        rows.append(createStrForList(measureNode));
    screenkit::addSortedRows(itemList, rows);
    // Inserted after the sorting so that the header stays in row 0, the row that chosenNode
    // refuses.
    itemList->insertItem(0, headerListMeasures());
}

// Returns the node behind the current row, or null for no row or the header. Sorting breaks any
// link between row number and list position, so each node's text is rebuilt and compared. If two
// nodes give the same text, the first in the list is returned.
_listMeasures* ListMeasures::chosenNode()
{
    QListWidgetItem* item = itemList->currentItem();
    if (!item || itemList->row(item) == 0)
        return nullptr;
    for (measureNode = measures; measureNode; measureNode = measureNode->next)
        if (createStrForList(measureNode) == item->text())
            return measureNode;
    return nullptr;
}

void ListMeasures::goToViewGraphMeasures()
{
    _listMeasures* node = chosenNode();
    if (!node)
        return;
    std::unique_ptr<ViewMeasures> viewer(new ViewMeasures(this, node, measureKind));
    viewer->exec();
}

void ListMeasures::goToDeleteMeasures()
{
    _listMeasures* node = chosenNode();
    if (!node)
        return;
    const QString operation =
        measureKind == MEA_STRING ? tr("Cancella Misure Stringhe") : tr("Cancella Misure Modulo");
    if (!screenkit::confirmDeletion(this, operation))
        return;
    // The node is part of the list closed next, so its file name has to be used before that.
    deleteMeasures(node->fileName, measureKind);
    closeListMeasures(measures);
    measures = readListMeasures(this, measureKind);
    addMeasuresInList();
    if (!measures)
        deleteButton->setEnabled(false);
}

// Accepts only with a real choice; on the header row the dialog stays open and selectedMeasure is
// null.
void ListMeasures::goToAddMeasures()
{
    selectedMeasure = chosenNode();
    if (selectedMeasure)
        accept();
}
