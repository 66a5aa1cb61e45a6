#pragma once
#include "screenkit/screenkit.h"
#include "storage/measures.h"

class InfoBar;
class QGridLayout;
class QPushButton;

// The grid of buttons of an archive menu at the bottom of the screen.
class ArchiveMenu : public ScreenDialog {
    Q_OBJECT
public:
    ~ArchiveMenu() override;

    InfoBar* infoBar;

protected:
    ArchiveMenu(QWidget* parent, const QString& objectName, const QString& title);
    QPushButton* addMenuButton(int row, int column, const QString& text, const char* icon);
    // Return presses the focused button; Up and Down do nothing.
    void finishMenu(QPushButton* exit, int exitRow);

    // Runs a screen of the archive modally and deletes it.
    template <class Screen, class... Args>
    void runScreen(Args... args)
    {
        auto* screen = new Screen(this, args...);
        screen->exec();
        delete screen;
    }

    QGridLayout* grid;
    std::vector<QPushButton*> menuButtons;
};

// The two record menus: new, edit, list, delete and exit. The twins differ
// in their name, title, the row of Exit and the screens they open.
class ArchiveRecordMenu : public ArchiveMenu {
    Q_OBJECT
public:
    QPushButton* newButton;
    QPushButton* editButton;
    QPushButton* deleteButton;
    QPushButton* listButton;
    QPushButton* exitButton;

protected:
    ArchiveRecordMenu(QWidget* parent, const QString& objectName, const QString& title, int exitRow);
};

class ArchiveCompany : public ArchiveRecordMenu {
    Q_OBJECT
public:
    explicit ArchiveCompany(QWidget* parent);

public slots:
    void goToInsertCompany();
    void goToSelectCompany();
    void goToDeleteCompany();
    void goToListCompany();
};

class ArchiveInstallation : public ArchiveRecordMenu {
    Q_OBJECT
public:
    explicit ArchiveInstallation(QWidget* parent);

public slots:
    void goToInsertInstallation();
    void goToSelectInstallation();
    void goToDeleteInstallation();
    void goToListInstallation();
};

// The measurement archive: the kind (module or string) chosen by two
// exclusive buttons, then the list or the deletion of that kind.
class ArchiveMeasures : public ArchiveMenu {
    Q_OBJECT
public:
    explicit ArchiveMeasures(QWidget* parent);

    QPushButton* panelButton;
    QPushButton* stringButton;
    QPushButton* listButton;
    QPushButton* deleteButton;
    QPushButton* exitButton;

    _meaType chosenKind() const;

public slots:
    void goToListArchive();
    void goToDeleteArchive();
};
