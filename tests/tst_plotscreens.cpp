// The three kinds of the shared plot screen, module, string and viewer,
// side by side: what each one does differently with a curve that has a
// point that is not finite, with a power curve without a positive maximum,
// and with the lock-out mark after a failed sweep.
#include "measurement/paneliv.h"
#include "measurement/plotter.h"
#include "measurement/stringiv.h"
#include "screenkit/smalldialogs.h"
#include "tests/kit/exactfloat.h"
#include "tests/kit/instrument.h"
#include "tests/kit/screentest.h"
#include "tests/kit/viewerkit.h"

#include <QAction>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {

enum Kind { Module, String, Viewer };

using RecordEdit = std::function<void(_measure&)>;

// A stored module measurement, not compared, edited.
_measure storedModule(const RecordEdit& edit)
{
    _measure rec;
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    rec.mdata = strdup("2011/04/03");
    rec.mtime = strdup("09:05");
    rec.mnpan = 1;
    for (int k = 0; k < RAMP_POINTS; ++k) {
        const float v = 35.4f * (RAMP_POINTS - 1 - k) / (RAMP_POINTS - 1);
        rec.curve.v[k] = v;
        rec.curve.i[k] = 7.16f * (1.0f - std::pow(v / 35.4f, 12.0f));
    }
    rec.misc = 7.16f;
    rec.mvoc = 35.4f;
    rec.mimpp = 6.6f;
    rec.mvmpp = 28.3f;
    rec.mpmax = 186.78f;
    edit(rec);
    return rec;
}

bool allFinite(const QVector<QPointF>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

}  // namespace

class TestPlotScreens : public QObject, public testkit::Instrument {
    Q_OBJECT

    std::unique_ptr<MeasureScreen> measuringScreen(int kind)
    {
        std::unique_ptr<MeasureScreen> screen;
        if (kind == Module)
            screen = std::make_unique<PanelIV>(nullptr);
        else
            screen = std::make_unique<StringIV>(nullptr);
        QApplication::setActiveWindow(screen.get());
        return screen;
    }
    // Start; the string screen first takes its count as it stands.
    static void startSweep(MeasureScreen* screen)
    {
        std::shared_ptr<bool> count;
        if (qobject_cast<StringIV*>(screen))
            count = screentest::whenModal<DialogNumber>([](DialogNumber* d) { screentest::touch(d->applyButton); });
        screentest::touch(screen->startButton);
        if (count)
            QVERIFY(*count);
    }
    QString storedFile(const RecordEdit& edit) { return viewerkit::saveRecord(*root, storedModule(edit), MEA_PANEL); }

    // What tells the kinds apart.
    static void kinds()
    {
        QTest::addColumn<int>("kind");
        // A point that is not finite is left out of the drawn curve.
        QTest::addColumn<bool>("finiteOnly");
        // No power curve is on show for a curve without a positive maximum.
        QTest::addColumn<bool>("needsMaximum");
        // What a sweep without reply tells after a lock-out and a failed
        // sweep: only the module screen's failures all clear the mark.
        QTest::addColumn<QString>("noReplyText");
        QTest::newRow("module") << int(Module) << false << false << "Problema di connessione al Power Device.";
        QTest::newRow("string") << int(String) << false << false << "Eseguito ripristino modulo potenza.";
        QTest::newRow("viewer") << int(Viewer) << true << true << QString();
    }

private slots:
    void init() { QVERIFY(setUp()); }
    void cleanup() { tearDown(); }

    // The measuring screens' curve comes from a calibration whose current
    // gain overflows, the viewer's from a file with a point not a number.
    void pointNotFinite_data() { kinds(); }
    void pointNotFinite()
    {
        QFETCH(int, kind);
        QFETCH(bool, finiteOnly);
        QVector<QPointF> drawn;
        if (kind == Viewer) {
            viewerkit::Viewer viewer(storedFile([](_measure& m) { m.curve.i[200] = std::numeric_limits<float>::quiet_NaN(); }), MEA_PANEL);
            QVERIFY(viewer->measureRead);
            drawn = viewer->plotter->curve(CURVE_OPC);
        } else {
            QVERIFY(start());
            QVERIFY(configure([](_configParam& c) { c.adci1 = 1e37f; }));
            auto screen = measuringScreen(kind);
            startSweep(screen.get());
            QVERIFY(screen->measurement().curveDone);
            drawn = screen->plotter->curve(CURVE_OPC);
        }
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(allFinite(drawn), finiteOnly);
        QCOMPARE(drawn.size() < RAMP_POINTS, finiteOnly);
    }

    // The measuring screens' curve is a sweep in the dark, the viewer's a
    // file whose maximum power is 0.
    void powerWithoutMaximum_data() { kinds(); }
    void powerWithoutMaximum()
    {
        QFETCH(int, kind);
        QFETCH(bool, needsMaximum);
        std::unique_ptr<viewerkit::Viewer> viewer;
        std::unique_ptr<MeasureScreen> screen;
        PlotScreen* shown = nullptr;
        if (kind == Viewer) {
            viewer = std::make_unique<viewerkit::Viewer>(storedFile([](_measure& m) { m.mpmax = 0.0f; }), MEA_PANEL);
            viewer->screen->powerOpcAction->trigger();
            shown = viewer->screen.get();
        } else {
            QVERIFY(start());
            board->setConditions({0.0, 25.0, 1});
            screen = measuringScreen(kind);
            startSweep(screen.get());
            QVERIFY(screen->measurement().curveDone);
            COMPARE_FLOAT(screen->measurement().opc.pmax, 0.0f);
            screen->powerOpcAction->trigger();
            shown = screen.get();
        }
        QVERIFY(shown->plotter->curve(CURVE_POWER).isEmpty());
        QCOMPARE(shown->powerOpcShown(), !needsMaximum);
    }

    void lockOutMark_data() { kinds(); }
    void lockOutMark()
    {
        QFETCH(int, kind);
        QFETCH(QString, noReplyText);
        if (kind == Viewer)
            return;  // it sweeps nothing
        QVERIFY(start());
        auto screen = measuringScreen(kind);
        QVERIFY(lockOut());
        auto boxes = screentest::answerBoxes(2);
        board->setFault(sim::PowerBoard::Fault::Status, PD_OVER_VOLTAGE);
        startSweep(screen.get());
        board->setFault(sim::PowerBoard::Fault::Silence);
        startSweep(screen.get());
        QCOMPARE(boxes->texts(), QStringList({"Tensione Eccessiva.", noReplyText}));
    }
};

MERIDO_TEST_MAIN(TestPlotScreens)
#include "tst_plotscreens.moc"
