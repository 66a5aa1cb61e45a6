/*
 * Builds the full-screen button menus of the archive and opens the screen behind each choice. The
 * base constructor prepares an empty grid, the derived constructors fill it through addMenuButton,
 * and finishMenu adds Exit, wires the Return key and shows the result. finishMenu has to come
 * after the last addMenuButton, because it loops over the buttons collected so far. The slots run
 * their screen modally through runScreen, so the menu waits until that screen closes.
 */
#include "archive/archivemenus.h"

#include "archive/archivekit.h"
#include "archive/companyforms.h"
#include "archive/companyscreens.h"
#include "archive/installationforms.h"
#include "archive/installationscreens.h"
#include "archive/listmeasures.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int MenuIconSize = 32;
constexpr int GridSpacing = 50;
}  // namespace

// The grid is still empty here and is kept as a member so that derived constructors can add to it.
// The stretch above it pushes the buttons to the bottom.
ArchiveMenu::ArchiveMenu(QWidget* parent, const QString& objectName, const QString& title)
    : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(objectName);
    infoBar = new InfoBar(this);
    infoBar->setTitle(title);
    grid = new QGridLayout;
    grid->setSpacing(GridSpacing);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(grid);
}

// Deleting a child by hand takes it off its parent's list, so Qt does not delete it a second time.
ArchiveMenu::~ArchiveMenu() { delete infoBar; }

QPushButton* ArchiveMenu::addMenuButton(int row, int column, const QString& text, const char* icon)
{
    QPushButton* button = archive::newIconButton(this, text, icon, MenuIconSize);
    grid->addWidget(button, row, column);
    menuButtons.push_back(button);
    return button;
}

// Exit goes into the second column. A record menu fills rows 0 and 1, so an exitRow of 2 puts Exit
// right below them, while 3 leaves row 2 empty.
void ArchiveMenu::finishMenu(QPushButton* exit, int exitRow)
{
    grid->addWidget(exit, exitRow, 1);
    menuButtons.push_back(exit);
    // Each handler captures its own button by value and clicks it, so Return takes the same path
    // as a press, including the toggling of checkable buttons.
    for (QPushButton* button : menuButtons)
        keys.onReturn.push_back({button, [button] { button->click(); }});
    // In the record menus this point is reached before the derived constructor has connected the
    // four buttons, so a click made from here would open nothing.
    showScreen();
}

ArchiveRecordMenu::ArchiveRecordMenu(QWidget* parent, const QString& objectName, const QString& title,
                                     int exitRow)
    : ArchiveMenu(parent, objectName, title)
{
    newButton = addMenuButton(0, 0, tr("Nuova"), ":/icon/insertnew.png");
    editButton = addMenuButton(0, 1, tr("Modifica"), ":/icon/editpanel.png");
    listButton = addMenuButton(1, 0, tr("Elenco"), ":/icon/archiveList.png");
    deleteButton = addMenuButton(1, 1, tr("Cancella"), ":/icon/cancel.png");
    exitButton = archive::newExitButton(this, tr("Exit"), MenuIconSize);
    finishMenu(exitButton, exitRow);
}

// Only the four record buttons need connecting; newExitButton has already tied Exit to reject.
ArchiveCompany::ArchiveCompany(QWidget* parent)
    : ArchiveRecordMenu(parent, QStringLiteral("ArchiveCompany"), tr("Archivio Aziende"), 2)
{
    connect(newButton, &QPushButton::clicked, this, &ArchiveCompany::goToInsertCompany);
    connect(editButton, &QPushButton::clicked, this, &ArchiveCompany::goToSelectCompany);
    connect(deleteButton, &QPushButton::clicked, this, &ArchiveCompany::goToDeleteCompany);
    connect(listButton, &QPushButton::clicked, this, &ArchiveCompany::goToListCompany);
}

void ArchiveCompany::goToInsertCompany() { runScreen<InsertCompany>(); }
// Editing and deleting use the same chooser screen, and the mode passed here decides which of the
// two it offers.
void ArchiveCompany::goToSelectCompany() { runScreen<SelectCompany>(SELECT_OPEN); }
void ArchiveCompany::goToDeleteCompany() { runScreen<SelectCompany>(SELECT_DELETE); }
void ArchiveCompany::goToListCompany() { runScreen<ListCompany>(); }

ArchiveInstallation::ArchiveInstallation(QWidget* parent)
    : ArchiveRecordMenu(parent, QStringLiteral("ArchiveInstallation"), tr("Archivio Installazioni"), 3)
{
    connect(newButton, &QPushButton::clicked, this, &ArchiveInstallation::goToInsertInstallation);
    connect(editButton, &QPushButton::clicked, this, &ArchiveInstallation::goToSelectInstallation);
    connect(deleteButton, &QPushButton::clicked, this, &ArchiveInstallation::goToDeleteInstallation);
    connect(listButton, &QPushButton::clicked, this, &ArchiveInstallation::goToListInstallation);
}

void ArchiveInstallation::goToInsertInstallation() { runScreen<InsertInstallation>(); }
void ArchiveInstallation::goToSelectInstallation() { runScreen<SelectInstallation>(SELECT_OPEN); }
void ArchiveInstallation::goToDeleteInstallation() { runScreen<SelectInstallation>(SELECT_DELETE); }
void ArchiveInstallation::goToListInstallation() { runScreen<ListInstallation>(); }

// The first two buttons open nothing: they only hold the kind that the list and delete buttons
// use.
ArchiveMeasures::ArchiveMeasures(QWidget* parent)
    : ArchiveMenu(parent, QStringLiteral("ArchiveMeasures"), tr("Archivio Misure"))
{
    panelButton = addMenuButton(0, 0, tr("Moduli"), ":/icon/pannello.png");
    stringButton = addMenuButton(0, 1, tr("Stringhe"), ":/icon/stringa.png");
    listButton = addMenuButton(1, 0, tr("Elenco"), ":/icon/archiveList.png");
    deleteButton = addMenuButton(1, 1, tr("Cancella"), ":/icon/cancel.png");
    exitButton = archive::newExitButton(this, tr("Exit"), MenuIconSize);
    panelButton->setCheckable(true);
    panelButton->setChecked(true);
    stringButton->setCheckable(true);
    auto* kinds = new QButtonGroup(this);
    // In an exclusive group, clicking the checked button leaves it checked, so one kind stays
    // chosen after the panel button is checked above.
    kinds->setExclusive(true);
    kinds->addButton(panelButton);
    kinds->addButton(stringButton);
    connect(listButton, &QPushButton::clicked, this, &ArchiveMeasures::goToListArchive);
    connect(deleteButton, &QPushButton::clicked, this, &ArchiveMeasures::goToDeleteArchive);
    finishMenu(exitButton, 2);
}

// Strings are chosen only when their button is checked and the panel button is not; every other
// state falls back to panels.
_meaType ArchiveMeasures::chosenKind() const
{
    return !panelButton->isChecked() && stringButton->isChecked() ? MEA_STRING : MEA_PANEL;
}

// The kind is read at the moment of the click and passed by value to the new screen.
void ArchiveMeasures::goToListArchive() { runScreen<ListMeasures>(chosenKind(), SELECT_OPEN); }
void ArchiveMeasures::goToDeleteArchive() { runScreen<ListMeasures>(chosenKind(), SELECT_DELETE); }
