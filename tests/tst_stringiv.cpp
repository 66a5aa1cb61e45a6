// The string measurement screen against the simulated power board and
// AD7795: the count before each sweep, the title, the string's curve, its
// evaluation per module and its record.
#include "drivers/ad7795.h"
#include "measurement/dialogdegrado.h"
#include "measurement/dialoginfo.h"
#include "measurement/plotter.h"
#include "measurement/referencepanel.h"
#include "measurement/stringiv.h"
#include "pvcalc/pvcompute.h"
#include "screenkit/smalldialogs.h"
#include "sim/ad7795.h"
#include "sim/powerboard.h"
#include "tests/kit/datatree.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/instrument.h"
#include "tests/kit/modelkit.h"
#include "tests/kit/screentest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <cmath>
#include <memory>

// Drives the string screen by touches and key presses, while the simulated board and converter
// answer its readings, and checks the measurement, plotter, menus and saved record. Each test
// calls startInstrument before openScreen, since the conditions and the catalogue entry must exist
// before the screen is used. Handlers for modal dialogs are armed before the touch that opens the
// dialog, and the flag they return is checked afterwards to prove that the dialog came up.
class TestStringIV : public QObject, public testkit::Instrument {
    Q_OBJECT
    // A string of modules at 900 W/m2 and 40 C, its module in the catalogue.
    void startInstrument(int modules)
    {
        QVERIFY(start([](_configParam& c) { c.tprobe = PROBE_MODULE; }));
        board->setConditions({900.0, 40.0, modules});
        // The probe gets the same 40 C as the modules, so the temperature read through the
        // converter agrees with the one behind the simulated curve.
        converter->setProbeTemperature(40.0);
        // The catalogue entry is built from the same default PvModule that the expected curves
        // use, which is why the evaluation in tenModules can come out as Ok.
        QVERIFY(modelkit::writeModel(*root, "sim", "Sim Solar", "m1", "SIM 60", modelkit::modelFeature(sim::PvModule())));
    }
    std::unique_ptr<StringIV> openScreen()
    {
        auto screen = std::make_unique<StringIV>(nullptr);
        QApplication::setActiveWindow(screen.get());
        return screen;
    }
    // Answers the count dialog with text (Applica) or cancels it; false
    // when it did not open with start.
    std::shared_ptr<bool> answerCount(const QString& text, bool apply, int start, bool* startSeen,
                                      const QString& shot = {})
    {
        // The handler runs after answerCount has returned, so it copies its captures. startSeen is
        // copied as a pointer only: the caller's bool must live until the dialog has been handled.
        return screentest::whenModal<DialogNumber>([=](DialogNumber* d) {
            *startSeen = d->numberOfPanel == start && d->numberEdit->text() == QString::number(start);
            // Empty text leaves the proposed number untouched.
            if (!text.isEmpty()) {
                d->numberEdit->setText(text);
                // The number is set beside the text so that both agree when the button is touched.
                d->numberOfPanel = text.toInt();
            }
            // The shot is taken before the touch, while the dialog is still open.
            if (!shot.isEmpty())
                testkit::saveScreenshot(d, shot);
            screentest::touch(apply ? d->applyButton : d->cancelButton);
        });
    }

private slots:
    // Qt Test calls init before and cleanup after each test function, also after a failed one.
    void init() { QVERIFY(setUp()); }
    void cleanup() { tearDown(); }

    void construction()
    {
        startInstrument(10);
        auto screen = openScreen();
        QCOMPARE(screen->objectName(), QString("StringIV"));
        QVERIFY(screen->isMaximized());
        QCOMPARE(screen->plotter->plotSettings().maxX, 1000.0);
        QCOMPARE(screentest::menuTexts(screen->measuresMenu), QStringList({"Ambiente"}));
        // Two is the count before any entry, and the number the dialog proposes first in the tests
        // below.
        QCOMPARE(screen->moduleCount(), 2);
        QCOMPARE(screentest::buttonTexts(screen->buttonBar).mid(0, 5),
                 QStringList({"Start", "Confronto", "Misure", "Salva", "Exit"}));
    }

