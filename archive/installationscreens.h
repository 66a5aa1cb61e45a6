#pragma once
#include "archive/recordscreens.h"
#include "archive/selecttype.h"
#include "storage/installation.h"
#include "storage/measures.h"

// The installation chooser: edit, delete or hand back the chosen
// installation (selectedLabel and selectedInstallation, valid until the
// chooser is deleted).
class SelectInstallation : public RecordChooser {
    Q_OBJECT
public:
    SelectInstallation(QWidget* parent, _selectType mode);
    ~SelectInstallation() override;

    QString selectedLabel;
    _listInstallation* selectedInstallation = nullptr;
    _selectType selectMode;
    _listInstallation* installationNode = nullptr;
    _listInstallation* installations;
    _installation* installation = nullptr;
    QComboBox* installationCombo;
    QPushButton* deleteButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* addButton = nullptr;

    void insertInstallationCombo();
    QString createStrForInstallCombo(_listInstallation* node) const;

public slots:
    void selectInstallationInCombo();
    void goToEditInstallation();
    void goToDeleteInstallation();
    void goToAddInstallation();

private:
    void readAgain();
};

// Every installation by id and city; opens the sheet of the chosen one.
class ListInstallation : public RecordList {
    Q_OBJECT
public:
    explicit ListInstallation(QWidget* parent);
    ~ListInstallation() override;

    _listInstallation* installationNode = nullptr;
    _listInstallation* installations;

    void readInstallationData();
    QString createItemForList(_installation* record) const;
    QString headerListInstallation() const;

public slots:
    void goToViewInstallationForGraphView();
};

// The sheet of one installation (borrowed) with its module and string
// measurements; a chosen measurement opens in the viewer.
class ViewInstallation : public ScreenDialog {
    Q_OBJECT
public:
    ViewInstallation(QWidget* parent, _installation* record);
    ~ViewInstallation() override;

    QMap<QString, QString> panelFileMap;
    QMap<QString, QString> stringFileMap;
    _meaType graphKind = MEA_PANEL;
    _installation* installation;
    InfoBar* infoBar;
    QListWidget* panelList;
    QListWidget* stringList;
    QPushButton* graphButton;
    QPushButton* exitButton;

    void addMeaPanelList();
    void addMeaStringList();

public slots:
    void goToViewGraphPanel();
    void goToViewGraphString();
    void goToViewGraph();

private:
    template <class Node>
    void fillMeasures(QListWidget* list, QMap<QString, QString>* map, const Node* head, _meaType kind);
};
