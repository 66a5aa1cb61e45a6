#pragma once
#include "catalogue/modelform.h"
#include "storage/catalogue.h"

// Entry of a new model into a brand of the catalogue. Salva overwrites the
// brand's model of the same display name, else makes a new model file; the
// screen stays open for the next model. The brand list is only read: after
// exec() the opener takes brandList back, the very list it gave.
class NewPanel : public ModelForm {
    Q_OBJECT
public:
    NewPanel(QWidget* parent, _listBrand* brandList);

    _listBrand* brandList;

public slots:
    void savePanel();

protected:
    void valueEntered(int field, bool accepted) override;
    void nameEntered(bool accepted, const QString& name) override;
    void typeChosen() override;
    void keyboardDone() override;

private:
    void resetFeature();
    bool enteredFeature() const;
    bool enteredAllParamPanel();
    void insertBrandOnCombo();
    void resetLineEdit();

    _listBrand* brandCursor;
    bool featureEntered[FieldCount];
    bool modelNameEntered = false;
    bool allEntered = false;
};
