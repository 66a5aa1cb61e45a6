#pragma once
#include "catalogue/modelform.h"
#include "storage/catalogue.h"

// The editor of one model named by its brand directory and file name: the
// brand is shown and stays; Salva rewrites the same file, Reset goes back
// to what was last read or stored. Nothing is read back by the opener.
class EditSelectedPanel : public ModelForm {
    Q_OBJECT
public:
    // The two names are read only while the screen is built.
    EditSelectedPanel(QWidget* parent, const char* brandDir, const char* modelFile);
    ~EditSelectedPanel() override;

public slots:
    void modelReloaded();
    void savePanelEdited();

protected:
    void valueEntered(int field, bool accepted) override;
    void nameEntered(bool accepted, const QString& name) override;
    void typeChosen() override;
    void keyboardDone() override;

private:
    void viewFeaturePanel();
    void resetCursorPosition();

    // What was last read or stored; panel is the working copy.
    _panel savedPanel{};
    bool modified = false;
};
