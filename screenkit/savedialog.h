#pragma once
#include "screenkit/screenkit.h"

#include <QString>
#include <cstddef>

class QDateTime;
class QLineEdit;
class QPushButton;

// The pop-up that asks for the date, time and comment under which something
// is saved: a form of the three fields, each entered through the on-screen
// keyboard, over "Salva", "Reset" and "Exit" (the default). It proposes the
// current date and time and the given comment. "Salva" writes the three
// texts into the result buffers of the class built on it (8-bit local, at
// most ResultSize - 1 bytes; an empty comment leaves its buffer as it is)
// and accepts; "Exit" rejects.
class SaveDialog : public ScreenDialog {
    Q_OBJECT
public:
    // Longest texts of the fields, in characters.
    static constexpr int DateLength = 10;
    static constexpr int TimeLength = 5;
    // Size of each result buffer.
    static constexpr std::size_t ResultSize = 256;

    static QString proposedDate(const QDateTime& now);
    static QString proposedTime(const QDateTime& now);

    QString initialComment;
    QLineEdit* dateEdit;
    QLineEdit* timeEdit;
    QLineEdit* commentEdit;
    QPushButton* saveButton;
    QPushButton* resetButton;
    QPushButton* exitButton;

public slots:
    // Proposes the current date and time (also into the date and time
    // buffers) and the initial comment.
    void resetParameters();
    void editLineObject(QObject* lineObject) override;
    void goToFinalizeParam();

protected:
    // The texts, translated by the class built on the form.
    struct Texts {
        QString title;
        QString date;
        QString time;
        QString comment;
        QString save;
        QString reset;
        QString exit;
    };
    // The result buffers, each of ResultSize bytes.
    struct Results {
        char* date;
        char* time;
        char* comment;
    };

    // Builds the form; the results are not written before the class built
    // on it runs resetParameters at the end of its constructor. With
    // resetRefreshesSave, Reset also enables or disables "Salva".
    SaveDialog(QWidget* parent, const QString& objectName, const Texts& texts, const QString& comment,
               Results results, bool resetRefreshesSave);

private:
    QLineEdit* newField(const QString& label, bool keypad, int limit);
    QPushButton* newButton(const QString& text, const char* icon);
    void refreshSave();

    Results results;
    bool resetRefreshesSave;
};
