#pragma once
#include "screenkit/screenkit.h"
#include "storage/catalogue.h"

#include <QByteArray>
#include <QMap>

class InfoBar;
class QLineEdit;
class QListWidget;
class QPushButton;

// The brands of the catalogue with "<Nuova Marca>" first: Salva makes a new
// brand or renames the chosen one, then reads the brand list again. After
// exec() the opener takes brandList, the list of the last reading.
class EditBrand : public ScreenDialog {
    Q_OBJECT
public:
    EditBrand(QWidget* parent, _listBrand* brandList);
    ~EditBrand() override;

    _listBrand* brandList;
    InfoBar* infoBar;
    QListWidget* brandListWidget;
    QLineEdit* nameEdit;
    QPushButton* saveButton;
    QPushButton* exitButton;

public slots:
    void selectBrandInList();
    void editLineObject(QObject* lineObject) override;
    void saveBrand();

private:
    void readBrandPanel();
    QString currentEntry() const;
    void setSaveAllowed(bool allowed);

    _listBrand* brandCursor;
    // Display name as shown -> directory name; "<Nuova Marca>" -> "".
    QMap<QString, QByteArray> fileMap;
    bool saveAllowed = false;
};
