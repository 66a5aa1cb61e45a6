// The power-board service menu and its read-out tools against the
// simulated board: the menu, the board-fault message, the debug save
// dialog, the range means and the heat-sink monitor.
#include "debugquintor/debugdir.h"
#include "debugquintor/dialoginfosave.h"
#include "debugquintor/dialogmean.h"
#include "debugquintor/dialogquintordebug.h"
#include "debugquintor/dialogtemphsink.h"
#include "drivers/powerdevice.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/infobar.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "sim/powerboard.h"
#include "tests/kit/boardfixture.h"
#include "tests/kit/screentest.h"
#include "tests/kit/serialkit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <memory>

using namespace screentest;

namespace {

// Text of the button in one cell of the first grid found under the screen. A missing grid, an
// empty cell or a widget that is no button gives a null string, so a misplaced button fails a
// comparison and does not crash the test.
QString cellText(QWidget* screen, int row, int column)
{
    auto* grid = screen->findChild<QGridLayout*>();
    QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
    auto* button = item ? qobject_cast<QAbstractButton*>(item->widget()) : nullptr;
    return button ? button->text() : QString();
}

}  // namespace

class TestServiceTools : public QObject, public testkit::BoardFixture {
    Q_OBJECT
    void startBoard() { QVERIFY(BoardFixture::startBoard()); }

private slots:
    // Sets up the fixture without starting the board, so a test can choose what answers on the
    // port.
    void init()
    {
        QVERIFY(setUp());
    }
    void cleanup() { tearDown(); }

    void menu()
    {
        // Checked before the menu is built, to show that its constructor is what creates the
        // directory.
        QVERIFY(!QFileInfo::exists(root->path(DIR_DEBUG)));
        DialogQuintorDebug menu(opener.get());
        QVERIFY(QFileInfo(root->path(DIR_DEBUG)).isDir());
        // Nothing here calls show(): the menu shows itself while it is built.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.objectName(), QStringLiteral("QuintorDebug"));
        QCOMPARE(menu.windowFlags(), platform::FullScreenFlags);
        QVERIFY(menu.isMaximized());
        QCOMPARE(menu.infoBar->titleLabel->text(), QStringLiteral("Quintor Debug"));
        // Listed row by row for two columns: entry k sits at row k / 2, column k % 2, so
        // "K_sweep_quintor" (7) is at row 3, column 1 and "Exit" (8) at row 4, column 0.
        const QStringList grid = {"Volt_mean",         "Curr_mean",     "Temp_hsink",     "Mea_quintor User",
                                  "Mea_quintor Debug", "Z_tst_quintor", "Z_kill_quintor", "K_sweep_quintor",
                                  "Exit"};
        for (int k = 0; k < grid.size(); ++k)
            QCOMPARE(cellText(&menu, k / 2, k % 2), grid[k]);
        for (QPushButton* button : menu.findChildren<QPushButton*>()) {
            QVERIFY(!button->isFlat());
            // A button's own position is relative to its parent, so it is mapped to the menu
            // before checking that the whole button lies inside.
            QVERIFY(menu.rect().contains(QRect(button->mapTo(&menu, QPoint()), button->size())));
        }
        testkit::saveScreenshot(&menu, "service-menu");
    }

