#pragma once
#include "screenkit/screenkit.h"
#include "storage/catalogue.h"

class InfoBar;
class QComboBox;
class QPushButton;
class QTableWidget;

// The models of one brand in a table, by file name: display name, Pmax,
// Vmpp, Impp, Voc, Isc and Beta. Only reads; the opener takes brandList
// back unchanged.
class ListPanel : public ScreenDialog {
    Q_OBJECT
public:
    ListPanel(QWidget* parent, _listBrand* brandList);
    ~ListPanel() override;

    // Pixels added to each value column beyond its contents.
    static constexpr int SectionGap = 8;

    _listBrand* brandList;
    _listModel* modelList = nullptr;
    InfoBar* infoBar;
    QComboBox* brandCombo;
    QTableWidget* table;
    QPushButton* exitButton;

public slots:
    void selectBrandOnCombo();

private:
    void insertBrandOnCombo();
    void addItemToTable(int row, int column, QString text);
    void clearTable();

    _listBrand* brand;
    _panelFeature feature{};
};
