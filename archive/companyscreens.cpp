/*
 * Lets the user pick a stored company to edit or delete, lists all of them, and shows one on a
 * read-only sheet that leads on to its installations. readListCompany supplies a linked list of
 * nodes, and a node's file name is used to read the full record when it is needed. The chooser and
 * the list close the nodes they read, while the sheet only borrows its record. Combo entries point
 * straight at nodes, so the chooser must refill its combo whenever it reads the list again.
 */
#include "archive/companyscreens.h"

#include "archive/archivekit.h"
#include "archive/companyforms.h"
#include "archive/installationscreens.h"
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

// The mode selects the object name, the title and the one action on offer. The list is read before
// the body runs, because the action button is disabled when there are no companies.
SelectCompany::SelectCompany(QWidget* parent, _selectType mode)
    : RecordChooser(parent,
                    mode == SELECT_DELETE ? QStringLiteral("SelectDelCompany")
                    : mode == SELECT_ADD  ? QStringLiteral("AddInstallationOnCompany")
                                          : QStringLiteral("SelectEditCompany"),
                    mode == SELECT_DELETE ? tr("Cancella Azienda")
                    : mode == SELECT_ADD  ? tr("Aggiungere Installazioni ad Azienda")
                                          : tr("Selezione Azienda")),
      selectMode(mode),
      companies(readListCompany(parent))
{
    companyNode = companies;
    companyCombo = combo;
    QPushButton* action;
    // Button and action are chosen together, so that buildChooser gets a matching pair. Only the
    // button member of the current mode is assigned here, so code for one mode must not touch the
    // button of another.
    std::function<void()> run;
    if (mode == SELECT_DELETE) {
        action = deleteButton = archive::newIconButton(this, tr("Cancella"), ":/icon/trash.png");
        run = [this] { goToDeleteCompany(); };
    } else if (mode == SELECT_ADD) {
        action = addButton = archive::newIconButton(this, tr("Agg. Installazione"), ":/icon/archiveImpianti.png");
        run = [this] { goToAddInstallationOnCompany(); };
    } else {
        action = editButton = archive::newIconButton(this, tr("Modifica"), ":/icon/edit.png");
        run = [this] { goToEditCompany(); };
    }
    if (!companies)
        action->setEnabled(false);
    buildChooser(tr("Cognome\nDenominazione"), action, run, [this] { selectCompanyInCombo(); });
    insertCompanyCombo();
    showScreen();
}

// The node list and the record shown in the details were read separately and are released
// separately.
SelectCompany::~SelectCompany()
{
    closeListCompany(companies);
    freeCompany(company);
}

// The entries carry raw node pointers and are valid only while companies stays open. The loop uses
// companyNode as its cursor and leaves it null, so selectCompanyInCombo has to set it again from
// the current entry.
void SelectCompany::insertCompanyCombo()
{
    std::vector<std::pair<QString, void*>> entries;
    for (companyNode = companies; companyNode; companyNode = companyNode->next)
        entries.emplace_back(archive::companyLabel(companyNode->surn, companyNode->nin, companyNode->code),
                             companyNode);
    fillCombo(entries);
}

// Releases the previous record before reading the next, so one full record is held at a time. If
// the file cannot be read, the details stay empty and company is null, which makes goToEditCompany
// do nothing. Deletion needs only the node and remains possible.
void SelectCompany::selectCompanyInCombo()
{
    companyNode = static_cast<_listCompany*>(currentRecord());
    detailList->clear();
    company = freeCompany(company);
    if (!companyNode)
        return;
    company = readCompanyFromFile(companyNode->fileName);
    if (!company)
        return;
    using archive::captionText;
    const QString rows[] = {
        captionText(tr("Cognome / Denominazione"), company->surn),
        captionText(tr("Nome"), company->name),
        captionText(tr("Cod. Fis."), company->nin) + QLatin1Char('\t') + captionText(tr("Cod."), company->code),
        captionText(tr("Città"), company->city),
        captionText(tr("CAP"), company->zip),
        captionText(tr("Prov."), company->prov),
        captionText(tr("Via"), company->street),
        captionText(tr("Tel."), company->phone),
        captionText(tr("E-mail"), company->email)};
    for (const QString& row : rows)
        detailList->addItem(row);
}

// Closing the old list leaves the combo entries pointing at freed nodes until insertCompanyCombo
// replaces them, so these steps belong together. The selection callback then reads the record for
// the new current entry.
void SelectCompany::readAgain()
{
    refill(
        [this] {
            closeListCompany(companies);
            companies = companyNode = readListCompany(parentWidget());
            insertCompanyCombo();
        },
        [this] { selectCompanyInCombo(); });
}

void SelectCompany::goToEditCompany()
{
    if (!company)
        return;
    std::unique_ptr<EditCompany> form(new EditCompany(this, companyNode, company));
    form->exec();
    // The form borrows both the node and the record, and readAgain frees them, so the form has to
    // be gone first. The list is read again even if nothing was saved.
    form.reset();
    readAgain();
}

// The question is asked only when a company is selected, and refusing it leaves everything as it
// was.
void SelectCompany::goToDeleteCompany()
{
    if (!companyNode || !screenkit::confirmDeletion(this, tr("Cancella Azienda")))
        return;
    WorkDir work;
    // myUnlink receives just a file name, so the company directory must be entered first. A name
    // that isBareName refuses ends the call before anything is deleted.
    if (!work.enter(DIR_COMPANY) || !isBareName(companyNode->fileName))
        return;
    myUnlink(companyNode->fileName);
    readAgain();
    // Deleting the last company leaves an empty list, and the button is disabled just as in the
    // constructor.
    if (!companies)
        deleteButton->setEnabled(false);
}

