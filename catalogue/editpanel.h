#pragma once
#include "catalogue/modelform.h"
#include "storage/catalogue.h"

// The model editor of the catalogue menu: a brand and one of its models are
// chosen with two combos; Salva rewrites the chosen model's own file with
// the name and values on the form, Reset reads it back. The brand list is
// only read and is not handed back.
class EditPanel : public ModelForm {
    Q_OBJECT
public:
    EditPanel(QWidget* parent, _listBrand* brandList);
    ~EditPanel() override;

    _listBrand* brandList;
    _listModel* modelList = nullptr;

public slots:
    void selectBrandOnCombo();
    void selectModelOnCombo();
    void modelReloaded();
    void savePanelEdited();

protected:
    void valueEntered(int field, bool accepted) override;
    void nameEntered(bool accepted, const QString& name) override;
    void typeChosen() override;
    void keyboardDone() override;
    QString nameStart() const override;

private:
    void insertBrandOnCombo();
    void viewFeaturePanel();
    void resetCursorPosition();
    void releaseModels();

    _listBrand* brandCursor;
    _listModel* modelCursor = nullptr;
    // The model whose file the form edits; null when none is chosen.
    _listModel* chosenModel = nullptr;
    bool modified = false;
};
