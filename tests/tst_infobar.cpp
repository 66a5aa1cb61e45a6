// The status bar: clock, power icon, USB icon, and the low-battery lock-out.
#include "screenkit/infobar.h"
#include "screenkit/powercheck.h"
#include "sim/ad7795.h"
#include "sim/devices.h"
#include "sim/root.h"
#include "tests/kit/screentest.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A fresh root with its simulated converter, which gives the battery level.
struct Instrument {
    // Members are built in declaration order and destroyed in reverse, so the root exists before
    // the converter and outlives it.
    testkit::FreshRoot root;
    sim::Ad7795 converter;
    Instrument()
    {
        converter.open();
        converter.start();
    }
    // Battery counts inside each level's band.
    void setBatteryLevel(int level)
    {
        // Indexed by level from 0 (full) to 7 (flat), with counts falling as the level number
        // rises: level 2 sets 32500, which the bar shows as the 50 icon. The index is not checked,
        // so callers must stay within 0 to 7.
        const int counts[] = {34000, 33000, 32500, 31500, 30500, 29500, 28500, 27000};
        converter.setChannelCounts(BatteryChannel, counts[level]);
    }
    static constexpr int BatteryChannel = 5;
};

// An empty resource name means that the label must show no picture at all.
bool showsPicture(QLabel* label, const QString& resource)
{
    const QPixmap shown = label->pixmap();
    if (resource.isEmpty())
        return shown.isNull();
    // The null test has to come first: a missing resource loads as a null pixmap, and two null
    // images compare equal, so an empty label would pass. Otherwise the comparison is by pixels,
    // not by name.
    return !shown.isNull() && shown.toImage() == QPixmap(resource).toImage();
}

std::vector<DialogShutDown*> lockOuts()
{
    std::vector<DialogShutDown*> open;
    // topLevelWidgets() also returns dialogs that have a parent, as long as they are windows of
    // their own, so a lock-out parented to a status bar is found.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<DialogShutDown*>(widget); dialog && dialog->isVisible())
            open.push_back(dialog);
    return open;
}

// A full screen with its status bar, as every screen builds it.
struct Screen {
    // The window owns the bar through Qt's parent link; bar is only a plain pointer to it and
    // dangles once the window is gone.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    InfoBar* bar = nullptr;
    Screen()
    {
        auto* layout = new QVBoxLayout(window.get());
        bar = new InfoBar(window.get());
        layout->addWidget(bar);
        layout->addStretch();
        window->resize(480, 272);
        window->show();
    }
};

// The bar's first delay in scaled test time. Tests use fractions of it to look before the delay
// ends or to wait for several delays.
const int FirstDelayMs = int(2000 * testkit::TimeScale);

}  // namespace

