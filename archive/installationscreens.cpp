/*
 * Provides the installation chooser, the list of installations and the sheet of a single one. The
 * chooser and the list each own a linked list of file nodes read from storage and load full
 * records from those files when needed. The chooser keeps the record behind the current combo
 * entry and rereads its list after an edit or a deletion. The sheet borrows its record, fills two
 * measurement lists from it and opens the viewer for the row chosen last. Combo entries and
 * selections point into the linked lists, so such a pointer ends when its list is closed.
 */
#include "archive/installationscreens.h"

#include "archive/archivekit.h"
#include "archive/installationforms.h"
#include "archive/viewmeasures.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "storage/dirdata.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {
constexpr int NameSize = 256;
}

// The mode fixes the object name, the title and the single action button. Any mode other than
// delete or add gives the edit chooser, and the buttons of the other modes stay null.
SelectInstallation::SelectInstallation(QWidget* parent, _selectType mode)
    : RecordChooser(parent,
                    mode == SELECT_DELETE ? QStringLiteral("SelectDelInstallation")
                    : mode == SELECT_ADD  ? QStringLiteral("AddInstallation")
                                          : QStringLiteral("SelectEditInstallation"),
                    mode == SELECT_DELETE ? tr("Cancella Installazione")
                    : mode == SELECT_ADD  ? tr("Aggiungere Installazione")
                                          : tr("Selezione Installazione")),
      selectMode(mode),
      installations(readListInstallation(parent))
{
    installationNode = installations;
    installationCombo = combo;
    QPushButton* action;
    // Holds the slot call for the chosen mode, so that buildChooser can be called once for the
    // three variants.
    std::function<void()> run;
    if (mode == SELECT_DELETE) {
        action = deleteButton = archive::newIconButton(this, tr("Cancella"), ":/icon/trash.png");
        run = [this] { goToDeleteInstallation(); };
    } else if (mode == SELECT_ADD) {
        action = addButton = archive::newIconButton(this, tr("Agg."), ":/icon/add.png");
        run = [this] { goToAddInstallation(); };
    } else {
        action = editButton = archive::newIconButton(this, tr("Modifica"), ":/icon/edit.png");
        run = [this] { goToEditInstallation(); };
    }
    // With nothing stored there is no entry to act on.
    if (!installations)
        action->setEnabled(false);
    buildChooser(tr("Id"), action, run, [this] { selectInstallationInCombo(); });
    insertInstallationCombo();
    showScreen();
}

// Closing the list also ends selectedInstallation, which points into it; a caller has to finish
// with the node before deleting the chooser.
SelectInstallation::~SelectInstallation()
{
    closeListInstallation(installations);
    freeInstallation(installation);
}

QString SelectInstallation::createStrForInstallCombo(_listInstallation* node) const
{
    return archive::installationLabel(node);
}

// Stores the node pointer with each entry, which is how currentRecord() leads back to the node.
// Whenever the list is reread the combo must be filled again. The loop leaves installationNode
// null until a selection sets it.
void SelectInstallation::insertInstallationCombo()
{
    std::vector<std::pair<QString, void*>> entries;
    for (installationNode = installations; installationNode; installationNode = installationNode->next)
        entries.emplace_back(createStrForInstallCombo(installationNode), installationNode);
    fillCombo(entries);
}

// Brings node, record and detail rows in line with the current combo entry. The old details and
// record go first, so an empty selection or an unreadable file leaves no data of the previous
// installation on screen.
void SelectInstallation::selectInstallationInCombo()
{
    installationNode = static_cast<_listInstallation*>(currentRecord());
    detailList->clear();
    // Assigning the result replaces the pointer to the freed record, so the early return below
    // does not leave it dangling.
    installation = freeInstallation(installation);
    if (!installationNode)
        return;
    installation = readInstallationFromFile(installationNode->fileName);
    if (!installation)
        return;
    const std::pair<QString, const char*> rows[] = {
        {tr("Città"), installation->city},          {tr("CAP"), installation->zip},
        {tr("Prov."), installation->prov},          {tr("Via"), installation->street},
        {tr("Num. di stringhe"), installation->nstri}};
    for (const auto& [caption, value] : rows)
        detailList->addItem(archive::captionText(caption, value));
    // The power has its own caption helper, so it is added outside the loop.
    detailList->addItem(archive::powerCaptionText(tr("Potenza Nominale"), installation->npowe));
}

void SelectInstallation::readAgain()
{
    // Reloading and selecting are passed as separate steps. Between closing the old list and
    // filling the combo again, its entries point at freed nodes, so nothing may use
    // currentRecord() in that gap.
    refill(
        [this] {
            closeListInstallation(installations);
            installations = installationNode = readListInstallation(parentWidget());
            insertInstallationCombo();
        },
        [this] { selectInstallationInCombo(); });
}

