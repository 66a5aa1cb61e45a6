/*
 * Sets up a test process and gives its tests throwaway instrument roots, temporary time scales, a
 * guard against message boxes nobody answers, and screenshots. The process set-up comes before the
 * application object, the box guard after it. Roots and time scales are scoped objects: each puts
 * its setting in place when made and ends it when destroyed, so nested ones must end in reverse
 * order.
 */
#include "tests/kit/testkit.h"

#include "platform/handoff.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "sim/bootloader.h"
#include "sim/ptypeer.h"
#include "sim/root.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace testkit {

void prepareTestProcess()
{
    // Variables set by the caller win. The user id in the name keeps users of one machine apart,
    // and the directory is open to its owner alone, as Qt expects of a runtime directory.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        QString runtime = QDir::tempPath() + QStringLiteral("/merido-runtime-%1").arg(getuid());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::prepareDisplay();
    platform::setTimeScale(TimeScale);
    platform::setLineHook(&PtyPeer::handOff);
    platform::setNodeHook(&sim::PowerCycleWatch::handOff);
}

FreshRoot::FreshRoot() : temporary(QDir::tempPath() + QStringLiteral("/merido-root-XXXXXX"))
{
    valid = temporary.isValid() && sim::createInstrumentRoot(dir());
    // Entered only when the tree was built. Being declared after temporary, atRoot is destroyed
    // first, while the directory still exists.
    if (valid)
        atRoot.emplace(dir());
}

FreshRoot::~FreshRoot() = default;

std::string FreshRoot::dir() const { return temporary.path().toStdString(); }

QString FreshRoot::path(const QString& systemPath) const { return temporary.path() + systemPath; }

QByteArray FreshRoot::readFile(const QString& systemPath) const
{
    QFile file(path(systemPath));
    // A missing file and an empty one both read as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FreshRoot::writeFile(const QString& systemPath, const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(path(systemPath)).path());
    QFile file(path(systemPath));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

ScopedTimeScale::ScopedTimeScale(double scale) : saved(platform::timeScale()) { platform::setTimeScale(scale); }

ScopedTimeScale::~ScopedTimeScale() { platform::setTimeScale(saved); }

qint64 timedAtLongScale(const std::function<void()>& call)
{
    ScopedTimeScale longer(LongTimeScale);
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.elapsed();
}

void failOnUnansweredBoxes()
{
    static QElapsedTimer clock;
    clock.start();
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            QVariant seen = box->property("merido-seen");
            if (!seen.isValid()) {
                // The first sight is stamped on the box itself, so the stamp goes away with it. A
                // box first seen at 300 ms is failed by the first tick at 10300 ms or later.
                box->setProperty("merido-seen", clock.elapsed());
                continue;
            }
            if (clock.elapsed() - seen.toLongLong() < UnansweredBoxMs)
                continue;
            QString text = QStringLiteral("message box left unanswered: \"%1\": \"%2\" \"%3\"")
                               .arg(box->windowTitle(), box->text(), box->informativeText());
            QTest::qFail(qPrintable(text), __FILE__, __LINE__);
            // qFail only records the failure; closing the box is what lets a blocked exec()
            // return.
            box->done(-1);
        }
    });
    timer->start(100);
}

void saveScreenshot(QWidget* widget, const QString& name)
{
    QString dir = qEnvironmentVariable("MERIDO_SCREENSHOTS");
    if (dir.isEmpty() || !widget)
        return;
    QDir().mkpath(dir);
    widget->grab().save(dir + "/" + name + ".png");
}

}  // namespace testkit