class TestInfoBar : public QObject {
    Q_OBJECT
private slots:
    void clock_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // The day is not padded but the month and hour are, and the 59 seconds are dropped, not
        // rounded up to 09:06.
        QTest::newRow("date and time") << 0 << "7/05/12 09:05";
        // The date alone keeps its trailing space, which constructionReadsClockModeAndUsb() also
        // expects on the label.
        QTest::newRow("date") << 1 << "7/05/12 ";
        QTest::newRow("time") << 2 << "09:05";
        QTest::newRow("unknown") << 3 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void clock()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QCOMPARE(clockText(mode, QDateTime(QDate(2012, 5, 7), QTime(9, 5, 59))), text);
    }

    void batteryIcons_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("upright");
        QTest::addColumn<QString>("icon");
        const char* const names[] = {"full", "75", "50", "25", "15", "alert", "empty"};
        for (bool upright : {false, true}) {
            const char* prefix = upright ? "v" : "";
            // Only levels 0 to 6 have a picture; 7 and -1 must give an empty name. For example,
            // upright level 2 makes the row v2 and expects :/icon/vbattery-50.png.
            for (int level = 0; level < 7; ++level)
                QTest::addRow("%s%d", prefix, level)
                    << level << upright << QString(":/icon/%1battery-%2.png").arg(prefix, names[level]);
            QTest::addRow("%s7", prefix) << 7 << upright << "";
            QTest::addRow("%s-1", prefix) << -1 << upright << "";
        }
    }
    void batteryIcons()
    {
        QFETCH(int, level);
        QFETCH(bool, upright);
        QFETCH(QString, icon);
        QCOMPARE(batteryIcon(level, upright ? PowerIcons::Upright : PowerIcons::Bar), icon);
        // Loading the picture shows that the name matches a resource that exists, which comparing
        // strings alone cannot.
        if (!icon.isEmpty())
            QVERIFY(!QPixmap(icon).isNull());
    }

    void adapterIcons()
    {
        QCOMPARE(adapterIcon(), QString(":/icon/ac-adapter.png"));
        QCOMPARE(adapterIcon(PowerIcons::Upright), QString(":/icon/vac-adapter.png"));
        QVERIFY(!QPixmap(adapterIcon(PowerIcons::Upright)).isNull());
    }

    void constructionReadsClockModeAndUsb()
    {
        Instrument instrument;
        // The configuration and the stub program must be in place before Screen is built, because
        // the bar reads both while it is constructed. Mode 2 is the time alone, as in the clock
        // rows.
        instrument.root.writeFile("/etc/merido.conf", "tclock = 2\n");
        sim::installStubProgram("/usr/bin/checkmountusb.sh", "/dev/sda1 on /media/usb type vfat\n");
        Screen screen;
        QCOMPARE(screen.bar->objectName(), QString("InfoBar"));
        QCOMPARE(screen.bar->clockLabel->text(), QTime::currentTime().toString("HH:mm"));
        QVERIFY(screen.bar->usb);
        QVERIFY(showsPicture(screen.bar->usbLabel, ":/icon/usb-info.png"));
        screen.bar->setTitle("Titolo");
        QCOMPARE(screen.bar->titleLabel->text(), QString("Titolo"));
        // Switching the mode must rewrite the label at once, since the next check runs without any
        // event processing.
        screen.bar->chooseDisplayClock(CLOCK_DATE);
        QCOMPARE(screen.bar->clockLabel->text(), QDate::currentDate().toString("d/MM/yy") + " ");
        screen.bar->setUsb(false);
        QVERIFY(showsPicture(screen.bar->usbLabel, {}));
    }

    void noStickNoUsbIcon()
    {
        Instrument instrument;
        Screen screen;
        QVERIFY(!screen.bar->usb);
        QVERIFY(showsPicture(screen.bar->usbLabel, {}));
    }

    // On battery the adapter icon stays for the first delay, then the level shows.
    void batteryIconAfterFirstDelay()
    {
        Instrument instrument;
        // Level 0 on this line means that mains is absent.
        sim::setGpioLevel(sim::MainsNode, 0);
        instrument.setBatteryLevel(2);
        QElapsedTimer clock;
        // Started before the bar is built, so the measured time is never shorter than the age of
        // the bar. If it is still below the first delay, the bar's delay cannot have passed
        // either.
        clock.start();
        Screen screen;
        QVERIFY(showsPicture(screen.bar->powerLabel, ":/icon/ac-adapter.png"));
        // Looked at again before the first delay has passed, unless the
        // machine was too busy to look in time.
        screentest::runFor(FirstDelayMs / 2);
        // No events are processed between this reading and the look at the label, so the icon
        // cannot change in between. On a slow run early is false and the check is passed over
        // instead of failing.
        const bool early = clock.elapsed() < FirstDelayMs;
        QVERIFY(!early || showsPicture(screen.bar->powerLabel, ":/icon/ac-adapter.png"));
        QTRY_VERIFY(showsPicture(screen.bar->powerLabel, ":/icon/battery-50.png"));
        testkit::saveScreenshot(screen.window.get(), "infobar-battery-50");

        // The same bar must notice the change without being rebuilt, which shows that it goes on
        // checking the power after the first time.
        sim::setGpioLevel(sim::MainsNode, 1);
        QTRY_VERIFY(showsPicture(screen.bar->powerLabel, ":/icon/ac-adapter.png"));
        testkit::saveScreenshot(screen.window.get(), "infobar-mains");
    }

    // A flat battery with mains present, or a mains line that cannot be read,
    // counts as mains.
    void flatBatteryOnMains_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("mains present") << false;
        QTest::newRow("mains line unreadable") << true;
    }
    void flatBatteryOnMains()
    {
        QFETCH(bool, unreadable);
        Instrument instrument;
        // Level 7 off mains would open the lock-out, so in both rows only the mains line prevents
        // it.
        instrument.setBatteryLevel(7);
        if (unreadable) {
            // The line is set to absent before reads are made to fail: if the bar used the stored
            // level instead of the failure, the lock-out would open.
            sim::setGpioLevel(sim::MainsNode, 0);
            sim::setNodeFailures(sim::MainsNode, "read");
        }
        Screen screen;
        // The first power check has run once the bar keeps its timer.
        QTRY_VERIFY(screen.bar->powerTimer != nullptr);
        // This is meaningful only after the wait above; earlier, no check has run and no lock-out
        // could be open anyway.
        QVERIFY(lockOuts().empty());
        QVERIFY(showsPicture(screen.bar->powerLabel, ":/icon/ac-adapter.png"));
    }

    // The lock-out holds the board off until mains returns, then lets it run.
    // It runs a nested event loop, so the test acts from inside it.
    void lockOutUntilMainsReturns()
    {
        Instrument instrument;
        // Starts at 0, so that the 1 seen inside the lock-out must have been set by it, and the 0
        // at the end shows that it was taken back.
        sim::setGpioLevel(sim::EnableNode, 0);
        sim::setGpioLevel(sim::MainsNode, 0);
        instrument.setBatteryLevel(7);
        // The counter runs on across tests in this process, so the test compares against its value
        // at the start.
        const int openings = DialogShutDown::openings();
        bool seen = false;
        // The watch is set before the screen exists, because once the lock-out opens its nested
        // loop holds up the code that was running, and only a timer can act.
        whenLockOutOpens([&](DialogShutDown* lockOut, InfoBar* bar) {
            seen = true;
            // A failed QVERIFY returns from this lambda at once. Without the guard mains would
            // stay absent and the lock-out's loop would never end; with it, mains returns on each
            // way out.
            auto release = qScopeGuard([] { sim::setGpioLevel(sim::MainsNode, 1); });
            QVERIFY(DialogShutDown::isOpen());
            QCOMPARE(lockOut->windowTitle(), QString("Batteria"));
            QCOMPARE(sim::gpioLevel(sim::EnableNode), 1);
            QStringList texts;
            for (QLabel* label : lockOut->findChildren<QLabel*>())
                texts << label->text();
            QVERIFY(texts.contains("Batteria Insufficiente."));
            QVERIFY(texts.contains("Ricaricare la batteria."));
            testkit::saveScreenshot(lockOut, "lockout");

            // No key and no close ends it, and the clock keeps running meanwhile.
            QTest::keyClick(lockOut, Qt::Key_Escape);
            // close() returns false when the dialog refuses to close.
            QVERIFY(!lockOut->close());
            // reject() is the call QDialog makes for Escape, tried here directly as well.
            lockOut->reject();
            QCoreApplication::processEvents();
            QCOMPARE(lockOuts().size(), std::size_t(1));
            QVERIFY(lockOut->isVisible());
            QCOMPARE(sim::gpioLevel(sim::EnableNode), 1);
            // The label is emptied by hand, so text can come back only if the clock's own update
            // still runs inside the nested loop.
            bar->clockLabel->clear();
            QTRY_VERIFY(!bar->clockLabel->text().isEmpty());
        });
        Screen screen;
        // Waits for the lambda to start. A check that fails inside it is still recorded against
        // this test, although it leaves only the lambda.
        QTRY_VERIFY(seen);
        QTRY_VERIFY(lockOuts().empty());
        QVERIFY(!DialogShutDown::isOpen());
        QCOMPARE(DialogShutDown::openings(), openings + 1);
        QCOMPARE(sim::gpioLevel(sim::EnableNode), 0);
        QVERIFY(showsPicture(screen.bar->powerLabel, ":/icon/ac-adapter.png"));
    }

    // Several status bars, one lock-out.
    void oneLockOutAtATime()
    {
        Instrument instrument;
        sim::setGpioLevel(sim::MainsNode, 0);
        instrument.setBatteryLevel(7);
        // Holds the largest number of lock-outs seen together, as a second one might show only for
        // a moment between samples.
        std::size_t most = 0;
        whenLockOutOpens([&](DialogShutDown*, InfoBar*) {
            // Thirty waits of a quarter delay make about 7.5 first delays, long enough for the
            // first check of both bars to fall due while the lock-out is open.
            for (int i = 0; i < 30; ++i) {
                screentest::runFor(FirstDelayMs / 4);
                most = std::max(most, lockOuts().size());
            }
            // Mains returns only after the last sample; earlier, the lock-out could close and a
            // later one would no longer overlap it.
            sim::setGpioLevel(sim::MainsNode, 1);
        });
        Screen first;
        Screen second;
        QTRY_VERIFY(most > 0);
        QTRY_VERIFY(lockOuts().empty());
        QCOMPARE(most, std::size_t(1));
        QCOMPARE(sim::gpioLevel(sim::EnableNode), 0);
    }

private:
    // Runs action once, inside the lock-out's own event loop, as soon as a
    // lock-out shows.
    void whenLockOutOpens(std::function<void(DialogShutDown*, InfoBar*)> action)
    {
        // Must be called before the lock-out can open. The timer polls because the lock-out is
        // opened from inside the bar's own check, where the test has no hook.
        auto* watch = new QTimer(this);
        // action is captured by value: this method returns long before the timer fires, so a
        // reference to its parameter would dangle.
        connect(watch, &QTimer::timeout, this, [watch, action] {
            std::vector<DialogShutDown*> open = lockOuts();
            if (open.empty())
                return;
            // Stopped before action runs, because action processes events itself and the timer
            // would otherwise fire again and run it a second time. deleteLater() is used because
            // this code runs inside the timer's own signal.
            watch->stop();
            watch->deleteLater();
            // The lock-out's parent is taken to be the bar that opened it; with a parent of
            // another type the cast passes null to action.
            action(open.front(), qobject_cast<InfoBar*>(open.front()->parentWidget()));
        });
        watch->start(1);
    }
};

MERIDO_SCREEN_TEST_MAIN(TestInfoBar)
#include "tst_infobar.moc"