// Needs a loaded record, so the button has no effect when the file of the chosen entry could not
// be read.
void SelectInstallation::goToEditInstallation()
{
    if (!installation)
        return;
    std::unique_ptr<EditInstallation> form(new EditInstallation(this, installationNode, installation));
    form->exec();
    // The form borrows the node and the record, and readAgain closes the list that holds the node.
    // The form must therefore be gone first.
    form.reset();
    readAgain();
}

void SelectInstallation::goToDeleteInstallation()
{
    // The node is tested first, so no confirmation appears when nothing is chosen.
    if (!installationNode || !screenkit::confirmDeletion(this, tr("Cancella Installazione")))
        return;
    WorkDir work;
    // The node holds a file name relative to the installation directory. Nothing is unlinked
    // unless that directory was entered and the name is a bare one, which keeps the deletion
    // inside it.
    if (!work.enter(DIR_INSTALLATION) || !isBareName(installationNode->fileName))
        return;
    myUnlink(installationNode->fileName);
    readAgain();
    // Deleting the last installation leaves a null list, the same state in which the constructor
    // disables the button.
    if (!installations)
        deleteButton->setEnabled(false);
}

// Publishes the chosen node and its label, then accepts. With no entry chosen the dialog stays
// open and the label is empty. The list is kept on acceptance, because the caller still reads the
// node.
void SelectInstallation::goToAddInstallation()
{
    installationNode = static_cast<_listInstallation*>(currentRecord());
    selectedInstallation = installationNode;
    selectedLabel = installationNode ? createStrForInstallCombo(installationNode) : QString();
    if (selectedInstallation)
        accept();
}

// The list is read in the initialiser list, before the body turns it into rows.
ListInstallation::ListInstallation(QWidget* parent)
    : RecordList(parent, QStringLiteral("ListInstallation"), tr("Lista Installazioni"),
                 [this] { goToViewInstallationForGraphView(); }),
      installations(readListInstallation(parent))
{
    readInstallationData();
    showScreen();
}

ListInstallation::~ListInstallation() { closeListInstallation(installations); }

QString ListInstallation::createItemForList(_installation* record) const
{
    return archive::installationRowText(record);
}

// The tab separates the two column captions.
QString ListInstallation::headerListInstallation() const { return tr("Id") + QLatin1Char('\t') + tr("Città"); }

// Passes the file reader together with the function that frees what it returns. The row text comes
// through a lambda because createItemForList is a member and needs this object.
void ListInstallation::readInstallationData()
{
    readRows(installations, readInstallationFromFile, freeInstallation,
             [this](_installation* i) { return createItemForList(i); }, headerListInstallation());
}

void ListInstallation::goToViewInstallationForGraphView()
{
    openSheet<ViewInstallation>(readInstallationFromFile, freeInstallation);
}

