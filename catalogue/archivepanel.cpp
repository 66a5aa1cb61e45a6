/*
 * Shows the catalogue menu and opens one screen at a time on a shared brand list. The list is read
 * in the constructor, passed to the screen a button opens and released in the destructor. Screens
 * that may replace it go through runLending, which takes the pointer back after exec(); the model
 * editor is run without that step.
 */
#include "catalogue/archivepanel.h"

#include "catalogue/deletepanel.h"
#include "catalogue/editbrand.h"
#include "catalogue/editpanel.h"
#include "catalogue/findpanel.h"
#include "catalogue/listpanel.h"
#include "catalogue/newpanel.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "screenkit/pictures.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {
constexpr int MenuIconSize = 32;
constexpr int MenuSpacing = 20;
}  // namespace

ArchivePanel::ArchivePanel(QWidget* parent) : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(QStringLiteral("Archivio Moduli"));
    // Read before a button can be pressed, because the slots pass this pointer on.
    brandList = readListBrandPanel(parent);

    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Archivio Moduli"));
    newButton = newMenuButton(tr("Nuovo Modulo"), ":/icon/insertnew.png");
    editButton = newMenuButton(tr("Modifica Modulo"), ":/icon/editpanel.png");
    brandButton = newMenuButton(tr("Modifica Marca"), ":/icon/editpanel.png");
    deleteButton = newMenuButton(tr("Cancella"), ":/icon/cancel.png");
    findButton = newMenuButton(tr("Trova"), ":/icon/find-panel.png");
    listButton = newMenuButton(tr("Elenco"), ":/icon/archiveList.png");
    exitButton = newMenuButton(tr("Exit"), ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(MenuSpacing);
    grid->setVerticalSpacing(MenuSpacing);
    // The places in the grid differ from the order of creation, which is the order Tab follows:
    // from the brand button it goes to delete, find, list and exit.
    grid->addWidget(newButton, 0, 0);
    grid->addWidget(editButton, 0, 1);
    grid->addWidget(brandButton, 1, 0);
    grid->addWidget(listButton, 1, 1);
    grid->addWidget(findButton, 2, 0);
    grid->addWidget(deleteButton, 2, 1);
    grid->addWidget(exitButton, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();

    connect(newButton, &QPushButton::clicked, this, &ArchivePanel::goToNewPanel);
    connect(editButton, &QPushButton::clicked, this, &ArchivePanel::goToEditPanel);
    connect(brandButton, &QPushButton::clicked, this, &ArchivePanel::goToEditBrand);
    connect(listButton, &QPushButton::clicked, this, &ArchivePanel::goToListPanel);
    connect(deleteButton, &QPushButton::clicked, this, &ArchivePanel::goToDeletePanel);
    connect(findButton, &QPushButton::clicked, this, &ArchivePanel::goToFindPanel);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    showScreen();
}

ArchivePanel::~ArchivePanel()
{
    closeListBrandPanel(brandList);
    brandList = nullptr;
    // Deleting a child removes it from the dialog's children, so Qt does not delete it a second
    // time.
    delete infoBar;
}

QPushButton* ArchivePanel::newMenuButton(const QString& text, const char* icon)
{
    auto* button = new QPushButton(screenkit::resourceIcon(QString::fromLatin1(icon)), text, this);
    button->setFlat(true);
    button->setIconSize(QSize(MenuIconSize, MenuIconSize));
    return button;
}

void ArchivePanel::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }

// Screen needs a constructor taking the parent and the list, and a public brandList that is valid
// once exec() has returned.
template <class Screen>
void ArchivePanel::runLending()
{
    std::unique_ptr<Screen> screen(new Screen(this, brandList));
    screen->exec();
    // Read while the screen still exists. The screen may have released the list it was lent, as
    // DeletePanel does after erasing a brand; keeping the old pointer would leave it dangling and
    // make the destructor release it again.
    brandList = screen->brandList;
}

void ArchivePanel::goToNewPanel() { runLending<NewPanel>(); }

void ArchivePanel::goToEditPanel()
{
    // The editor only reads the list.
    std::unique_ptr<EditPanel> editor(new EditPanel(this, brandList));
    editor->exec();
}

void ArchivePanel::goToEditBrand() { runLending<EditBrand>(); }

void ArchivePanel::goToListPanel() { runLending<ListPanel>(); }

void ArchivePanel::goToDeletePanel() { runLending<DeletePanel>(); }

void ArchivePanel::goToFindPanel() { runLending<FindPanel>(); }
