// The small pop-ups of the shell: the backlight slider, the entry of a
// string's module count and the used-memory gauge.
#include "screenkit/smalldialogs.h"
#include "sim/devices.h"
#include "storage/dirdata.h"
#include "tests/kit/screentest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The writes that reached the simulated backlight, oldest first; empty as long as nothing was
// sent.
QStringList backlightLog()
{
    QStringList lines;
    for (const std::string& line : sim::nodeLog(sim::BacklightBus))
        lines << QString::fromStdString(line);
    return lines;
}

// Runs act once the dialog's own event loop runs and the dialog is active;
// a dialog that act left open is then closed with -1.
int execWith(QDialog& dialog, const std::function<void()>& act)
{
    // Queued before exec and run by its event loop. If the window does not become active, act is
    // skipped and the dialog is closed with -1, which is neither Accepted nor Rejected, so the
    // caller's comparison fails where exec would otherwise wait forever.
    QTimer::singleShot(0, &dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        if (QTest::qWaitForWindowActive(&dialog))
            act();
        if (dialog.isVisible())
            dialog.done(-1);
    });
    return dialog.exec();
}

}  // namespace

// The tests work the dialogs by touch and key as a user would, then compare the result of exec
// with the public fields, from which a caller reads the value.
class TestSmallDialogs : public QObject {
    Q_OBJECT

private slots:
    // Opening the dialog sends nothing to the backlight; moving the slider does. OK ends with
    // Rejected, so a caller has to take the brightness from value and not from the result.
    void brightnessFollowsTheSlider()
    {
        testkit::FreshRoot root;
        DialogBrightness dialog(nullptr, 60);
        QCOMPARE(dialog.objectName(), QString("Brightness"));
        QCOMPARE(dialog.windowTitle(), QString("Luminosità"));
        QCOMPARE(dialog.slider->value(), 60);
        QCOMPARE(dialog.valueLabel->text(), QString("60 %"));
        QVERIFY(backlightLog().isEmpty());
        int result = execWith(dialog, [&] {
            // Home takes a slider to its minimum, here 0, in one step.
            QTest::keyClick(dialog.slider, Qt::Key_Home);
            testkit::saveScreenshot(&dialog, "brightness");
            screentest::touch(dialog.okButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(dialog.value, 0);
        QCOMPARE(dialog.valueLabel->text(), QString("0 %"));
        QCOMPARE(backlightLog().last(), QString("write 02 fe"));
    }

    // OK with the focus, or Escape, from the front panel closes it.
    void brightnessKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return on OK") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void brightnessKeys()
    {
        QFETCH(int, key);
        testkit::FreshRoot root;
        DialogBrightness dialog(nullptr, 40);
        // Stays false if the button does not get the focus in time, so a key that was not sent
        // cannot pass for one that closed the dialog.
        bool sent = false;
        int result = execWith(dialog, [&] {
            dialog.okButton->setFocus();
            if (QTest::qWaitFor([&] { return dialog.okButton->hasFocus(); }))
                sent = screentest::pressKey(Qt::Key(key), &dialog);
        });
        QVERIFY(sent);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(dialog.value, 40);
    }

    // The smallest count accepted here is 2; a single module is refused just like 0, a negative
    // number, a fraction or an empty entry.
    void moduleCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("2") << "2" << true;
        QTest::newRow("24") << "24" << true;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("-3") << "-3" << false;
        QTest::newRow("2.5") << "2.5" << false;
        QTest::newRow("empty") << "" << false;
    }
    void moduleCount()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        DialogNumber dialog(nullptr, 5);
        QCOMPARE(dialog.objectName(), QString("NumberOfPanel"));
        QCOMPARE(dialog.numberEdit->text(), QString("5"));
        std::shared_ptr<screentest::KeyboardSeen> keyboard;
        std::shared_ptr<screentest::BoxSeen> box;
        int result = execWith(dialog, [&] {
            // Both answers are armed before the first touch, since a modal window would hold up
            // the touch that opens it. The box is armed in every row, and shown stays false where
            // none comes up.
            box = screentest::answerNextBox(QMessageBox::Ok);
            keyboard = screentest::answerNextKeyboard(typed);
            screentest::touch(dialog.numberEdit);
            screentest::touch(dialog.applyButton);
        });
        // Even a refused entry ends in Accepted, with the old number kept: typing "2.5" leaves 5
        // in both the field and numberOfPanel, while "24" gives 24.
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(keyboard->shown && keyboard->keypad);
        QCOMPARE(keyboard->title, QString("Numero di Moduli"));
        QCOMPARE(keyboard->text, QString("5"));
        QCOMPARE(box->shown, !taken);
        QCOMPARE(dialog.numberOfPanel, taken ? typed.toInt() : 5);
        QCOMPARE(dialog.numberEdit->text(), taken ? typed : QString("5"));
        if (!taken) {
            QCOMPARE(box->icon, QMessageBox::Information);
            QCOMPARE(box->title, QString("Numero di Moduli"));
            // The refused text is repeated as typed, so the empty row ends right after the colon
            // and its space.
            QCOMPARE(box->informativeText, "Numero non valido : " + typed);
        }
    }

    // The keyboard's 12 is typed before the cancel, so a caller learns from Rejected alone that
    // the entry is void.
    void moduleCountCancelled()
    {
        DialogNumber dialog(nullptr, 5);
        int result = execWith(dialog, [&] {
            auto keyboard = screentest::answerNextKeyboard("12");
            screentest::touch(dialog.numberEdit);
            testkit::saveScreenshot(&dialog, "number-of-modules");
            screentest::touch(dialog.cancelButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
    }

    // The grab goes to "<name>.png" in the working directory and nowhere
    // else.
    void screenShotNames_data()
    {
        // The file is given relative to the temporary folder; an empty one means that no picture
        // may be written. "shot.1" becomes "shot.1.png": the suffix is added, not put in place of
        // ".1".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("bare") << "shot" << "work/shot.png";
        QTest::newRow("dotted") << "shot.1" << "work/shot.1.png";
        QTest::newRow("parent") << "../x" << "";
        QTest::newRow("deeper") << "../../x" << "";
        QTest::newRow("sub folder") << "sub/x" << "";
        QTest::newRow("absolute") << QDir::tempPath() + "/merido-x" << "";
        QTest::newRow("dot dot") << ".." << "";
        QTest::newRow("empty") << "" << "";
    }
    void screenShotNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QTemporaryDir top;
        // The folder sub exists, so "sub/x" has to be refused for its name and not for want of a
        // place to write.
        QVERIFY(QDir(top.path()).mkpath("work/sub"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(top.path() + "/work"));
        QLabel shown("Merido");
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        takeScreenShot(name);
        // The working directory belongs to the whole process, so it is put back before the checks
        // below can return.
        QDir::setCurrent(before);
        // QFile::remove succeeds only if the file was there, so this checks for the absolute name
        // and clears it away in one go.
        QVERIFY(!QFile::remove(QDir::tempPath() + "/merido-x.png"));
        QStringList written;
        // Lists files alone, in all subfolders, so the folders made above do not count and a
        // picture in the wrong one is found.
        QDirIterator it(top.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            written << QDir(top.path()).relativeFilePath(it.next());
        QCOMPARE(written, file.isEmpty() ? QStringList() : QStringList{file});
        if (!file.isEmpty())
            QVERIFY(!QImage(top.path() + "/" + file).isNull());
    }

    void freeSpace()
    {
        testkit::FreshRoot root;
        DialogFreeSpace given(nullptr, 37);
        QCOMPARE(given.bar->value(), 37);
        // A percentage of 0 makes the dialog measure the data folder itself; 37 above was shown as
        // given.
        DialogFreeSpace measured(nullptr, 0);
        QCOMPARE(measured.percent, int(get_use_space_percentage("/meridodata")));
        QCOMPARE(measured.bar->value(), measured.percent);
        QCOMPARE(measured.windowTitle(), QString("Memoria occupata"));
        int result = execWith(given, [&] {
            testkit::saveScreenshot(&given, "free-space");
            screentest::touch(given.okButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
    }
};

MERIDO_SCREEN_TEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
