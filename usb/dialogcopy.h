#pragma once
#include "screenkit/screenkit.h"

#include <QDir>
#include <QString>

class GpioKeyboard;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

// What sets the two archive copies apart.
struct CopyDirection {
    const char* objectName;
    const char* title;   // also the progress label
    const char* prompt;  // above the list
    const char* script;
    bool fromStick;  // the confirmed directory holds the copy; read, not replaced
};

// The browser of the stick's directories and the archive copy of one
// direction: one script call per data folder under a progress with
// "Cancella...". Every program gets canonical paths at or below the mount
// point, never through a linked "meridodata".
class DialogCopy : public ScreenDialog {
    Q_OBJECT
public:
    DialogCopy(QWidget* parent, const CopyDirection& direction);

    int setBaseDir();
    int readDir();

    // The data folders, in copy order.
    static const char* const strDirDB[5];

    QString baseDir;
    QString currentPath;
    QDir dir;
    QLabel* promptLabel;
    QListWidget* dirList;
    QPushButton* openButton;
    QPushButton* backButton;
    QPushButton* confirmButton;
    QPushButton* exitButton;
    GpioKeyboard* gpioKeyboard;

public slots:
    void selectDir();
    void copyDataBaseTo();
    void upDir();
    void backDir();
    void initializeDir();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The stick's archive folder of the browsed directory, when a copy may
    // go there: the directory lies at or below the mount point and its
    // "meridodata" is no link (and, read from the stick, a directory).
    QString archiveFolder() const;
    bool currentIsArchive() const;
    void listFirst();
    void copyFolders(class QProgressDialog* progress, const QString& stickDir);
    QPushButton* newButton(const QString& text, const char* icon, bool flat, bool smallIcon);
    screenkit::KeyTable keyTable();

    const CopyDirection& direction;
};
