#pragma once
#include "screenkit/screenkit.h"
#include "storage/catalogue.h"

class InfoBar;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// Deletion of one model file, or of a whole brand with its directory,
// after a confirmation. After a brand is gone the brand list is read again;
// the opener takes brandList back after exec().
class DeletePanel : public ScreenDialog {
    Q_OBJECT
public:
    DeletePanel(QWidget* parent, _listBrand* brandList);
    ~DeletePanel() override;

    _listBrand* brandList;
    _listModel* modelList = nullptr;
    InfoBar* infoBar;
    QComboBox* brandCombo;
    QListWidget* modelListWidget;
    QLabel* countLabel;
    QPushButton* deleteModelButton;
    QPushButton* deleteBrandButton;
    QPushButton* exitButton;

public slots:
    void selectBrandOnCombo();
    void selectModel();
    void questionDeleteBrand();
    void questionDeleteModel();

private:
    void insertBrandOnCombo();
    void eraseModel();
    void eraseBrand();
    void releaseModels();
    void setModelChosen(bool chosen);

    _listBrand* brand;
    _listModel* modelCursor = nullptr;
    int modelCount = 0;
    bool modelChosen = false;
};
