/*
 * Sets up Qt's environment for a screen of fixed size and density, and builds the progress dialogs
 * shown on it. The display part works through environment variables and a JSON file, which Qt
 * takes in when the application object is made, so later calls would come too late.
 */
#include "platform/screen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>

namespace platform {

void prepareDisplay()
{
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", QByteArray::number(ScreenDpi));
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    // The size and DPI are part of the name, here merido-screen-480x272-25.json, so other
    // constants lead to a file of their own instead of reusing this one.
    QString config = QDir::temp().filePath(QStringLiteral("merido-screen-%1x%2-%3.json")
                                               .arg(ScreenWidth)
                                               .arg(ScreenHeight)
                                               .arg(ScreenDpi));
    if (!QFile::exists(config)) {
        // Written under a name with the process id and then renamed, so a process starting at the
        // same time does not find a half-written file. If another process got there first, the
        // rename fails and its file is used.
        QFile file(config + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid()));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral("{\"screens\":[{\"name\":\"lcd\",\"x\":0,\"y\":0,\"width\":%1,"
                                  "\"height\":%2,\"logicalDpi\":%3,\"logicalBaseDpi\":%3,\"dpr\":1}]}\n")
                       .arg(ScreenWidth)
                       .arg(ScreenHeight)
                       .arg(ScreenDpi)
                       .toUtf8());
        file.close();
        QFile::rename(file.fileName(), config);
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
}

QString progressStyleSheet(ProgressColour colour)
{
    return QStringLiteral(
               "QProgressBar:horizontal {border: 1px solid gray;border-radius: 3px;background: "
               "white;padding: 1px;text-align: center;}QProgressBar::chunk:horizontal {background: "
               "qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, stop: 0 %1, stop: 1 white);}")
        .arg(colour == ProgressColour::Green ? QStringLiteral("green") : QStringLiteral("blue"));
}

QProgressDialog* newProgressDialog(const QString& label, const QString& cancelText, int minimum,
                                   int maximum, QWidget* parent, ProgressColour colour)
{
    auto* dialog = new QProgressDialog(label, cancelText, minimum, maximum, parent, PopupFlags);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setStyleSheet(progressStyleSheet(colour));
    // Qt would show a new dialog by itself after its minimum duration, over
    // whatever box waits for the user by then; it shows once its work starts.
    dialog->reset();
    return dialog;
}

}  // namespace platform
