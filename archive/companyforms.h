#pragma once
#include "archive/recordform.h"
#include "storage/company.h"

class QLineEdit;

// The company entry and edit forms: ten fields and the installations
// attached. The edit form (with a record) rewrites the file of its node and
// follows one Save flag set by the last event; the entry form creates a new
// file and enables Save for a surname with a valid fiscal code or code.
// The node and the record are borrowed and never changed.
class CompanyForm : public RecordForm {
    Q_OBJECT
public:
    ~CompanyForm() override;

    QMap<QString, QString> fileMap;
    _listCompany* companyNode;
    const _company* company;
    bool surnValid = false;
    bool ninValid = false;
    bool codeValid = false;
    QLineEdit* surnEdit;
    QLineEdit* nameEdit;
    QLineEdit* ninEdit;
    QLineEdit* codeEdit;
    QLineEdit* cityEdit;
    QLineEdit* zipEdit;
    QLineEdit* provEdit;
    QLineEdit* streetEdit;
    QLineEdit* phoneEdit;
    QLineEdit* emailEdit;
    QComboBox* installationCombo;
    QPushButton* addButton;
    QPushButton* removeButton;

    QString createStrForInstallCombo(const char* id, const char* nstri, const char* npowe) const;

public slots:
    void resetParameters();
    void saveCompany();
    void addInstallationToCompany();
    void delInstallationToCompany();

protected:
    CompanyForm(QWidget* parent, _listCompany* node, const _company* record);
    void entryDone() override;
    void showFieldMessage(const QString& message) override;

private:
    bool editing() const { return company != nullptr; }
    void takeText(QLineEdit* edit, const QString& entered);
    void takeSurname(const QString& entered);
    void takeFiscalCode(const QString& entered);
    void takeCode(const QString& entered);
    void takePhone(const QString& entered);
    _company* buildRecord() const;

    AttachedList installations;
};

class InsertCompany : public CompanyForm {
    Q_OBJECT
public:
    explicit InsertCompany(QWidget* parent);
};

class EditCompany : public CompanyForm {
    Q_OBJECT
public:
    EditCompany(QWidget* parent, _listCompany* node, _company* record);
};
