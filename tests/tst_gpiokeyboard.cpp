// The front-panel key poller over the simulated key lines.
#include "embkeyboard/gpiokeyboard.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "sim/devices.h"
#include "tests/kit/screentest.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <functional>

namespace {

// A pop-up with its own poller whose key handler records what reaches it
// and, like every screen's handler, leaves the event not accepted.
class KeyScreen : public QDialog {
public:
    // The poller is created as a child of the dialog, so the dialog deletes it. Focus goes to the
    // line edit after show(), which gives each test a focused widget that would swallow keys if
    // they went to it and stopped there.
    KeyScreen() : QDialog(nullptr, platform::PopupFlags)
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit;
        first = new QPushButton(QStringLiteral("first"));
        second = new QPushButton(QStringLiteral("second"));
        layout->addWidget(edit);
        layout->addWidget(first);
        layout->addWidget(second);
        poller = new GpioKeyboard(this);
        show();
        edit->setFocus();
    }

    QList<int> keys;
    QList<QKeyEvent*> events;
    std::function<void(int)> onKey;
    QLineEdit* edit;
    QPushButton* first;
    QPushButton* second;
    GpioKeyboard* poller;
    // Latched: one malformed event turns it false for the life of the screen. It starts true, so
    // it proves something only together with a check that keys arrived.
    bool eventsWellFormed = true;

protected:
    // The key is recorded before onKey runs, so a callback already sees its own key in keys: the
    // count is 1 during the first call. onKey may spin an event loop, so this handler can be
    // entered again before it returns.
    void keyPressEvent(QKeyEvent* event) override
    {
        keys << event->key();
        eventsWellFormed = eventsWellFormed && event->modifiers() == Qt::NoModifier && event->text().isEmpty()
                           && !event->isAutoRepeat() && event->count() == 1;
        if (onKey)
            onKey(event->key());
        // Calls QWidget, not QDialog, on purpose: QDialog's handler would reject the dialog on
        // Escape and click the default button on Return, and both would change what the tests
        // observe.
        QWidget::keyPressEvent(event);
    }
};

using KeyList = QList<int>;

}  // namespace

class TestGpioKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row, also when a check failed and returned early, so
    // a key left down or a node left failing cannot leak into the next one.
    void cleanup()
    {
        for (Qt::Key key : GpioKeyCodes)
            screentest::setKeyDown(key, false);
        screentest::onKeyLines([] {
            for (const char* node : sim::KeyNodes)
                sim::setNodeFailures(node, "");
        });
        // heldKeyComesEveryPeriod() changes the scale and relies on this line to put it back.
        platform::setTimeScale(testkit::TimeScale);
    }

    void pollerIsAnInvisibleChild()
    {
        KeyScreen screen;
        QCOMPARE(screen.poller->objectName(), QString("GPIOKeyboard"));
        QCOMPARE(screen.poller->parentWidget(), &screen);
        QCOMPARE(screen.poller->windowType(), Qt::Widget);
        // A plain child widget created before show() becomes visible with its parent, so this
        // checks that the poller stays hidden by itself.
        QVERIFY(!screen.poller->isVisible());
        QCOMPARE(isKeyOpened(), 1);
    }

    // The key reaches the screen's handler, never the focused line edit.
    void eachLineSendsItsKeyToTheScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<KeyList>("received");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << KeyList{Qt::Key_Escape};
        QTest::newRow("Up") << int(Qt::Key_Up) << KeyList{Qt::Key_Up};
        // The screen leaves Return unaccepted, and a Space then follows it.
        // acceptedReturnHasNoSpace() covers the opposite case.
        QTest::newRow("Return, then Space") << int(Qt::Key_Return) << KeyList{Qt::Key_Return, Qt::Key_Space};
        QTest::newRow("Down") << int(Qt::Key_Down) << KeyList{Qt::Key_Down};
    }
    void eachLineSendsItsKeyToTheScreen()
    {
        QFETCH(int, key);
        QFETCH(KeyList, received);
        KeyScreen screen;
        QSignalSpy returnPressed(screen.edit, &QLineEdit::returnPressed);
        QVERIFY(screentest::pressKey(Qt::Key(key)));
        // Leaves time for surplus keys to arrive, so that the exact list comparison below would
        // catch them.
        screentest::runFor(20);
        QCOMPARE(screen.keys, received);
        QVERIFY(screen.eventsWellFormed);
        // Return reaching the line edit would emit this signal even though the edit's text stays
        // empty.
        QCOMPARE(returnPressed.count(), 0);
        QCOMPARE(screen.edit->text(), QString());
    }

    // Tab and Backtab are consumed by the focus chain on their way up.
    void tabKeysMoveTheFocus()
    {
        KeyScreen screen;
        // Focus starts on the middle of the three widgets, so Tab has a next one to reach (second)
        // and Backtab brings it back to first.
        screen.first->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Tab));
        QVERIFY(screen.second->hasFocus());
        QVERIFY(screentest::pressKey(Qt::Key_Backtab));
        QVERIFY(screen.first->hasFocus());
        screentest::runFor(20);
        QCOMPARE(screen.keys, KeyList());
    }

    // One key a poll: the first pressed line of the polling order.
    void firstPressedLineWins_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<KeyList>("received");
        QTest::newRow("Escape and Return") << int(Qt::Key_Escape) << int(Qt::Key_Return) << KeyList{Qt::Key_Escape};
        // The rows pair lines so that their order shows: Up comes before Tab here, and the rows
        // below put Return before Down and Down before Tab.
        QTest::newRow("Tab and Up") << int(Qt::Key_Tab) << int(Qt::Key_Up) << KeyList{Qt::Key_Up};
        QTest::newRow("Down and Return") << int(Qt::Key_Down) << int(Qt::Key_Return)
                                         << KeyList{Qt::Key_Return, Qt::Key_Space};
        QTest::newRow("Tab and Down") << int(Qt::Key_Tab) << int(Qt::Key_Down) << KeyList{Qt::Key_Down};
        // The empty list is the proof that Backtab won: the focus chain consumes it, whereas a
        // winning Return would have left Return and Space.
        QTest::newRow("Backtab and Return") << int(Qt::Key_Backtab) << int(Qt::Key_Return) << KeyList();
    }
    void firstPressedLineWins()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(KeyList, received);
        KeyScreen screen;
        screentest::setKeyDown(Qt::Key(a), true);
        screentest::setKeyDown(Qt::Key(b), true);
        // Calling slotKey() directly makes one poll without waiting for the timer. The result 0
        // means that a key was found, even when the focus chain consumed it.
        QCOMPARE(screen.poller->slotKey(), 0);
        QCOMPARE(screen.keys, received);
    }

    void noKeyNoEvent()
    {
        KeyScreen screen;
        // The three outcomes of a poll: 0 for a key, 1 for no key pressed, and a negative value
        // when a line cannot be read and no other line is pressed.
        QCOMPARE(screen.poller->slotKey(), 1);
        screentest::onKeyLines([] { sim::setNodeFailures(sim::KeyNodes[5], "read"); });
        QVERIFY(screen.poller->slotKey() < 0);
        screentest::runFor(20);
        QCOMPARE(screen.keys, KeyList());
    }

    void unreadableLineCountsAsReleased()
    {
        KeyScreen screen;
        screentest::onKeyLines([] {
            // Level 0 means pressed. The first line is both pressed and unreadable, so if its
            // level were still used, its key would win over Up on the second line. The poll still
            // returns 0, because a read failure does not hide a key found on another line.
            sim::setGpioLevel(sim::KeyNodes[0], 0);
            sim::setNodeFailures(sim::KeyNodes[0], "read");
            sim::setGpioLevel(sim::KeyNodes[1], 0);
        });
        QCOMPARE(screen.poller->slotKey(), 0);
        QCOMPARE(screen.keys, KeyList{Qt::Key_Up});
    }

    // Polled by level: a held key comes again each period, and no sooner,
    // never marked as a repeat. At a tenth of real time the period is 20 ms.
    void heldKeyComesEveryPeriod()
    {
        KeyScreen screen;
        platform::setTimeScale(0.1);
        // At scale 0.1 this gives 20.
        const int period = platform::scaledMs(200);
        QElapsedTimer clock;
        clock.start();
        screentest::setKeyDown(Qt::Key_Down, true);
        QTRY_VERIFY_WITH_TIMEOUT(screen.keys.count() >= 5, testkit::WaitMs);
        // Read before the key is released, so the release adds nothing to the time. With a period
        // of 20 the bound checked below is 4 * 20 * 95 / 100 = 76 ms.
        const qint64 elapsed = clock.elapsed();
        screentest::setKeyDown(Qt::Key_Down, false);
        // Four whole periods at least between the first key and the fifth
        // (a coarse timer may fire 5 % early).
        QVERIFY2(elapsed >= 4 * period * 95 / 100, qPrintable(QString::number(elapsed)));
        // The expected list is built from the actual count, because more than five keys may have
        // arrived by the time the wait ends.
        QCOMPARE(screen.keys, KeyList(screen.keys.count(), Qt::Key_Down));
        QVERIFY(screen.eventsWellFormed);
    }

    // While the screen on top handles a key (a nested loop here) its poller
    // is silent, and the covered screen's poller does not act either; a
    // window opened meanwhile gets the keys.
    void busyScreenAndCoveredScreenAreSilent()
    {
        KeyScreen below;
        KeyScreen above;
        int duringHandler = 0;
        above.onKey = [&](int) {
            if (above.keys.count() > 1)
                return;
            screentest::runFor(20);
            duringHandler = below.keys.count() + above.keys.count() - 1;
            KeyScreen opened;
            QTRY_VERIFY(!opened.keys.isEmpty());
        };
        screentest::setKeyDown(Qt::Key_Down, true);
        QTRY_VERIFY(above.keys.count() >= 2);
        screentest::setKeyDown(Qt::Key_Down, false);
        QCOMPARE(duringHandler, 0);
        QCOMPARE(below.keys, KeyList());
    }

    // A press is delivered once, to the topmost window with a poller: a
    // pop-up without one lets it through to the window beneath; one that
    // has closed no longer counts.
    void pressReachesTheTopWindowOnce_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<KeyList>("belowGets");
        QTest::addColumn<KeyList>("aboveGets");
        QTest::newRow("poller on top") << "poller" << KeyList() << KeyList{Qt::Key_Up};
        QTest::newRow("pop-up without poller on top") << "plain" << KeyList() << KeyList{Qt::Key_Up};
        QTest::newRow("closed on top") << "closed" << KeyList{Qt::Key_Up} << KeyList();
    }
    void pressReachesTheTopWindowOnce()
    {
        QFETCH(QString, top);
        QFETCH(KeyList, belowGets);
        QFETCH(KeyList, aboveGets);
        KeyScreen below;
        KeyScreen above;
        QDialog plain(&above, platform::PopupFlags);
        if (top == "plain")
            plain.show();
        if (top == "closed")
            above.hide();
        QCOMPARE(screentest::holdForPolls(Qt::Key_Up), 1);
        screentest::runFor(20);
        QCOMPARE(below.keys, belowGets);
        QCOMPARE(above.keys, aboveGets);
    }

    // Two pollers on one window: each press once.
    void twoPollersOneKey()
    {
        KeyScreen screen;
        new GpioKeyboard(&screen);
        QCOMPARE(screentest::holdForPolls(Qt::Key_Up, 3), 3);
        screentest::runFor(20);
        QCOMPARE(screen.keys, KeyList(3, Qt::Key_Up));
    }

    // A standard dialog's default button takes Return, so no Space follows.
    void acceptedReturnHasNoSpace()
    {
        QDialog dialog(nullptr, platform::PopupFlags);
        auto* button = new QPushButton(QStringLiteral("Ok"), &dialog);
        button->setDefault(true);
        new GpioKeyboard(&dialog);
        QList<int> keys;
        struct Recorder : QObject {
            QList<int>* keys;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::KeyPress)
                    *keys << static_cast<QKeyEvent*>(event)->key();
                // Returning false passes the event on to the dialog, whose own handler must still
                // see Return to click the default button.
                return false;
            }
        } recorder;
        recorder.keys = &keys;
        dialog.installEventFilter(&recorder);
        QSignalSpy clicked(button, &QPushButton::clicked);
        dialog.show();
        QVERIFY(screentest::pressKey(Qt::Key_Return));
        screentest::runFor(20);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(keys, KeyList{Qt::Key_Return});
    }
};

MERIDO_SCREEN_TEST_MAIN(TestGpioKeyboard)
#include "tst_gpiokeyboard.moc"
