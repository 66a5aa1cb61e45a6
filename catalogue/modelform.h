#pragma once
#include "screenkit/screenkit.h"
#include "storage/catalogue.h"

#include <QMap>
#include <QString>

class InfoBar;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

// How a model screen uses the form: the points in which the three screens
// differ.
struct ModelFormKind {
    enum StartText {
        // Empty for a zero value; Pmax to Isc from the record, the others
        // the field's text.
        EmptyWhenZero,
        // Pmax from the record (empty when it reads "0.0"), NOCT to Isc from
        // the record, the others the field's text.
        RecordFirst,
        // The field's text; Pmax empty when it reads "0.0".
        FieldText,
    };
    const char* title;
    // A brand combo, else a line edit that opens no keyboard.
    bool brandChoice;
    // An editable combo of the brand's models, else a line edit.
    bool modelChoice;
    bool resetButton;
    double vocMin;
    double vocMax;
    int betaDecimals;
    bool emptyNameAllowed;
    StartText startText;
};

// The rated data of one model on a full screen: brand and model rows, the
// grid of the eleven values with the cell-technology chooser, and Salva,
// (Reset,) Exit. Entries go through the on-screen keyboard with the fixed
// ranges of each field; the screens add what they do with them.
class ModelForm : public ScreenDialog {
    Q_OBJECT
public:
    // The eleven numeric fields.
    enum Field { Pmax, Noct, Vmpp, Impp, Voc, Isc, Alpha, Beta, Gamma, TollMinus, TollPlus, FieldCount };

    ~ModelForm() override;

    // The value of field as the form shows it.
    QString valueText(int field, float value) const;

    // The record under edit; its texts belong to the screen.
    _panel panel{};
    QMap<QString, int> typeMap;
    InfoBar* infoBar;
    QComboBox* brandCombo = nullptr;
    QLineEdit* brandEdit = nullptr;
    QComboBox* modelCombo = nullptr;
    QLineEdit* modelEdit;
    QLineEdit* fieldEdits[FieldCount];
    QComboBox* typeCombo;
    QPushButton* saveButton;
    QPushButton* resetButton = nullptr;
    QPushButton* exitButton;

public slots:
    void editLineObject(QObject* lineObject) override;
    void selectPanelType();

protected:
    ModelForm(QWidget* parent, const ModelFormKind& kind);

    void createLineEdit(QGridLayout* grid, QLineEdit* lineEdit, QString label, QString unit, int row, int column);
    void prepareCombo();
    // The record's values into the fields, the chooser without its signal.
    void showFeature();
    // Puts the text cursor at the start of the long fields.
    void resetCursors();
    // A value of the record by field.
    float& value(int field);

    // What the screen does with an entry: an accepted or refused value, an
    // accepted or refused name, a chosen technology, and after every
    // accepted keyboard.
    virtual void valueEntered(int field, bool accepted) = 0;
    virtual void nameEntered(bool accepted, const QString& name) = 0;
    virtual void typeChosen() = 0;
    virtual void keyboardDone() = 0;
    // The model keyboard's start text.
    virtual QString nameStart() const;

private:
    QString numericStart(int field) const;
    void takeValue(int field, const QString& entered);
    void takeName(const QString& entered);
    void buildFocusChains(QWidget* brand, QWidget* model);

    const ModelFormKind kind;
};
