#pragma once
#include "screenkit/screenkit.h"

#include <QMap>
#include <QString>
#include <functional>

class InfoBar;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// A list of records attached to the record of a form: its combo of labels,
// the add and remove buttons beside it and the map from label to file name.
struct AttachedList {
    QMap<QString, QString>* fileMap = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;

    bool contains(const QString& label) const;
    // Enters label (an equal label gets the new file name) and appends it.
    void attach(const QString& label, const QString& fileName);
    // The current entry leaves the combo and the map; nothing when empty.
    void removeCurrent();
    void clear();
    // The file names by prepending in ascending label order, so that the
    // head holds the greatest label.
    template <class Node>
    Node* fileList(Node* (*prepend)(Node*, const char*)) const
    {
        Node* head = nullptr;
        for (const QString& file : *fileMap)
            head = prepend(head, file.toLocal8Bit().constData());
        return head;
    }
};

// The frame of the archive's entry and edit forms: status bar, entry
// fields, attached lists, and the Save, Reset and Exit row.
class RecordForm : public ScreenDialog {
    Q_OBJECT
public:
    ~RecordForm() override;

    bool saveEnabled = false;
    InfoBar* infoBar;
    QPushButton* saveButton;
    QPushButton* resetButton;
    QPushButton* exitButton;

public slots:
    // The entry of one field, then Save follows the form's rule.
    void editLineObject(QObject* lineObject) override;

protected:
    RecordForm(QWidget* parent, const QString& objectName, const QString& title);

    QLineEdit* newField(const QString& title, bool keypad, std::function<void(const QString&)> take);
    // The combo of an attached list with its two buttons, in a row.
    QHBoxLayout* newAttachedRow(AttachedList* list, QMap<QString, QString>* map);
    QHBoxLayout* newButtonRow();
    // A grid row of two labelled fields (the first column at least 40 wide)
    // and an optional unit after the second.
    QGridLayout* pairRow(const QString& leftLabel, QWidget* left, const QString& rightLabel, QWidget* right,
                         const QString& unit = {});
    // The text a field takes: at most 255 characters and 255 bytes in its
    // stored 8-bit form; else the form's "Troppo lungo." box and false.
    bool fitsField(const QString& entered);
    // The form's error box: "Testo inserito" with its text and informative text.
    void showEntryError(const QString& text, const QString& informativeText = {});
    // The message of a refused entry in the form's error box.
    virtual void showFieldMessage(const QString& message) { showEntryError(message); }
    // A result box of a save.
    void showSaveResult(const QString& text, const QString& informativeText = {});
    void showSaveFailed();
    // Texts of the form in their stored 8-bit form; empty text is absent.
    static char* storedText(const QLineEdit* edit);
    static QString shownText(const char* stored);
    // Cursor at the start of every field, so long texts show their beginning.
    void resetCursorPosition();
    // After every entry: saveEnabled from the form's rule, then the button.
    virtual void entryDone() = 0;
    void enableSave();
    // Return on the buttons: their actions.
    void addReturnActions();

    std::vector<AttachedList*> attachedLists;
};
