/*
 * Gives the USB screens their path tests, progress window and program runs. Paths are made
 * canonical first, because the containment test compares text only and does not look at the disk.
 */
#include "usb/utilityusb.h"

#include "drivers/usbmount.h"
#include "platform/paths.h"
#include "platform/runner.h"
#include "platform/screen.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <cstdio>

QString canonicalDir(const QString& path)
{
    QFileInfo info(path);
    return !path.isEmpty() && info.isDir() ? info.canonicalFilePath() : QString();
}

bool liesWithin(const QString& path, const QString& base)
{
    if (path.isEmpty() || base.isEmpty())
        return false;
    if (path == base)
        return true;
    // The closing slash keeps siblings out: with base "/media/usb", "/media/usb/a" passes and
    // "/media/usb2" does not. A base of "/" already ends in one and is not doubled.
    QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return path.startsWith(prefix);
}

QString stickMountPoint()
{
    std::string mountPoint = usbMountPoint();
    if (mountPoint.empty())
        return {};
    return canonicalDir(QString::fromLocal8Bit(platform::rootedPath(mountPoint)));
}

std::unique_ptr<QProgressDialog> showUsbProgress(const QString& label, const QString& cancelText, int maximum,
                                                 QWidget* parent, int minimumDuration)
{
    std::unique_ptr<QProgressDialog> progress(
        new QProgressDialog(label, cancelText, 0, maximum, parent, platform::PopupFlags));
    progress->setMinimumDuration(minimumDuration);
    progress->setWindowModality(Qt::WindowModal);
    progress->setValue(0);
    progress->show();
    // Lets the window paint before the caller blocks in a program or a sleep.
    QApplication::processEvents();
    return progress;
}

int runUsbProgram(const std::string& program, const std::vector<std::string>& args, std::string* output)
{
    int status = platform::runProgram(program, args, output);
    std::printf("%s : exit status %d\n", program.c_str(), status);
    // Brings the line out at once even when stdout is buffered.
    std::fflush(stdout);
    return status;
}