    void menuCloses_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Exit") << false;
        QTest::newRow("Escape") << true;
    }
    // The handler runs inside exec(), once the menu is the modal window. Both ways out must end
    // with Rejected.
    void menuCloses()
    {
        QFETCH(bool, byKey);
        bool done = false;
        auto watch = whenModal<DialogQuintorDebug>([&](DialogQuintorDebug* menu) {
            // The comma expression touches the button and then yields true, since only the key
            // press reports whether it worked.
            done = byKey ? pressKey(Qt::Key_Escape, menu) : (touch(menu->exitButton), true);
            // If the key press failed, the menu is closed with -1, so exec() returns and the
            // comparison fails where the test would otherwise hang.
            if (!done)
                menu->done(-1);
        });
        DialogQuintorDebug menu(opener.get());
        QCOMPARE(menu.exec(), int(QDialog::Rejected));
        QVERIFY(done);
    }

    // The tool column is an object name and is compared exactly, including the blank at the end of
    // the two sweep names.
    void menuOpensTools_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tool");
        QTest::newRow("volt") << "Volt_mean" << "Volt Mean";
        QTest::newRow("curr") << "Curr_mean" << "Curr Mean";
        QTest::newRow("heat sink") << "Temp_hsink" << "Temp HSink";
        QTest::newRow("user sweep") << "Mea_quintor User" << "Mea Quintor User ";
        QTest::newRow("debug sweep") << "Mea_quintor Debug" << "Mea Quintor Debug ";
        QTest::newRow("gate test") << "Z_tst_quintor" << "Tst_Quintor";
        QTest::newRow("gate kill") << "Z_kill_quintor" << "Kill_Quintor";
        QTest::newRow("gate sweep") << "K_sweep_quintor" << "Sweep_Quintor";
    }
    // Two watchers work nested: the menu's handler touches the button, the tool opens on top of
    // the menu, and the other watcher closes it. Only then does the touch return and the menu get
    // rejected.
    void menuOpensTools()
    {
        QFETCH(QString, button);
        QFETCH(QString, tool);
        // The heat-sink monitor reads the board while it is built; without a board it would put up
        // an error box in place of a plain opening.
        startBoard();
        // Stays null if no matching tool opens, which the last comparison reports.
        QString opened;
        auto closeTool = whenModal([&](QWidget* w) { return w->objectName() == tool; },
                                   [&](QWidget* w) {
                                       opened = w->objectName();
                                       QCOMPARE(w->parentWidget()->objectName(), QStringLiteral("QuintorDebug"));
                                       // Closed once its own loop runs (the heat-sink
                                       // monitor reads while it is built).
                                       QTimer::singleShot(50, w, [w] { static_cast<QDialog*>(w)->reject(); });
                                   });
        auto openTool = whenModal<DialogQuintorDebug>([&](DialogQuintorDebug* menu) {
            touch(buttonWithText(menu, button));
            menu->reject();
        });
        DialogQuintorDebug menu(opener.get());
        menu.exec();
        QCOMPARE(opened, tool);
    }

    void mainWindowOpensMenu()
    {
        startBoard();
        Orbel window(nullptr);
        QWidget* parent = nullptr;
        auto watch = whenModal<DialogQuintorDebug>([&](DialogQuintorDebug* menu) {
            // Noted while the menu is open, because it no longer exists once goToQuintorDebug has
            // returned.
            parent = menu->parentWidget();
            menu->reject();
        });
        window.goToQuintorDebug();
        // Tells whether the handler ran at all; without it, a menu that never opened would show up
        // only as a wrong parent.
        QVERIFY(*watch);
        QCOMPARE(parent, &window);
        // The menu must not stay behind as a child of the window after it closes.
        QVERIFY(!window.findChild<DialogQuintorDebug*>());
        // Only from code: the service button is never placed.
        QVERIFY(!window.serviceButton->isVisible());
    }

    void faultMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        // The icon column holds an int, so the enum value is converted once here.
        const int warning = QMessageBox::Warning;
        // Texts are compared letter for letter, spelling included.
        QTest::newRow("3") << 3 << "Excessive Voltage." << warning;
        QTest::newRow("4") << 4 << "Eccessive Current." << warning;
        QTest::newRow("5") << 5 << "Eccessive Power." << warning;
        QTest::newRow("6") << 6 << "Eccessive Energy." << warning;
        QTest::newRow("7") << 7 << "Reverse Polarity." << warning;
        QTest::newRow("8") << 8 << "Negative is Floating." << warning;
        QTest::newRow("9") << 9 << "Tensione Bassa." << warning;
        QTest::newRow("10") << 10 << "Corrente Bassa." << warning;
        // -1 is the status an exchange gives when no reply comes, and it is the one row that
        // expects the critical icon.
        QTest::newRow("no reply") << -1 << "Problem on access Serial Port." << int(QMessageBox::Critical);
        QTest::newRow("overheat") << 11 << "" << warning;
        QTest::newRow("1") << 1 << "" << warning;
        QTest::newRow("2") << 2 << "" << warning;
        QTest::newRow("42") << 42 << "" << warning;
    }
    // reportErrorSerialPort takes the status as an argument, so no board is needed. It returns 1
    // after showing its box, whichever status it was given other than PD_OK.
    void faultMessage()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(int, icon);
        DialogCurrMean tool(opener.get());
        // Armed before the call, which blocks until the box is answered.
        auto box = answerNextBox(QMessageBox::Ok);
        QCOMPARE(tool.reportErrorSerialPort(status), 1);
        QVERIFY(box->shown);
        QCOMPARE(box->title, QStringLiteral("Power Device"));
        QCOMPARE(box->text, text);
        QCOMPARE(int(box->icon), icon);
        QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->defaultButton, QMessageBox::Ok);
        QCOMPARE(box->flags, platform::PopupFlags);
    }
    // PD_OK returns 0 and opens nothing. The armed answer is there to record a box, should one
    // appear, and to close it.
    void noFaultNoMessage()
    {
        DialogVoltMean tool(opener.get());
        auto box = answerNextBox(QMessageBox::Ok);
        QCOMPARE(tool.reportErrorSerialPort(PD_OK), 0);
        QVERIFY(!box->shown);
    }

    // The translator is installed before any dialog is built, because titles and button texts are
    // set during construction. The inner block destroys the dialogs before the translator is
    // removed.
    void shownInEnglish()
    {
        QTranslator english;
        QVERIFY(loadTranslation(&english, getFileTraslator(LANG_EN)));
        qApp->installTranslator(&english);
        {
            startBoard();
            DialogTempHSink tool(opener.get());
            // Both texts differ from the Italian ones: "Low Voltage." stands for what is otherwise
            // "Tensione Bassa.".
            QCOMPARE(tool.errorText(PD_OVER_CURRENT), QStringLiteral("Excessive Current."));
            QCOMPARE(tool.errorText(PD_LOW_VOLTAGE), QStringLiteral("Low Voltage."));
            DialogInfoSave info(opener.get(), QString());
            QCOMPARE(info.windowTitle(), QStringLiteral("Save"));
            QCOMPARE(buttonTexts(&info), QStringList({"Save", "Reset", "Exit"}));
            // The screens' own labels stay as they are.
            QCOMPARE(buttonTexts(&tool), QStringList({"exit"}));
        }
        // Puts the application back to its own texts, which the later tests compare with. If a
        // check above fails first, the translator's destructor removes it.
        qApp->removeTranslator(&english);
    }

    // --- Debug save dialog

    void saveDialogExit()
    {
        DialogInfoSave info(opener.get(), QStringLiteral("nota"));
        info.show();
        touch(info.exitButton);
        QCOMPARE(info.result(), int(QDialog::Rejected));
        QCOMPARE(info.comment[0], '\0');
    }

    // --- Range means

    void meanOpens_data()
    {
        QTest::addColumn<bool>("voltage");
        QTest::newRow("current") << false;
        QTest::newRow("voltage") << true;
    }
    void meanOpens()
    {
        QFETCH(bool, voltage);
        // The two dialog types have no common pointer type of their own, so one arm is cast to the
        // base and the other converts to it. The same form is used wherever a test covers both
        // tools.
        std::unique_ptr<DialogRangeMean> tool(voltage ? static_cast<DialogRangeMean*>(new DialogVoltMean(opener.get()))
                                                      : new DialogCurrMean(opener.get()));
        QVERIFY(QTest::qWaitForWindowExposed(tool.get()));
        QCOMPARE(tool->objectName(), voltage ? QStringLiteral("Volt Mean") : QStringLiteral("Curr Mean"));
        QCOMPARE(tool->infoBar->titleLabel->text(), tool->objectName());
        QCOMPARE(tool->windowFlags(), platform::FullScreenFlags);
        QVERIFY(tool->isMaximized());
        QCOMPARE(tool->hexLabel->text(), QStringLiteral("---- (hex)"));
        QCOMPARE(tool->decLabel->text(), QStringLiteral("---- (dec)"));
        QCOMPARE(tool->valueLabel->text(), voltage ? QStringLiteral("---- (V)") : QStringLiteral("---- (A)"));
        QCOMPARE(tool->messageLabel->text(), QString());
        // The voltage tool lists range 1 first, the current tool range 0.
        const QStringList items = voltage ? QStringList{"1 = 1000V", "0 = 500V"} : QStringList{"0 = 10A", "1 = 20A"};
        QCOMPARE(tool->rangeCombo->count(), 2);
        QCOMPARE(tool->rangeCombo->itemText(0), items[0]);
        QCOMPARE(tool->rangeCombo->itemText(1), items[1]);
        QCOMPARE(tool->rangeCombo->currentText(), items[0]);
        // getRange gives the number in front of the '=', not the index: index 0 means range 1 for
        // voltage and range 0 for current.
        QCOMPARE(tool->getRange(), voltage ? 1 : 0);
        QVERIFY(labelTexts(tool.get()).contains(voltage ? "Volt_mean" : "Curr_mean"));
        QCOMPARE(buttonTexts(tool.get()), QStringList({"Esegui", "exit"}));
    }

    // The item column is the list index, while the command carries the range number: voltage item
    // 0 sends "volt_mean 1\r".
    void meanRun_data()
    {
        QTest::addColumn<bool>("voltage");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("value");
        // 1000 counts give 3.2 A, so one count is 0.0032 A; the 20 A range doubles that to 6.4 A.
        QTest::newRow("10 A") << false << 0 << 1000 << QByteArray("curr_mean 0\r") << "0x3e8" << "3.2 A";
        QTest::newRow("20 A") << false << 1 << 1000 << QByteArray("curr_mean 1\r") << "0x3e8" << "6.4 A";
        // Taken with the zero row below, 1000 counts span 282.582 + 0.042 V, about 0.2826 V a
        // count. Values show six significant digits at most.
        QTest::newRow("1000 V") << true << 0 << 1000 << QByteArray("volt_mean 1\r") << "0x3e8" << "282.582 V";
        QTest::newRow("500 V") << true << 1 << 4095 << QByteArray("volt_mean 0\r") << "0xfff" << "578.759 V";
        // A count of 0 gives the bare offset, and the negative voltage is shown as it is, not
        // raised to zero.
        QTest::newRow("below the offset") << true << 0 << 0 << QByteArray("volt_mean 1\r") << "0x0" << "-0.0417495 V";
    }
    // A ScriptPeer takes the place of the simulated board, so that the tool receives exactly the
    // count in the row.
    void meanRun()
    {
        QFETCH(bool, voltage);
        QFETCH(int, item);
        QFETCH(int, count);
        QFETCH(QByteArray, command);
        QFETCH(QString, hex);
        QFETCH(QString, value);
        testkit::ScriptPeer peer;
        QVERIFY(peer.open(POWER_DEVICE_PORT));
        peer.start();
        // The reply has the board's form: echo, the count on a line of its own, then the status
        // line.
        peer.script("$" + std::to_string(count) + "\r\nERROR 0\r");
        std::unique_ptr<DialogRangeMean> tool(voltage ? static_cast<DialogRangeMean*>(new DialogVoltMean(opener.get()))
                                                      : new DialogCurrMean(opener.get()));
        tool->rangeCombo->setCurrentIndex(item);
        touch(tool->execButton);
        // received() must hold this one command and nothing else, which also shows that building
        // the tool and choosing a range send nothing.
        QCOMPARE(QByteArray::fromStdString(peer.received()), command);
        QCOMPARE(tool->hexLabel->text(), hex);
        QCOMPARE(tool->decLabel->text(), QString::number(count));
        QCOMPARE(tool->valueLabel->text(), value);
        QCOMPARE(tool->messageLabel->text(), QString());
        QVERIFY(tool->execButton->isEnabled() && tool->exitButton->isEnabled());
        testkit::saveScreenshot(tool.get(), voltage ? "service-volt-mean" : "service-curr-mean");
    }

    // The busy state exists only while the run is under way, so it is noted from inside the run
    // and compared afterwards.
    void meanRunShowsBusy()
    {
        startBoard();
        DialogCurrMean tool(opener.get());
        QString during;
        bool disabled = false;
        // Draws the reply out in small pieces, so that the run lasts long enough for the look
        // below.
        board->setChunks(1, 2);
        // Looked at from the first events the run lets through.
        connect(tool.execButton, &QPushButton::pressed, &tool, [&] {
            // A zero timer and not a direct look: pressed comes before clicked, so the label would
            // still show the state from before the run.
            QTimer::singleShot(0, &tool, [&] {
                during = tool.messageLabel->text();
                disabled = !tool.execButton->isEnabled() && !tool.exitButton->isEnabled();
            });
        });
        touch(tool.execButton);
        QCOMPARE(during, QStringLiteral("Esecuzione comando...."));
        QVERIFY(disabled);
        // The message is cleared again once the run has ended.
        QCOMPARE(tool.messageLabel->text(), QString());
    }

    // Uses the same two rows, voltage and current.
    void meanWithoutBoard_data() { meanOpens_data(); }
    // Nothing answers on the port, so the exchange fails, the box appears, and the three labels
    // show "Err." in place of the dashes. Afterwards the tool must be ready for another run.
    void meanWithoutBoard()
    {
        QFETCH(bool, voltage);
        std::unique_ptr<DialogRangeMean> tool(voltage ? static_cast<DialogRangeMean*>(new DialogVoltMean(opener.get()))
                                                      : new DialogCurrMean(opener.get()));
        auto box = answerNextBox(QMessageBox::Ok);
        touch(tool->execButton);
        QVERIFY(box->shown);
        QCOMPARE(box->text, QStringLiteral("Problem on access Serial Port."));
        QCOMPARE(box->icon, QMessageBox::Critical);
        for (QLabel* label : {tool->hexLabel, tool->decLabel, tool->valueLabel})
            QCOMPARE(label->text(), QStringLiteral("Err."));
        QCOMPARE(tool->messageLabel->text(), QString());
        QVERIFY(tool->execButton->isEnabled() && tool->exitButton->isEnabled());
        // The device must be released after a failed run too, so that the next run starts with a
        // new one.
        QVERIFY(!tool->powerDevice);
        testkit::saveScreenshot(tool.get(), voltage ? "service-volt-mean-err" : "service-curr-mean-err");
    }

    // --- Heat-sink monitor

    void heatSinkAtOnceAndEverySecond()
    {
        startBoard();
        // Set before the tool is built, because the constructor already takes the first reading.
        board->setHeatSinkText("31.5");
        DialogTempHSink tool(opener.get());
        // Read while it was built.
        QCOMPARE(tool.tempLabel->text(), QStringLiteral("31.5"));
        // Exactly one command so far: the reading from the constructor, with no timer tick yet.
        QCOMPARE(board->commandsServed(), 1);
        QCOMPARE(tool.objectName(), QStringLiteral("Temp HSink"));
        QCOMPARE(tool.infoBar->titleLabel->text(), QStringLiteral("Temp HSink"));
        QCOMPARE(tool.pollTimer->interval(), platform::scaledMs(1000));
        QVERIFY(tool.pollTimer->isActive());
        for (const char* text : {"Temp HSink:", "31.5", "'C"})
            QVERIFY(labelTexts(&tool).contains(text));
        testkit::saveScreenshot(&tool, "service-heat-sink");
        // Only the board changes here; the label can follow only through a later poll, which runs
        // while the next check waits.
        board->setHeatSinkText("40");
        QTRY_COMPARE_WITH_TIMEOUT(tool.tempLabel->text(), QStringLiteral("40"), testkit::WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(board->commandsServed() >= 4, testkit::WaitMs);
        // The number of polls by now varies, so only the start is compared: two readings in a row
        // with nothing sent between them.
        QVERIFY(QByteArray::fromStdString(board->received()).startsWith("temp_hsink\rtemp_hsink\r"));
    }

    void heatSinkStopsWithExit()
    {
        startBoard();
        // Exit once the tool has read the heat sink three times.
        auto watch = whenModal<DialogTempHSink>([&](DialogTempHSink* tool) {
            // Owned by the tool and connected with it as context, so it cannot fire after the tool
            // is gone.
            auto* look = new QTimer(tool);
            connect(look, &QTimer::timeout, tool, [this, tool, look] {
                // The reading from the constructor counts as one of the three.
                if (board->commandsServed() >= 3) {
                    // Stopped before the touch, so that events handled during it cannot bring the
                    // handler in a second time.
                    look->stop();
                    touch(tool->exitButton);
                }
            });
            look->start(5);
        });
        DialogTempHSink tool(opener.get());
        QCOMPARE(tool.exec(), int(QDialog::Rejected));
        QVERIFY(board->commandsServed() >= 3);
        // Taken after exec() has returned; the wait below gives a timer that was still running the
        // chance to raise it.
        const int served = board->commandsServed();
        QVERIFY(!tool.pollTimer->isActive());
        runFor(100);
        QCOMPARE(board->commandsServed(), served);
    }

    // Every reading fails and opens a box. The timer must not stack boxes while one is open, and
    // polling must go on once a box has been answered.
    void heatSinkWithoutBoard()
    {
        // Must exist before the tool, since the first box already opens inside its constructor.
        EveryBox boxes;
        // Null while the tool is being built, so the handler cannot call into an unfinished object
        // during the first box.
        DialogTempHSink* shown = nullptr;
        // Each box is left open for many ticks of the poll timer, and while
        // the second one waits a reading is asked for once more.
        boxes.onBox = [&](QMessageBox*) {
            runFor(60);
            // Asks directly and not through the timer, so a guard that merely stops the timer is
            // not enough: this call must return without opening another box.
            if (boxes.boxes.size() == 2 && shown)
                shown->viewTempHSink();
        };
        DialogTempHSink tool(opener.get());
        shown = &tool;
        // Still one box, although the handler let events run for 60 ms while it was open.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(tool.tempLabel->text(), QStringLiteral("Errore"));
        testkit::saveScreenshot(&tool, "service-heat-sink-err");
        // Later boxes come from the poll timer, which shows that a failure does not end the
        // monitoring.
        QTRY_VERIFY_WITH_TIMEOUT(boxes.boxes.size() >= 3, testkit::WaitMs);
        // Closes the tool before the list is gone through, so that no further reading adds to it.
        tool.reject();
        for (const BoxSeen& box : boxes.boxes) {
            QCOMPARE(box.text, QStringLiteral("Problem on access Serial Port."));
            QCOMPARE(box.icon, QMessageBox::Critical);
            // One box at a time.
            QCOMPARE(box.openBoxes, 1);
        }
        QCOMPARE(tool.tempLabel->text(), QStringLiteral("Errore"));
    }
};

MERIDO_SCREEN_TEST_MAIN(TestServiceTools)
#include "tst_servicetools.moc"
