// The environment readings dialog: the stored values with their formats and
// clamps, and the live readings from the simulated converter or remote unit,
// with the connect attempts, the lost link and the keys.
#include "drivers/ad7795.h"
#include "measurement/dialogambiente.h"
#include "platform/screen.h"
#include "shell/translator.h"
#include "sim/ad7795.h"
#include "sim/remoteunit.h"
#include "storage/config.h"
#include "tests/kit/instrument.h"
#include "tests/kit/screentest.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <limits>
#include <memory>

using namespace screentest;

namespace {

// Readings with no number to show; the rows that use them expect dashes, not the text nan or inf.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Counts occurrences that do not overlap, because the search resumes behind each match: "aa" in
// "aaa" gives 1. The part must not be empty, since find would then succeed at the same place for
// ever and the loop would not end.
int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    // The position is assigned inside the condition, so the increment only has to step over the
    // match just found.
    for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++count;
    return count;
}

// The null check comes first because two null pixmaps turn into equal null images: a label without
// a picture would otherwise match an icon path that does not load.
bool sameImage(const QPixmap& shown, const QString& icon)
{
    return !shown.isNull() && shown.toImage() == QPixmap(icon).toImage();
}

}  // namespace

// The slots share the simulated converter and remote unit of the fixture and run between init and
// cleanup, once for each data row. Stored mode passes its values to the dialog's constructor and
// expects no traffic; live mode goes through live() and waits for readings to arrive. The
// simulated dialog time runs about a hundred times faster than the clock, so waits of 40 to 100 ms
// cover several seconds of readings.
class TestDialogAmbiente : public QObject, public testkit::Instrument {
    Q_OBJECT
    void configure(int link) { QVERIFY(Instrument::configure(onLink(link))); }
    // A unit of the second dialect at node.
    void startRemote(const std::string& node)
    {
        // A failed check here leaves only this helper: the failure is recorded, but the calling
        // test goes on. The three values are set before the unit starts, so that its first answers
        // already carry them.
        QVERIFY(openRemote(node));
        remote->setIrradiance(880.0);
        remote->setCellTemperature(47.0);
        remote->setAmbientTemperature(21.0);
        remote->start();
    }
    // Opens the dialog in live mode and hands it to the test, which owns it. Being a local of the
    // test, it is destroyed before cleanup takes the fixture down. The defaults of gain 1 and
    // offset 0 leave a probe's temperature as it is.
    std::unique_ptr<DialogAmbiente> live(_probeTemp probe, _remoteUnitLink link, float manual = 0.0f,
                                         float gain = 1.0f, float offset = 0.0f)
    {
        // The manual temperature goes in the place where stored mode passes its temperature, with
        // 0 for the irradiance. The last argument is the one the stored rows call known; false
        // here is why the automatic probe shows dashes in the live tests.
        auto dialog = std::make_unique<DialogAmbiente>(opener.get(), true, probe, link, manual, 0.0f, gain, offset,
                                                      false);
        // The window is made active as well as shown, because a button takes the keyboard focus
        // only in an active window and the key tests depend on it.
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return dialog;
    }
    static QString shown(QLabel* label) { return label->text(); }
    static QString temperatureName(DialogAmbiente* dialog)
    {
        // The name label is reached through the layout, at row 0 and column 0. A change to the
        // dialog's grid that moves the name needs a change here too.
        auto* grid = dialog->findChild<QGridLayout*>();
        return qobject_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget())->text();
    }

