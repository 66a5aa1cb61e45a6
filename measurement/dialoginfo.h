#pragma once
#include "screenkit/screenkit.h"

class QDateTime;
class QLineEdit;
class QPushButton;

// The title variant of the save dialog; every value other than
// DIALOG_STRING acts as DIALOG_PANEL.
enum _typeDialog : int { DIALOG_PANEL = 0, DIALOG_STRING = 1 };

// The date, time and comment under which a new measurement is saved. After
// Accepted the opener reads dateText, timeText and commentText (empty: no
// comment), 8-bit local texts of at most 255 bytes.
class DialogInfo : public ScreenDialog {
    Q_OBJECT
public:
    DialogInfo(QWidget* parent, _typeDialog type, const QString& comment);

    // Longest texts of the fields, in characters.
    static constexpr int DateLength = 10;
    static constexpr int TimeLength = 5;

    static QString proposedDate(const QDateTime& now);
    static QString proposedTime(const QDateTime& now);

    char dateText[256];
    char timeText[256];
    char commentText[256];
    QString initialComment;
    QLineEdit* dateEdit;
    QLineEdit* timeEdit;
    QLineEdit* commentEdit;
    QPushButton* saveButton;
    QPushButton* resetButton;
    QPushButton* exitButton;

public slots:
    void resetParameters();
    void editLineObject(QObject* lineObject) override;
    void goToFinalizeParam();

private:
    QLineEdit* newField();
    QPushButton* newButton(const QString& text, const char* icon);
    void addTextField(QLineEdit* edit, const QString& title, bool keypad, int limit);
    void refreshSave();
};
