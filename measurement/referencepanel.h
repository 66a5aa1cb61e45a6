#pragma once
#include "screenkit/screenkit.h"
#include "storage/catalogue.h"

class InfoBar;
class QKeyEvent;
class QListWidget;
class QPushButton;

// The choice of the reference model from the catalogue: brand, model, its
// five main ratings. After Accepted the opener copies what selectedBrand and
// selectedModel name before deleting the screen, which frees both lists.
class ReferencePanel : public ScreenDialog {
    Q_OBJECT
public:
    explicit ReferencePanel(QWidget* parent);
    ~ReferencePanel() override;

    InfoBar* infoBar;
    _listBrand* brandList = nullptr;
    _listBrand* brandCursor = nullptr;
    _listModel* modelList = nullptr;
    _listModel* modelCursor = nullptr;
    char brandDir[256] = {};
    char modelFile[256] = {};
    _panelFeature feature{};
    bool modelShown = false;
    _listBrand* selectedBrand = nullptr;
    _listModel* selectedModel = nullptr;
    QListWidget* brandWidget;
    QListWidget* modelWidget;
    QListWidget* featureWidget;
    QPushButton* confirmButton;
    QPushButton* editButton;
    QPushButton* newButton;
    QPushButton* exitButton;

public slots:
    void showModel();
    void showCharacteristics();
    void goToEditPanel();
    void goToNewPanel();
    void goToConfirmPanel();

private:
    void readBrandPanel();
    void setModelShown(bool shown);
    QPushButton* newBarButton(const QString& text, const char* icon);
};
