#pragma once
#include "archive/selecttype.h"
#include "screenkit/screenkit.h"
#include "storage/measures.h"

class InfoBar;
class QListWidget;
class QPushButton;

// The stored measurements of one kind, oldest first under a header row,
// with the action of the mode on the chosen one: the viewer, deletion after
// confirmation, or handing the node back (selectedMeasure, valid until the
// screen is deleted).
class ListMeasures : public ScreenDialog {
    Q_OBJECT
public:
    ListMeasures(QWidget* parent, _meaType kind, _selectType mode);
    ~ListMeasures() override;

    _meaType measureKind;
    _selectType selectMode;
    _listMeasures* measures;
    _listMeasures* measureNode;
    _listMeasures* selectedMeasure;
    InfoBar* infoBar;
    QListWidget* itemList;
    QPushButton* graphButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* exitButton;

public slots:
    void goToViewGraphMeasures();
    void goToDeleteMeasures();
    void goToAddMeasures();

public:
    void addMeasuresInList();
    void addMeasureItemInList(_listMeasures* node);
    QString headerListMeasures() const;
    QString createStrForList(_listMeasures* node) const;

private:
    // The node of the current row, or null (no row, the header, no match).
    _listMeasures* chosenNode();
};