private slots:
    // Runs before each data row as well. The link starts as local with the converter running;
    // tests with a remote link call configure again before they open their dialog.
    void init()
    {
        QVERIFY(setUp(true));
        configure(LINK_LOCAL);
        QVERIFY(startConverter());
    }
    // Runs after a failed test too, so a test may leave early at a failed check without undoing
    // its own setup.
    void cleanup() { tearDown(); }

    // Only the automatic probe depends on the known flag and has bounds. The other sources show
    // their value whatever the flag says, and a value that is not finite gives dashes.
    void stored_data()
    {
        QTest::addColumn<int>("probe");
        QTest::addColumn<float>("temperature");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The bounds belong to the clamped side: exactly -20 already shows "< -20.00" and exactly
        // 100 shows "> 100.00", while -19.99 is still shown as a number.
        QTest::newRow("auto at -20") << int(PROBE_AUTO) << -20.0f << true << "Temp. Auto" << "< -20.00";
        QTest::newRow("auto below -20") << int(PROBE_AUTO) << -31.5f << true << "Temp. Auto" << "< -20.00";
        QTest::newRow("auto just above -20") << int(PROBE_AUTO) << -19.99f << true << "Temp. Auto" << "-19.99";
        QTest::newRow("auto at 100") << int(PROBE_AUTO) << 100.0f << true << "Temp. Auto" << "> 100.00";
        QTest::newRow("auto two decimals") << int(PROBE_AUTO) << 45.678f << true << "Temp. Auto" << "45.68";
        // A perfectly ordinary 45.0 is hidden here, which proves that the flag and not the value
        // decides.
        QTest::newRow("auto not computed") << int(PROBE_AUTO) << 45.0f << false << "Temp. Auto" << "----";
        QTest::newRow("auto not a number") << int(PROBE_AUTO) << NaN << true << "Temp. Auto" << "----";
        // The same kind of value that the automatic probe would clamp: -25 is below -20, yet it is
        // printed in full.
        QTest::newRow("module, no bounds") << int(PROBE_MODULE) << -25.0f << true << "Temp. Mod." << "-25.00";
        QTest::newRow("module above 100") << int(PROBE_MODULE) << 120.5f << false << "Temp. Mod." << "120.50";
        QTest::newRow("ambient not a number") << int(PROBE_AMBIENT) << NaN << false << "Temp. Amb." << "----";
        QTest::newRow("ambient infinite") << int(PROBE_AMBIENT) << -Inf << false << "Temp. Amb." << "----";
        QTest::newRow("manual") << int(PROBE_MANUAL) << 33.5f << false << "Temp. Manuale" << "33.50";
        // The number 9 is none of the probes used in the other rows. An unknown source must fall
        // back to the ambient name and still show its value.
        QTest::newRow("other source") << 9 << 18.25f << false << "Temp. Amb." << "18.25";
    }
    void stored()
    {
        QFETCH(int, probe);
        QFETCH(float, temperature);
        QFETCH(bool, known);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The converter has been running since init, so its log is emptied here; whatever it holds
        // at the end can only have come from this dialog.
        converter->clearLog();
        // The irradiance has a third decimal so that rounding shows: 812.346 must appear as
        // 812.35, not cut to 812.34.
        DialogAmbiente dialog(opener.get(), false, static_cast<_probeTemp>(probe), LINK_LOCAL, temperature, 812.346f,
                              0.0f, 0.0f, known);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.objectName(), QString("Environment Measures"));
        QCOMPARE(dialog.windowTitle(), QString("Misure Ambiente"));
        QCOMPARE(dialog.windowFlags(), platform::PopupFlags);
        QVERIFY(!dialog.isMaximized());
        QVERIFY(dialog.width() <= platform::ScreenWidth && dialog.height() <= platform::ScreenHeight);
        QCOMPARE(temperatureName(&dialog), name);
        QCOMPARE(shown(dialog.temperatureLabel), text);
        QCOMPARE(shown(dialog.irradianceLabel), QString("812.35"));
        QCOMPARE(buttonTexts(&dialog), QStringList({"OK", "Annulla"}));
        QVERIFY(dialog.okButton->isDefault());
        // With a local link there is no link row at all: both pointers stay null, so code that
        // uses them must check first.
        QVERIFY(!dialog.statusLabel && !dialog.linkIconLabel);
        for (const char* fixed : {":", "°C", "W/m²", "Irr."})
            QVERIFY(labelTexts(&dialog).contains(fixed));
        // Shown once: nothing is read afterwards.
        runFor(40);
        // The 40 ms just run are about 4 s for the dialog. A live one would have read at 1.9 s and
        // again at 3.0 s, so an empty transfer log shows that no timer is reading in stored mode.
        QCOMPARE(shown(dialog.temperatureLabel), text);
        QVERIFY(converter->transfers().empty());
        // The QString on the right makes this a comparison of text; two plain char pointers would
        // compare addresses. One row is enough for the picture.
        if (QTest::currentDataTag() == QString("auto two decimals"))
            testkit::saveScreenshot(&dialog, "ambiente-misurato");
    }

    // The dialog is never shown: the labels are checked straight after construction, so the
    // constructor itself must fill them. An invalid irradiance must not blank the valid
    // temperature beside it.
    void storedIrradianceNotANumber()
    {
        DialogAmbiente dialog(opener.get(), false, PROBE_MODULE, LINK_LOCAL, 25.0f, NaN, 0.0f, 0.0f, false);
        QCOMPARE(shown(dialog.irradianceLabel), QString("----"));
        QCOMPARE(shown(dialog.temperatureLabel), QString("25.00"));
    }

    // A remote link shows its row in either mode; stored mode never connects.
    void storedWithRemoteLink()
    {
        // Replaces the local link set by init, and must come before the unit starts and the dialog
        // opens.
        configure(LINK_SERIAL);
        startRemote("/dev/ttyUSB0");
        DialogAmbiente dialog(opener.get(), false, PROBE_MODULE, LINK_SERIAL, 25.0f, 700.0f, 0.0f, 0.0f, false);
        dialog.show();
        QVERIFY(dialog.statusLabel && dialog.linkIconLabel);
        // The status text and picture 3 are those of a link about to be opened. Stored mode leaves
        // them that way, since it does not go on to connect.
        QCOMPARE(shown(dialog.statusLabel), QString("Attivazione Collegamento."));
        QVERIFY(sameImage(dialog.linkIconLabel->pixmap(), ":/icon/usbrs3.png"));
        testkit::saveScreenshot(&dialog, "ambiente-misurato-remoto");
        runFor(100);
        // A unit was present and able to answer for about 10 s of dialog time, so the empty list
        // means the dialog sent nothing, not that nobody was listening.
        QVERIFY(remote->commandTexts().empty());
    }

    // State 0 is the picture of a working link; 1 to 3 are the numbered pictures. The live tests
    // see 3 on opening, 0 once connected and 1 after a failed or lost link.
    void linkPictures()
    {
        QCOMPARE(DialogAmbiente::linkPicture(LINK_BLUETOOTH, 1), QString(":/icon/radiotray1.png"));
        QCOMPARE(DialogAmbiente::linkPicture(LINK_SERIAL, 2), QString(":/icon/usbrs2.png"));
        QCOMPARE(DialogAmbiente::linkPicture(LINK_BLUETOOTH, 0), QString(":/icon/bluetooth.png"));
        QCOMPARE(DialogAmbiente::linkPicture(LINK_SERIAL, 0), QString(":/icon/usbadapter.png"));
        // A wrong resource path gives a null pixmap without stopping the program, so each
        // combination of link and state is loaded here.
        for (_remoteUnitLink link : {LINK_SERIAL, LINK_BLUETOOTH})
            for (int state = 0; state <= 3; ++state)
                QVERIFY(!QPixmap(DialogAmbiente::linkPicture(link, state)).isNull());
        QVERIFY(!QPixmap(":/icon/cancel.png").isNull());
    }

    void liveLocal_data()
    {
        QTest::addColumn<int>("probe");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("temperature");
        // The probe reads 20 and the test passes gain 2 and offset 2: 20 * 2 + 2 = 42. Adding the
        // offset before the gain would give 44, so the row also fixes the order. The ambient probe
        // is corrected in the same way.
        QTest::newRow("module probe, gain and offset") << int(PROBE_MODULE) << "Temp. Mod." << "42.00";
        QTest::newRow("ambient probe") << int(PROBE_AMBIENT) << "Temp. Amb." << "42.00";
        QTest::newRow("automatic") << int(PROBE_AUTO) << "Temp. Auto" << "----";
        QTest::newRow("manual") << int(PROBE_MANUAL) << "Temp. Manuale" << "33.50";
    }
    // The first reading about 1.9 s after opening (800 ms, then 1100 ms),
    // then one every 1100 ms.
    void liveLocal()
    {
        QFETCH(int, probe);
        QFETCH(QString, name);
        QFETCH(QString, temperature);
        converter->setProbeTemperature(20.0);
        QElapsedTimer clock;
        // Started before the dialog is built, so the measured time can only be longer than the
        // dialog's own delay and the lower bound below holds.
        clock.start();
        auto dialog = live(static_cast<_probeTemp>(probe), LINK_LOCAL, 33.5f, 2.0f, 2.0f);
        QCOMPARE(temperatureName(dialog.get()), name);
        QCOMPARE(shown(dialog->temperatureLabel), QString("----"));
        QCOMPARE(shown(dialog->irradianceLabel), QString("----"));
        QVERIFY(!dialog->statusLabel);
        QTRY_VERIFY_WITH_TIMEOUT(shown(dialog->irradianceLabel) != "----", testkit::WaitMs);
        const qint64 first = clock.elapsed();
        // 1.9 s of dialog time is about 19 ms on this clock; 18 leaves one for rounding. Only the
        // lower side is checked, because a busy machine may take longer.
        QVERIFY2(first >= 18, qPrintable(QString::number(first)));
        // The value passes through the simulated converter and comes back in its steps, hence a
        // tolerance instead of an exact text.
        QVERIFY(std::fabs(shown(dialog->irradianceLabel).toFloat() - 900.0f) < 0.1f);
        QCOMPARE(shown(dialog->temperatureLabel), temperature);
        if (probe == PROBE_MODULE)
            testkit::saveScreenshot(dialog.get(), "ambiente-attuale");

        // The readings follow the probes, and an invalid one shows "----".
        converter->setIrradiance(0.0);
        // An irradiance of 0 counts as invalid. The temperature keeps its text, so the two
        // readings are judged separately.
        QTRY_COMPARE_WITH_TIMEOUT(shown(dialog->irradianceLabel), QString("----"), testkit::WaitMs);
        QCOMPARE(shown(dialog->temperatureLabel), temperature);
        converter->setIrradiance(450.0);
        QTRY_VERIFY_WITH_TIMEOUT(std::fabs(shown(dialog->irradianceLabel).toFloat() - 450.0f) < 0.1f, testkit::WaitMs);
        touch(dialog->okButton);
        QVERIFY(!dialog->isVisible());
        // OK closes with Rejected as well, so the result code does not tell which button was used.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    // Gain and offset stay at their defaults, so the expected temperatures are the ones
    // startRemote gave the unit.
    void liveRemote_data()
    {
        QTest::addColumn<int>("probe");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("module") << int(PROBE_MODULE) << "47.00";
        QTest::newRow("ambient") << int(PROBE_AMBIENT) << "21.00";
        QTest::newRow("automatic") << int(PROBE_AUTO) << "----";
        QTest::newRow("manual") << int(PROBE_MANUAL) << "33.50";
    }
    void liveRemote()
    {
        QFETCH(int, probe);
        QFETCH(QString, temperature);
        configure(LINK_SERIAL);
        startRemote("/dev/ttyUSB0");
        // Made before the dialog so that it watches from the start and, by reverse order of
        // destruction, outlives it.
        auto boxes = std::make_unique<EveryBox>();
        auto dialog = live(static_cast<_probeTemp>(probe), LINK_SERIAL, 33.5f);
        QCOMPARE(shown(dialog->statusLabel), QString("Attivazione Collegamento."));
        QVERIFY(sameImage(dialog->linkIconLabel->pixmap(), ":/icon/usbrs3.png"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(dialog->irradianceLabel) != "----", testkit::WaitMs);
        // The unit sends its value as text, so the exact string can be expected here, unlike with
        // the converter.
        QCOMPARE(shown(dialog->irradianceLabel), QString("880.00"));
        QCOMPARE(shown(dialog->temperatureLabel), temperature);
        QVERIFY(sameImage(dialog->linkIconLabel->pixmap(), ":/icon/usbadapter.png"));
        QVERIFY(shown(dialog->statusLabel).startsWith("Collegamento Remoto"));
        QVERIFY(boxes->boxes.isEmpty());
        if (probe == PROBE_MODULE)
            testkit::saveScreenshot(dialog.get(), "ambiente-remoto");
        touch(dialog->cancelButton);
        QVERIFY(!dialog->isVisible());
        // The dialog object still exists after closing, so its unit can be asked: closing alone
        // must have released the descriptor, without waiting for the destructor.
        QCOMPARE(dialog->unit()->fd, -1);
    }

    void remoteAbsent_data()
    {
        QTest::addColumn<int>("link");
        QTest::newRow("serial adapter") << int(LINK_SERIAL);
        QTest::newRow("Bluetooth") << int(LINK_BLUETOOTH);
    }
    // Four attempts, one box, and no reading afterwards.
    void remoteAbsent()
    {
        QFETCH(int, link);
        // The link is configured but no unit is started, so each attempt finds nobody at the other
        // end.
        configure(link);
        auto boxes = std::make_unique<EveryBox>();
        auto dialog = live(PROBE_MODULE, static_cast<_remoteUnitLink>(link));
        QTRY_COMPARE_WITH_TIMEOUT(boxes->boxes.size(), 1, testkit::WaitMs);
        const BoxSeen& box = boxes->boxes.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QString("Unità Remota"));
        QCOMPARE(box.text, QString("Non connessa o assente."));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        if (link == LINK_BLUETOOTH) {
            const std::string log = sim::programLog();
            // One start of the script for each attempt. The pidof count stays 0 because the check
            // for a living link belongs to a connected one, and this link never came up.
            QCOMPARE(countOf(log, "/usr/bin/mrdhci.sh start 00:11:22:33:44:55"), 4);
            QCOMPARE(countOf(log, "/usr/bin/pidof"), 0);
        }
        runFor(60);  // 6 s of the dialog's time
        // The 6 s would have held several attempts or readings, so a count still at 1 shows that
        // the dialog has given up for good.
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY(!dialog->reading());
        QCOMPARE(shown(dialog->temperatureLabel), QString("----"));
        QCOMPARE(shown(dialog->irradianceLabel), QString("----"));
        QVERIFY(sameImage(dialog->linkIconLabel->pixmap(),
                          DialogAmbiente::linkPicture(static_cast<_remoteUnitLink>(link), 1)));
        if (link == LINK_BLUETOOTH) {
            QCOMPARE(countOf(sim::programLog(), "/usr/bin/pidof"), 0);
            testkit::saveScreenshot(dialog.get(), "ambiente-senza-unita");
        }
        touch(dialog->okButton);
        QVERIFY(!dialog->isVisible());
    }

    // Escape while the attempts run ends them: no further attempt, no box.
    void escapeWhileConnecting()
    {
        configure(LINK_BLUETOOTH);
        auto boxes = std::make_unique<EveryBox>();
        auto dialog = live(PROBE_MODULE, LINK_BLUETOOTH);
        // The key goes down from a timer, about 1.5 s into the dialog's time, and stays down until
        // the window has closed. It has to be released afterwards, or it would still count as
        // held.
        QTimer::singleShot(15, [] { setKeyDown(Qt::Key_Escape, true); });
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), testkit::WaitMs);
        setKeyDown(Qt::Key_Escape, false);
        // Counted once the dialog is closed and compared again about 10 s later, which would
        // expose an attempt still waiting on a timer.
        const int attempts = countOf(sim::programLog(), "/usr/bin/mrdhci.sh start");
        runFor(100);
        QCOMPARE(countOf(sim::programLog(), "/usr/bin/mrdhci.sh start"), attempts);
        QVERIFY2(attempts < 4, qPrintable(QString::number(attempts)));
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->reading());
    }

    // The Bluetooth link lost while reading: one box, then nothing more is read.
    void linkLost()
    {
        configure(LINK_BLUETOOTH);
        // The link counts as alive while pidof prints a process number, so this must be in place
        // before the dialog connects.
        sim::installStubProgram("/bin/pidof", "4242\n");
        startRemote("/dev/rfcomm0");
        auto boxes = std::make_unique<EveryBox>();
        auto dialog = live(PROBE_AMBIENT, LINK_BLUETOOTH);
        QTRY_COMPARE_WITH_TIMEOUT(shown(dialog->irradianceLabel), QString("880.00"), testkit::WaitMs);
        QVERIFY(sameImage(dialog->linkIconLabel->pixmap(), ":/icon/bluetooth.png"));
        QCOMPARE(shown(dialog->temperatureLabel), QString("21.00"));

        // Only the output of pidof changes; the unit itself could still answer. The box therefore
        // comes from the check of the link process and not from missing replies.
        sim::installStubProgram("/bin/pidof", "");
        QTRY_COMPARE_WITH_TIMEOUT(boxes->boxes.size(), 1, testkit::WaitMs);
        QCOMPARE(boxes->boxes.first().text, QString("Non connessa o assente."));
        QCOMPARE(shown(dialog->temperatureLabel), QString("----"));
        QCOMPARE(shown(dialog->irradianceLabel), QString("----"));
        QVERIFY(sameImage(dialog->linkIconLabel->pixmap(), ":/icon/radiotray1.png"));
        // Cleared after the box, so that the commands of the good readings do not count against
        // the check that follows.
        remote->clearCommands();
        runFor(60);
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY(remote->commandTexts().empty());
        touch(dialog->okButton);
        QVERIFY(countOf(sim::programLog(), "/usr/bin/mrdhci.sh stop") >= 1);
    }

    // A serial unit unplugged while reading, or one that stops answering
    // for longer than the bound: the lost-link box, once, and nothing more
    // is read.
    void serialUnitLost_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("unplugged") << true;
        QTest::newRow("falls silent") << false;
    }
    void serialUnitLost()
    {
        QFETCH(bool, unplugged);
        configure(LINK_SERIAL);
        startRemote("/dev/ttyUSB0");
        auto boxes = std::make_unique<EveryBox>();
        auto dialog = live(PROBE_MODULE, LINK_SERIAL);
        QTRY_COMPARE_WITH_TIMEOUT(shown(dialog->irradianceLabel), QString("880.00"), testkit::WaitMs);
        QVERIFY(sameImage(dialog->linkIconLabel->pixmap(), ":/icon/usbadapter.png"));
        // The two cases differ in what the dialog sees: a closed line on one side, an open line
        // with no reply to any command on the other.
        if (unplugged)
            remote->close();
        else
            remote->setAnswer("*", sim::RemoteUnitPeer::Answer::Silent);
        // Twice the usual wait, because a silent unit is given up only after several readings have
        // gone unanswered.
        QTRY_COMPARE_WITH_TIMEOUT(boxes->boxes.size(), 1, 2 * testkit::WaitMs);
        QCOMPARE(boxes->boxes.first().title, QString("Unità Remota"));
        QCOMPARE(boxes->boxes.first().text, QString("Non connessa o assente."));
        QCOMPARE(boxes->boxes.first().icon, QMessageBox::Critical);
        QVERIFY(!dialog->reading());
        QCOMPARE(shown(dialog->temperatureLabel), QString("----"));
        QCOMPARE(shown(dialog->irradianceLabel), QString("----"));
        QVERIFY(sameImage(dialog->linkIconLabel->pixmap(), ":/icon/usbrs1.png"));
        if (!unplugged)
            remote->clearCommands();
        runFor(60);
        QCOMPARE(boxes->boxes.size(), 1);
        // After close there is no unit left to record commands, so only the silent one can show
        // that the dialog stopped asking.
        if (!unplugged)
            QVERIFY(remote->commandTexts().empty());
        touch(dialog->okButton);
        QVERIFY(!dialog->isVisible());
    }

    // The second column chooses the button that has the focus. Return closes from either one, and
    // for the keys that do nothing the focus must stay where it was.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onCancel");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return on OK") << int(Qt::Key_Return) << false << true;
        QTest::newRow("Return on Annulla") << int(Qt::Key_Return) << true << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Up does nothing") << int(Qt::Key_Up) << false << false;
        QTest::newRow("Down does nothing") << int(Qt::Key_Down) << true << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, onCancel);
        QFETCH(bool, closes);
        auto dialog = live(PROBE_MODULE, LINK_LOCAL);
        QPushButton* focused = onCancel ? dialog->cancelButton : dialog->okButton;
        focused->setFocus();
        QVERIFY(pressKey(static_cast<Qt::Key>(key), dialog.get()));
        QCOMPARE(!dialog->isVisible(), closes);
        if (closes)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        else
            QVERIFY(focused->hasFocus());
    }

    // With two buttons Tab goes from OK to Annulla and Backtab brings the focus back.
    void tabSwapsButtons()
    {
        auto dialog = live(PROBE_MODULE, LINK_LOCAL);
        dialog->okButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Tab, dialog.get()));
        QVERIFY(dialog->cancelButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Backtab, dialog.get()));
        QVERIFY(dialog->okButton->hasFocus());
    }

    void shownInEnglish()
    {
        QTranslator english;
        // The translator must be installed before the dialog is built, since the texts are checked
        // straight after construction.
        QVERIFY(loadTranslation(&english, getFileTraslator(LANG_EN)));
        qApp->installTranslator(&english);
        // Removes the translator even when a check leaves the test early; otherwise the later
        // tests would find English texts. The dialog, declared after it, is destroyed first.
        auto restore = qScopeGuard([&] { qApp->removeTranslator(&english); });
        // The fixture still has its local link and no unit is running; stored mode needs neither
        // to show the link row.
        DialogAmbiente dialog(opener.get(), false, PROBE_MODULE, LINK_BLUETOOTH, 25.0f, 700.0f, 0.0f, 0.0f, false);
        QCOMPARE(dialog.windowTitle(), QString("Environment Measures"));
        QCOMPARE(buttonTexts(&dialog), QStringList({"OK", "Cancel"}));
        QCOMPARE(temperatureName(&dialog), QString("Module Temp."));
        QCOMPARE(shown(dialog.statusLabel), QString("Activating Link."));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it.
MERIDO_SCREEN_TEST_MAIN(TestDialogAmbiente)
#include "tst_dialogambiente.moc"
