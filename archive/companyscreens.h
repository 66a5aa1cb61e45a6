#pragma once
#include "archive/recordscreens.h"
#include "archive/selecttype.h"
#include "storage/company.h"
#include "storage/installation.h"

// The company chooser: edit or delete the chosen company.
class SelectCompany : public RecordChooser {
    Q_OBJECT
public:
    SelectCompany(QWidget* parent, _selectType mode);
    ~SelectCompany() override;

    _selectType selectMode;
    _listCompany* companyNode = nullptr;
    _listCompany* companies;
    _company* company = nullptr;
    QComboBox* companyCombo;
    QPushButton* deleteButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* addButton = nullptr;

    void insertCompanyCombo();

public slots:
    void selectCompanyInCombo();
    void goToEditCompany();
    void goToDeleteCompany();
    void goToAddInstallationOnCompany();

private:
    void readAgain();
};

// Every company by surname and codes; opens the sheet of the chosen one.
class ListCompany : public RecordList {
    Q_OBJECT
public:
    explicit ListCompany(QWidget* parent);
    ~ListCompany() override;

    _listCompany* companyNode = nullptr;
    _listCompany* companies;

    void readCompanyData();
    QString createItemForList(_company* record) const;
    QString headerListCompany() const;

public slots:
    void goToViewCompany();
};

// The sheet of one company (borrowed) with its installations; a chosen
// installation opens in its sheet.
class ViewCompany : public ScreenDialog {
    Q_OBJECT
public:
    ViewCompany(QWidget* parent, _company* record);
    ~ViewCompany() override;

    QMap<QString, QString> fileMap;
    _company* company;
    InfoBar* infoBar;
    QListWidget* itemList;
    QPushButton* viewButton;
    QPushButton* exitButton;

    void addInstallationOnList();
    QString createItemForList(_installation* record) const;
    QString headerListInstallation() const;

public slots:
    void goToViewInstallation();
    void goToEnableView();
};