    // Ten modules: count, title, curve to the string's Voc, evaluation per
    // module, record in datameastring.
    void tenModules()
    {
        startInstrument(10);
        // Two expectations: model has the board's own conditions and is compared with the raw
        // sweep, stc has 1000 W/m2 and 25 C and is compared with the converted values.
        sim::PvCurve model(sim::PvModule(), {900.0, 40.0, 10});
        sim::PvCurve stc(sim::PvModule(), {1000.0, 25.0, 10});
        auto screen = openScreen();
        const Measurement& m = screen->measurement();
        bool startSeen = false;
        auto count = answerCount("10", true, 2, &startSeen, "dialognumber");
        // Armed before the touch and kept to the end: it must be empty after the sweep and hold
        // just the save message later.
        screentest::EveryBox boxes;
        screentest::touch(screen->startButton);
        QVERIFY(*count && startSeen);
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join(", ")));
        QCOMPARE(screen->moduleCount(), 10);
        QCOMPARE(sweepsServed(), 1);
        QVERIFY(m.curveDone);
        QVERIFY(std::fabs(m.opc.voc - model.voc()) < 0.01 * model.voc());
        QVERIFY(std::fabs(m.opc.pmax - model.pmax()) < 0.02 * model.pmax());
        QVector<QPointF> curve = screen->plotter->curve(CURVE_OPC);
        // The curve begins at its open-circuit end, so the first point's x is Voc.
        QVERIFY(std::fabs(curve.first().x() - m.opc.voc) < 1e-3);
        QCOMPARE(screen->plotter->plotSettings().maxX, double(stringVScale(m.opc.voc)));
        QCOMPARE(screentest::menuTexts(screen->measuresMenu), QStringList({"Ambiente", "-", "Stringa", "-", "Potenza"}));

        auto degrado = screentest::whenModal<DialogDegrado>([](DialogDegrado* d) { screentest::touch(d->noApplyButton); });
        auto chooser = screentest::whenModal<ReferencePanel>([](ReferencePanel* r) {
            // Row 0 is enough in both lists, as startInstrument wrote one module; the title check
            // below confirms the choice.
            r->brandWidget->setCurrentItem(r->brandWidget->item(0));
            r->modelWidget->setCurrentItem(r->modelWidget->item(0));
            screentest::touch(r->confirmButton);
        });
        screen->goToReferencePanel();
        QVERIFY(*chooser && *degrado);
        QCOMPARE(screen->titleModel(), QString("SIM 60"));
        QCOMPARE(screen->plotter->titleText(), QString("String IV / 10 * SIM 60"));
        QVERIFY(std::fabs(m.stc.values.pmax - stc.pmax()) <= 0.04 * stc.pmax());
        // The reference describes a single module, so its Pmax is multiplied by the ten modules
        // before it is compared with the string's.
        COMPARE_FLOAT(m.verdict.deltaPmax, DELTAPMAX(m.stc.values.pmax, 10.0f * m.reference.feature.pmax));
        QCOMPARE(m.verdict.testResult, 1);
        QCOMPARE(screen->plotter->bannerText(), QString("Misure @ STC - Ok"));
        testkit::saveScreenshot(screen.get(), "stringiv-evaluated");

        auto info = screentest::whenModal<DialogInfo>([](DialogInfo* d) {
            d->dateEdit->setText("19/12/2026");
            d->timeEdit->setText("11:00");
            screentest::touch(d->saveButton);
        });
        screentest::touch(screen->saveButton);
        QVERIFY(*info);
        QCOMPARE(boxes.texts(), QStringList({"Misura Salvata."}));
        // A string's record goes to its own directory and must leave the one for panels empty.
        QVERIFY(root->files("/meridodata/datameapanel").isEmpty());
        const QStringList files = root->files("/meridodata/datameastring");
        QCOMPARE(files.size(), 1);
        _measure rec{};
        QVERIFY(readMeasureData(files.first().toLocal8Bit().constData(), &rec, MEA_STRING) >= 0);
        // Set up right after the successful read, so the record is released even when a later
        // check returns early.
        auto release = qScopeGuard([&] { freeMeasureData(&rec); });
        QCOMPARE(rec.mnpan, 10);
        QCOMPARE(rec.mcomp, 1);
        QCOMPARE(rec.mtest, 1);
        QCOMPARE(rec.mrstest, 0);
        COMPARE_FLOAT(rec.mrs, 0.0f);
        QCOMPARE(QByteArray(rec.rname), QByteArray("SIM 60"));
        // The limit of 0.006 admits a rounding to two decimals, which moves a value by at most
        // 0.005, but not an error of 0.01.
        QVERIFY(std::fabs(rec.spmax - m.stc.values.pmax) < 0.006f);
        QVERIFY(std::fabs(rec.mvoc - m.opc.voc) < 0.006f);
        QVERIFY(std::fabs(rec.mdpmax - m.verdict.deltaPmax) < 0.006f);
        QVERIFY(std::fabs(rec.curve.v[0] - m.opc.measured.v[0]) < 0.006f);
    }

    // The count enters the title; a reference later adds its name.
    void titleWithTheCount()
    {
        startInstrument(3);
        auto screen = openScreen();
        const Measurement& m = screen->measurement();
        bool startSeen = false;
        auto count = answerCount("3", true, 2, &startSeen);
        screentest::touch(screen->startButton);
        QVERIFY(*count);
        QCOMPARE(screen->moduleCount(), 3);
        // With no reference chosen the title ends after the asterisk and its blank; tenModules
        // shows the name filled in there.
        QCOMPARE(screen->plotter->titleText(), QString("String IV / 3 * "));
        // The next count entry proposes the last one.
        bool again = false;
        auto second = answerCount({}, false, 3, &again);
        screentest::touch(screen->startButton);
        QVERIFY(*second && again);
        // Still one sweep: the cancelled second entry ran none, and the first curve stays
        // available for saving.
        QCOMPARE(sweepsServed(), 1);
        QVERIFY(m.curveDone && screen->saveButton->isEnabled());
        QVERIFY(!m.environment.temperatureValid && !m.environment.irradianceValid);
    }

    // Cancelling the count starts nothing: no reading, no sweep, no box.
    void cancelledCount()
    {
        startInstrument(10);
        auto screen = openScreen();
        bool startSeen = false;
        auto count = answerCount({}, false, 2, &startSeen);
        screentest::EveryBox boxes;
        screentest::touch(screen->startButton);
        QVERIFY(*count && startSeen);
        QVERIFY(boxes.boxes.isEmpty());
        // The count covers openScreen too, so merely opening the screen sends the board nothing.
        QCOMPARE(board->commandsServed(), 0);
        QCOMPARE(screen->moduleCount(), 2);
        QCOMPARE(screen->plotter->titleText(), QString("String IV"));
        QVERIFY(!screen->measurement().curveDone && !screen->saveButton->isEnabled());
    }

    // Return runs Start first.
    void returnStartsTheCount()
    {
        startInstrument(10);
        auto screen = openScreen();
        bool startSeen = false;
        auto count = answerCount({}, false, 2, &startSeen);
        // The key goes to the screen and not to the button, so Start needs the focus first.
        // Cancelling keeps the test to the dialog's opening, with no sweep after it.
        screen->startButton->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Return, screen.get()));
        QVERIFY(*count);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
MERIDO_SCREEN_TEST_MAIN(TestStringIV)
#include "tst_stringiv.moc"