// The record is not copied: it must outlive the sheet, and whoever opened the sheet still has to
// free it.
ViewInstallation::ViewInstallation(QWidget* parent, _installation* record)
    : ScreenDialog(parent, platform::FullScreenFlags), installation(record)
{
    setObjectName(QStringLiteral("ViewInstallation"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Installazione"));
    auto label = [this](const QString& caption, const char* value) {
        return new QLabel(archive::captionText(caption, value), this);
    };
    // The grid has two columns. Long values span both, while short ones share a line, such as CAP
    // and Prov. in row 3.
    auto* sheet = new QGridLayout;
    sheet->setVerticalSpacing(1);
    sheet->addWidget(label(tr("Installazione Id"), record->id), 0, 0, 1, 2);
    sheet->addWidget(archive::newSunkenLine(this), 1, 0, 1, 2);
    sheet->addWidget(label(tr("Città"), record->city), 2, 0, 1, 2);
    sheet->addWidget(label(tr("CAP"), record->zip), 3, 0);
    sheet->addWidget(label(tr("Prov."), record->prov), 3, 1);
    sheet->addWidget(label(tr("Via"), record->street), 4, 0, 1, 2);
    sheet->addWidget(archive::newSunkenLine(this), 5, 0, 1, 2);
    sheet->addWidget(label(tr("Num. di stringhe"), record->nstri), 6, 0);
    sheet->addWidget(new QLabel(archive::powerCaptionText(tr("Potenza Nom."), record->npowe), this), 6, 1);
    sheet->addWidget(archive::newSunkenLine(this), 7, 0, 1, 2);
    panelList = new QListWidget(this);
    stringList = new QListWidget(this);
    int column = 0;
    // The column counter puts the module list on the left and the string list on the right, both
    // in row 8.
    for (auto [caption, list] : {std::pair{tr("Misure Modulo"), panelList}, {tr("Misure Stringhe"), stringList}}) {
        auto* box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(new QLabel(caption, this));
        box->addWidget(list);
        sheet->addLayout(box, 8, column++);
    }
    graphButton = archive::newIconButton(this, tr("Visualizza Grafico"), ":/icon/graphpanel.png");
    exitButton = archive::newExitButton(this, tr("Exit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(graphButton);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addLayout(sheet);
    layout->addLayout(buttons);

    addMeaPanelList();
    addMeaStringList();
    // Stays off until a row is pressed, since that press also decides which of the two lists the
    // graph is taken from.
    graphButton->setEnabled(false);
    connect(panelList, &QListWidget::itemPressed, this, &ViewInstallation::goToViewGraphPanel);
    connect(stringList, &QListWidget::itemPressed, this, &ViewInstallation::goToViewGraphString);
    connect(graphButton, &QPushButton::clicked, this, &ViewInstallation::goToViewGraph);
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {panelList, [this] { goToViewGraphPanel(); }},
                     {stringList, [this] { goToViewGraphString(); }},
                     {graphButton, [this] { goToViewGraph(); }}};
    // Forms two closed pairs, in which either direction leads to the partner: the module list with
    // the exit button, and the string list with the graph button.
    keys.focusOrder = {{exitButton, {panelList}, {panelList}},
                       {panelList, {exitButton}, {exitButton}},
                       {graphButton, {stringList}, {stringList}},
                       {stringList, {graphButton}, {graphButton}}};
    showScreen();
}

// The bar is a child widget, and Qt removes a deleted child from its parent, so it is not deleted
// a second time.
ViewInstallation::~ViewInstallation() { delete infoBar; }

// Collects label and file name for the readable measurements, then shows them sorted. The map from
// label to file name is what goToViewGraph uses to get from a row back to its file.
template <class Node>
void ViewInstallation::fillMeasures(QListWidget* list, QMap<QString, QString>* map, const Node* head,
                                    _meaType kind)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const Node* node = head; node; node = node->next) {
        char date[NameSize], time[NameSize], comment[NameSize];
        // Measurements whose data cannot be read are left out here, whereas the edit form lists
        // them with a deleted mark.
        if (getDataTimeComment(node->fileName, date, NameSize, time, NameSize, comment, NameSize, kind) != 0)
            continue;
        rows.emplace_back(archive::measureLabel(QString::fromLocal8Bit(date), QString::fromLocal8Bit(time),
                                                QString::fromLocal8Bit(comment)),
                          QString::fromLocal8Bit(node->fileName));
    }
    fillSortedRows(list, map, rows);
    // The placeholder goes into the widget without a map entry, so goToViewGraph finds no file for
    // it and returns.
    if (!head)
        list->addItem(ViewInstallation::tr("Vuoto"));
}

void ViewInstallation::addMeaPanelList() { fillMeasures(panelList, &panelFileMap, installation->pmea, MEA_PANEL); }
void ViewInstallation::addMeaStringList()
{
    fillMeasures(stringList, &stringFileMap, installation->smea, MEA_STRING);
}

// Pressing a row opens nothing yet; it records the kind and enables the button.
// goToViewGraphString does the same for the other list.
void ViewInstallation::goToViewGraphPanel()
{
    graphButton->setEnabled(true);
    graphKind = MEA_PANEL;
}

void ViewInstallation::goToViewGraphString()
{
    graphButton->setEnabled(true);
    graphKind = MEA_STRING;
}

void ViewInstallation::goToViewGraph()
{
    // List and map must be chosen by the same kind, because a label from one list is not a key for
    // the other map.
    QListWidget* list = graphKind == MEA_STRING ? stringList : panelList;
    const QMap<QString, QString>& map = graphKind == MEA_STRING ? stringFileMap : panelFileMap;
    const QListWidgetItem* item = list->currentItem();
    if (!item || !map.contains(item->text()))
        return;
    // The file name goes back to the local 8-bit encoding it was decoded from. The returned node
    // is owned by this method.
    _listMeasures* node = getSingleListMeasures(map.value(item->text()).toLocal8Bit().constData(), graphKind);
    if (!node)
        return;
    std::unique_ptr<ViewMeasures> viewer(new ViewMeasures(this, node, graphKind));
    viewer->exec();
    // The viewer was given the node, so it is destroyed before the node is released.
    viewer.reset();
    closeListMeasures(node);
}
