#pragma once
#include "screenkit/screenkit.h"
#include "storage/catalogue.h"

class InfoBar;
class QPushButton;

// The menu of the module catalogue. It reads the brand list once and lends
// it to the screen it opens; a screen that reads the catalogue again hands
// back its new list, which the menu keeps from then on. The list is
// released when the menu goes.
class ArchivePanel : public ScreenDialog {
    Q_OBJECT
public:
    explicit ArchivePanel(QWidget* parent);
    ~ArchivePanel() override;

    _listBrand* brandList;
    InfoBar* infoBar;
    QPushButton* newButton;
    QPushButton* editButton;
    QPushButton* brandButton;
    QPushButton* deleteButton;
    QPushButton* findButton;
    QPushButton* listButton;
    QPushButton* exitButton;

public slots:
    void goToNewPanel();
    void goToEditPanel();
    void goToEditBrand();
    void goToListPanel();
    void goToDeletePanel();
    void goToFindPanel();

protected:
    // The standard dialog keys: Return presses the focused button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* newMenuButton(const QString& text, const char* icon);
    // Runs a screen made with the list, then adopts the list it hands back.
    template <class Screen>
    void runLending();
};
