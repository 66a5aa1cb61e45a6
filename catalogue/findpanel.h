#pragma once
#include "screenkit/screenkit.h"
#include "storage/catalogue.h"

#include <QStringList>

class InfoBar;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The search of the catalogue by Pmax, Vmpp and Impp, each as an exact
// value, bounds, or both: Cerca reads every model of every brand and lists
// those that meet all active criteria. Only reads; the opener takes
// brandList back unchanged.
class FindPanel : public ScreenDialog {
    Q_OBJECT
public:
    FindPanel(QWidget* parent, _listBrand* brandList);
    ~FindPanel() override;

    // Empty for 0, else fixed with two decimals.
    static QString floatToString(float value);

    bool findPmax = false;
    bool findVmpp = false;
    bool findImpp = false;
    _listBrand* brandCursor;
    _listBrand* brandList;
    _listModel* modelCursor = nullptr;
    _listModel* modelList = nullptr;
    InfoBar* infoBar;
    QLineEdit* pmaxEdit;
    QLineEdit* pmaxMinEdit;
    QLineEdit* pmaxMaxEdit;
    QLineEdit* vmppEdit;
    QLineEdit* vmppMinEdit;
    QLineEdit* vmppMaxEdit;
    QLineEdit* imppEdit;
    QLineEdit* imppMinEdit;
    QLineEdit* imppMaxEdit;
    QListWidget* findList;
    QLabel* countLabel;
    QPushButton* findButton;
    QPushButton* resetButton;
    QPushButton* exitButton;

public slots:
    void resetParameters();
    void editLineObject(QObject* lineObject) override;
    void findPanelInDB();

private:
    struct Criterion;
    void headerFindList();
    void addPanelInFindList(_listBrand* brand, _listModel* model, _panelFeature* feature);
    void takeEntry(int criterion, int kind, const QString& entered);
    bool* flagOf(int criterion);
    QLineEdit* edit(int criterion, int kind) const;
    void refreshFindButton();

    // The rows of the walk, put into the list in one step when it ends, so
    // that the list is laid out once, not after every brand.
    QStringList foundRows;
};
