#pragma once
#include "screenkit/screenkit.h"

class QLineEdit;
class QPushButton;

// The date, time and comment of a debug file. After Accepted the opener
// reads date, time and comment (empty: no comment), 8-bit local texts of at
// most 255 bytes.
class DialogInfoSave : public ScreenDialog {
    Q_OBJECT
public:
    DialogInfoSave(QWidget* parent, QString comment);

    // Longest texts of the fields, in characters.
    static constexpr int DateLength = 10;
    static constexpr int TimeLength = 5;

    char date[256];
    char time[256];
    char comment[256];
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
    QLineEdit* newField(const QString& label, bool keypad, int limit);
    QPushButton* newButton(const QString& text, const char* icon);
};