// No screen opens the company chooser to hand a company back.
void SelectCompany::goToAddInstallationOnCompany() {}

ListCompany::ListCompany(QWidget* parent)
    : RecordList(parent, QStringLiteral("ListCompany"), tr("Lista Aziende"), [this] { goToViewCompany(); }),
      companies(readListCompany(parent))
{
    readCompanyData();
    showScreen();
}

ListCompany::~ListCompany() { closeListCompany(companies); }

QString ListCompany::createItemForList(_company* record) const { return archive::companyRowText(record); }

QString ListCompany::headerListCompany() const { return tr("Cogn./Denom.") + QLatin1Char('\t') + tr("Cod."); }

// Passes the reader together with its matching release function, along with the function that
// turns a record into row text.
void ListCompany::readCompanyData()
{
    readRows(companies, readCompanyFromFile, freeCompany, [this](_company* c) { return createItemForList(c); },
             headerListCompany());
}

void ListCompany::goToViewCompany() { openSheet<ViewCompany>(readCompanyFromFile, freeCompany); }

// The sheet keeps the record pointer without freeing it, so the caller must keep the record alive
// for as long as the sheet exists.
ViewCompany::ViewCompany(QWidget* parent, _company* record)
    : ScreenDialog(parent, platform::FullScreenFlags), company(record)
{
    setObjectName(QStringLiteral("ViewCompany"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Visualizza Azienda"));
    auto label = [this](const QString& caption, const char* value) {
        return new QLabel(archive::captionText(caption, value), this);
    };
    auto* sheet = new QGridLayout;
    sheet->setVerticalSpacing(1);
    sheet->addWidget(label(tr("Cognome \\ Denominazione"), record->surn), 0, 0, 1, 2);
    sheet->addWidget(label(tr("Nome"), record->name), 1, 0, 1, 2);
    sheet->addWidget(label(tr("Cod. Fisc."), record->nin), 2, 0);
    sheet->addWidget(label(tr("Cod."), record->code), 2, 1);
    sheet->addWidget(archive::newSunkenLine(this), 3, 0, 1, 2);
    sheet->addWidget(label(tr("Città"), record->city), 4, 0);
    sheet->addWidget(label(tr("Prov."), record->prov), 4, 1);
    sheet->addWidget(label(tr("Via"), record->street), 5, 0);
    sheet->addWidget(label(tr("CAP"), record->zip), 5, 1);
    sheet->addWidget(label(tr("Tel."), record->phone), 6, 0);
    sheet->addWidget(label(tr("E-mail"), record->email), 6, 1);
    sheet->addWidget(archive::newSunkenLine(this), 7, 0, 1, 2);
    sheet->addWidget(new QLabel(tr("Installazione"), this), 8, 0, 1, 2);
    itemList = new QListWidget(this);
    viewButton = archive::newIconButton(this, tr("Visualizza"), ":/icon/view-doc.png");
    exitButton = archive::newExitButton(this, tr("Exit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(viewButton);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addLayout(sheet);
    layout->addWidget(itemList);
    layout->addStretch();
    layout->addLayout(buttons);

    addInstallationOnList();
    // Viewing is off until a row is pressed or Return is used on the list; both go through
    // goToEnableView.
    viewButton->setEnabled(false);
    connect(viewButton, &QPushButton::clicked, this, &ViewCompany::goToViewInstallation);
    connect(itemList, &QListWidget::itemPressed, this, &ViewCompany::goToEnableView);
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {viewButton, [this] { goToViewInstallation(); }},
                     {itemList, [this] { goToEnableView(); }}};
    keys.focusOrder = {{exitButton, {itemList}, {itemList}},
                       {itemList, {exitButton}, {exitButton}},
                       {viewButton, {itemList}, {itemList}}};
    showScreen();
}

ViewCompany::~ViewCompany() { delete infoBar; }

QString ViewCompany::createItemForList(_installation* record) const { return archive::installationRowText(record); }

QString ViewCompany::headerListInstallation() const { return tr("Id") + QLatin1Char('\t') + tr("Città"); }

// An installation whose file cannot be read is left out. Each record is freed as soon as its row
// text is built, because the text is a copy and only the file name is needed later.
void ViewCompany::addInstallationOnList()
{
    std::vector<std::pair<QString, QString>> rows;
    for (const _listFileInstallation* node = company->sinst; node; node = node->next) {
        _installation* record = readInstallationFromFile(node->fileName);
        if (!record)
            continue;
        rows.emplace_back(createItemForList(record), QString::fromLocal8Bit(node->fileName));
        freeInstallation(record);
    }
    fillSortedRows(itemList, &fileMap, rows);
    // The header goes in after the sorted rows, so it is not sorted among them. It takes row 0,
    // which goToViewInstallation relies on.
    itemList->insertItem(0, headerListInstallation());
}

void ViewCompany::goToEnableView() { viewButton->setEnabled(true); }

// The row text is the key that leads back to the file name. Without a current item, on the header
// row or for text that is not in the map, nothing opens.
void ViewCompany::goToViewInstallation()
{
    const QListWidgetItem* item = itemList->currentItem();
    if (!item || itemList->row(item) == 0 || !fileMap.contains(item->text()))
        return;
    // The name is converted back with the same local encoding used when the list was filled. The
    // temporary byte array lives until the call returns, so the pointer stays valid for the read.
    _installation* record = readInstallationFromFile(fileMap.value(item->text()).toLocal8Bit().constData());
    if (!record)
        return;
    std::unique_ptr<ViewInstallation> sheet(new ViewInstallation(this, record));
    sheet->exec();
    // The sheet was given this record, so it is destroyed before the record is freed.
    sheet.reset();
    freeInstallation(record);
}
