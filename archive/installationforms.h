#pragma once
#include "archive/recordform.h"
#include "storage/installation.h"
#include "storage/measures.h"

class QLineEdit;

// The installation entry and edit forms: seven fields and the module and
// string measurements attached. The edit form (with a record) rewrites the
// file of its node; the entry form creates a new file. The node and the
// record are borrowed and never changed.
class InstallationForm : public RecordForm {
    Q_OBJECT
public:
    ~InstallationForm() override;

    _listInstallation* installationNode;
    const _installation* installation;
    QMap<QString, QString> panelFileMap;
    QMap<QString, QString> stringFileMap;
    QLineEdit* idEdit;
    QLineEdit* cityEdit;
    QLineEdit* zipEdit;
    QLineEdit* provEdit;
    QLineEdit* streetEdit;
    QLineEdit* nstriEdit;
    QLineEdit* npoweEdit;
    QComboBox* panelCombo;
    QComboBox* stringCombo;
    QPushButton* addPanelButton;
    QPushButton* removePanelButton;
    QPushButton* addStringButton;
    QPushButton* removeStringButton;

public slots:
    void resetParameters();
    void saveInstallation();
    void addMeaPanelToInstallation();
    void delMeaPanelToInstallation();
    void addMeaStringToInstallation();
    void delMeaStringToInstallation();

protected:
    InstallationForm(QWidget* parent, _listInstallation* node, const _installation* record);
    void entryDone() override;

private:
    bool editing() const { return installation != nullptr; }
    void takeNumberOfStrings(const QString& entered);
    void takeNominalPower(const QString& entered);
    void addMeasure(AttachedList* list, _meaType kind);
    // The measurements of a file list into an attached list.
    template <class Node>
    void refill(AttachedList* list, const Node* head, _meaType kind);
    _installation* buildRecord() const;

    AttachedList panelList;
    AttachedList stringList;
};

class InsertInstallation : public InstallationForm {
    Q_OBJECT
public:
    explicit InsertInstallation(QWidget* parent);
};

class EditInstallation : public InstallationForm {
    Q_OBJECT
public:
    EditInstallation(QWidget* parent, _listInstallation* node, _installation* record);
};
