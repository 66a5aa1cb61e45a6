// The test kit's own guarantees, each shown on a planted fault run in a
// child process: a failure beside a serving peer is reported as a failure,
// a box nobody answers fails its function with its text, and the program
// goes on to its next function either way. And the kit's box answerers:
// the boxes they answer, with which button, and what they saw.
#include "drivers/serialport.h"
#include "platform/screen.h"
#include "tests/kit/screentest.h"
#include "tests/kit/serialkit.h"
#include "tests/kit/testkit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

namespace {

constexpr char PlantedFlag[] = "--planted";

// Run only in the child process, through PlantedFlag.
class Planted : public QObject {
    Q_OBJECT
private slots:
    void failsBesideABusyPeer()
    {
        testkit::FreshRoot root;
        auto peer = std::make_unique<testkit::ScriptPeer>();
        QVERIFY(peer->open(POWER_DEVICE_PORT));
        peer->script("$ERROR 0\r", 1, 1);
        peer->start();
        SerialPort port;
        // Commands the peer is still answering when the function fails.
        for (int k = 0; k < 20; ++k)
            port.writeSerialPort("ver\r");
        QVERIFY2(false, "planted failure");
    }
    void unansweredBox()
    {
        QMessageBox box(QMessageBox::Warning, "Planted", "Nobody answers this box.");
        box.exec();
    }
    void afterwards() { QVERIFY(true); }
};

struct ChildRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString output;
    qint64 elapsedMs = 0;
};

ChildRun runPlanted(const QString& function)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {PlantedFlag, function, "afterwards"});
    ChildRun run;
    if (!child.waitForFinished(120000))
        child.kill();
    run.elapsedMs = clock.elapsed();
    run.exitCode = child.exitCode();
    run.status = child.exitStatus();
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

}  // namespace

class TestTestKit : public QObject {
    Q_OBJECT
private slots:
    void failureBesideAPeerIsReported()
    {
        ChildRun run = runPlanted("failsBesideABusyPeer");
        QVERIFY2(run.status == QProcess::NormalExit, qPrintable(run.output));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("FAIL!  : Planted::failsBesideABusyPeer() 'false' returned FALSE. (planted failure)"),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains("PASS   : Planted::afterwards()"), qPrintable(run.output));
    }

    void unansweredBoxFailsItsFunction()
    {
        ChildRun run = runPlanted("unansweredBox");
        QVERIFY2(run.status == QProcess::NormalExit, qPrintable(run.output));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("FAIL!  : Planted::unansweredBox() message box left unanswered: \"Planted\": "
                                     "\"Nobody answers this box.\""),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains("PASS   : Planted::afterwards()"), qPrintable(run.output));
        // Within seconds of the limit, not at the program's time limit.
        QVERIFY2(run.elapsedMs < testkit::UnansweredBoxMs + 60000, qPrintable(QString::number(run.elapsedMs)));
    }

    // A kit progress dialog has no timer of Qt's running that would show it
    // by itself over a box; a plain one has.
    void progressDialogWaitsForItsWork()
    {
        auto running = [](QProgressDialog& dialog) {
            int active = 0;
            for (QTimer* timer : dialog.findChildren<QTimer*>())
                active += timer->isActive();
            return active;
        };
        QProgressDialog plain("Acquisizione", QString(), 0, 100);
        QVERIFY(running(plain) > 0);
        std::unique_ptr<QProgressDialog> kit(
            platform::newProgressDialog("Acquisizione", QString(), 0, 100, nullptr, platform::ProgressColour::Blue));
        QCOMPARE(running(*kit), 0);
    }

    void boxesAnsweredInTurn()
    {
        QWidget screen;
        QProgressDialog progress("Planted", QString(), 0, 10, &screen);
        progress.setValue(4);
        progress.show();
        auto run = [&screen](QMessageBox::StandardButtons buttons) {
            QMessageBox box(QMessageBox::Warning, "Planted", "Box", buttons, &screen);
            return box.exec();
        };
        auto answers = screentest::answerBoxes(2, {}, QMessageBox::Cancel);
        QCOMPARE(run(QMessageBox::Ok | QMessageBox::Cancel), int(QMessageBox::Cancel));
        QCOMPARE(run(QMessageBox::Ok), -1);
        // The count is kept: the third box is left to the next answerer.
        auto third = screentest::answerNextBox(QMessageBox::Ok);
        QCOMPARE(run(QMessageBox::Ok | QMessageBox::Cancel), int(QMessageBox::Ok));
        QVERIFY(third->shown);
        QCOMPARE(answers->boxes.size(), 2);
        QCOMPARE(answers->boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(answers->boxes[1].progressValue, 4);
        QCOMPARE(answers->boxes[1].openBoxes, 1);
        progress.hide();
        third = screentest::answerNextBox(QMessageBox::Ok);
        run(QMessageBox::Ok);
        QVERIFY(!third->overProgress);
        QCOMPARE(third->progressValue, -1);
    }

    void everyBoxAnswersNestedBoxes()
    {
        screentest::EveryBox boxes;
        int inner = 0;
        boxes.onBox = [&](QMessageBox* box) {
            if (box->text() == "Outer")
                inner = QMessageBox(QMessageBox::Warning, "Planted", "Inner", QMessageBox::Ok).exec();
        };
        QMessageBox outer(QMessageBox::Warning, "Planted", "Outer", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(outer.exec(), int(QMessageBox::Ok));
        QCOMPARE(inner, int(QMessageBox::Ok));
        QCOMPARE(boxes.texts(), QStringList({"Outer", "Inner"}));
        QCOMPARE(boxes.boxes[0].openBoxes, 1);
        QCOMPARE(boxes.boxes[1].openBoxes, 2);
    }
};

int main(int argc, char** argv)
{
    testkit::prepareTestProcess();
    QApplication app(argc, argv);
    testkit::failOnUnansweredBoxes();
    if (argc > 1 && qstrcmp(argv[1], PlantedFlag) == 0) {
        Planted planted;
        QStringList args = app.arguments();
        args.removeAt(1);
        return QTest::qExec(&planted, args);
    }
    TestTestKit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testkit.moc"
