// The measurement archive: the archive menus, the measurement list in its
// three modes and the viewer of a stored measurement.
#include "archive/archivekit.h"
#include "archive/archivemenus.h"
#include "archive/listmeasures.h"
#include "archive/viewmeasures.h"
#include "measurement/dialogambiente.h"
#include "measurement/dialogdatielettrici.h"
#include "measurement/dialogrs.h"
#include "measurement/plotter.h"
#include "pvcalc/stc.h"
#include "pvcalc/sweep.h"
#include "screenkit/infobar.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "sim/powerboard.h"
#include "sim/pvmodel.h"
#include "tests/kit/datatree.h"
#include "tests/kit/screentest.h"
#include "tests/kit/viewerkit.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTranslator>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

using namespace screentest;
using viewerkit::Viewer;
using viewerkit::saveRecord;
using Edit = std::function<void(_measure&)>;
// The declaration lets an Edit travel through a test table: titlesAndButtons_data puts lambdas in
// a column and QFETCH takes them out as a QVariant. It has to stay at global scope, because it
// specialises a Qt template, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(Edit)

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// The path holds inside the test's DataTree. The deletion test counts files here, and the damaged
// and older-format files are written here directly, without saveRecord.
const QString PanelDir = QStringLiteral("/meridodata/datameapanel");

// A module (or string of n) curve of the simulated module at 800 W/m2 and
// 40 C, open-circuit end first.
_ramp_iv simulatedCurve(int modules = 1)
{
    sim::PvCurve pv(sim::PvModule{}, sim::PvConditions{800.0, 40.0, modules});
    _ramp_iv curve{};
    for (int k = 0; k < RAMP_POINTS; ++k) {
        // The voltage falls in even steps from pv.voc() at k = 0 to exactly 0 at k = RAMP_POINTS -
        // 1. The last point therefore carries the short-circuit current, which is why
        // translatedModule looks for the stored current at the last index and the stored voltage
        // at index 0.
        const double v = pv.voc() * (RAMP_POINTS - 1 - k) / (RAMP_POINTS - 1);
        curve.v[k] = static_cast<float>(v);
        curve.i[k] = static_cast<float>(pv.current(v));
    }
    return curve;
}

// A translated module measurement of the simulated module.
_measure moduleRecord(const char* date, const char* time, const char* comment)
{
    _measure rec;
    // Fields not set below read as zero or null. Tests lean on that: mrstest stays 0, so the Rs
    // button of a plain record is disabled.
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    rec.mdata = strdup(date);
    rec.mtime = strdup(time);
    // A null comment stays null instead of turning into an empty string, so that listInTimeOrder
    // can store a record with no comment at all.
    rec.mcom = comment ? strdup(comment) : nullptr;
    rec.mnpan = 1;
    rec.curve = simulatedCurve();
    rec.misc = 7.16f;
    rec.mvoc = 35.4f;
    rec.mimpp = 6.6f;
    rec.mvmpp = 28.3f;
    // The maximum powers agree with the points stored beside them: 6.6 * 28.3 = 186.78 here, and
    // 8.3 * 30.1 = 249.83 for spmax. The tests compare these figures literally, so a change here
    // has to be carried into them.
    rec.mpmax = 186.78f;
    rec.sisc = 8.9f;
    rec.svoc = 37.6f;
    rec.simpp = 8.3f;
    rec.svmpp = 30.1f;
    rec.spmax = 249.83f;
    rec.mdpmax = -0.1f;
    rec.mtemp = 40.0f;
    rec.mprobe = 1;
    rec.mirr = 800.0f;
    // With 1 the viewer shows the STC curve, the banner and the module name in the title. Tests
    // that need an untranslated record set it back to 0.
    rec.mcomp = 1;
    rec.mtest = 1;
    rec.rname = strdup("ABC 250");
    rec.rbname = strdup("Alfa");
    rec.refFeature = {250.0f, 8.3f, 30.1f, 8.9f, 37.6f, 0, 45.0f, 0.05f, -0.31f, -0.45f, 3.0f, 0.0f};
    return rec;
}

// Stores a moduleRecord in the tree and returns the file name, which is what Viewer opens and what
// selectedMeasure->fileName is compared with. The kind reaches saveRecord only; a string record
// gets its module count through edit.
QString saveMeasure(testkit::DataTree& tree, const char* date, const char* time, const char* comment,
                    _meaType kind = MEA_PANEL, const Edit& edit = {})
{
    _measure rec = moduleRecord(date, time, comment);
    // The edit runs after the defaults and so can override any of them. The check is needed
    // because calling an empty std::function throws.
    if (edit)
        edit(rec);
    return saveRecord(tree, rec, kind);
}

// The heading is included as element 0, so the first measurement is at index 1.
QStringList rows(ListMeasures* list) { return listTexts(list->itemList); }

// Selects by the full row text. QVERIFY leaves only this helper when the text is not found; the
// calling test then carries on with the row that was current before.
void chooseRow(ListMeasures* list, const QString& text)
{
    const auto found = list->itemList->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->itemList->setCurrentItem(found.first());
}

// Compares points with the same index, not the nearest ones: y (current) when the flag is set,
// otherwise x (voltage). Points beyond the shorter curve are left out, and an empty curve gives 0.
double maxDistance(const QVector<QPointF>& a, const QVector<QPointF>& b, bool current)
{
    double worst = 0;
    for (int k = 0; k < std::min(a.size(), b.size()); ++k)
        worst = std::max(worst, std::abs(current ? a[k].y() - b[k].y() : a[k].x() - b[k].x()));
    return worst;
}

}  // namespace

// Tests that touch stored data build their own DataTree first and the screens after it. The order
// matters twice: the screens read the tree while they are built, and C++ destroys locals in
// reverse, so the files outlive the screens. The one object shared between tests is the global
// qTranslator.
class TestArchiveMeasures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The translator starts empty, and the tests compare texts without loading a language.
        // Only mainWindowWalk fills it, and as QtTest runs the slots in the order of declaration,
        // that comes after the others.
        qTranslator = new QTranslator;
        qApp->installTranslator(qTranslator);
    }

    // A row reads as its fields decoded one by one and joined.
    void rowTextAsFieldsOneByOne_data()
    {
        QTest::addColumn<QByteArrayList>("fields");
        QTest::newRow("plain") << QByteArrayList{"2026/01/02", "10:20:30", "tetto sud"};
        // The literal "fa\xc3\xa7" is closed before "ade" because a hex escape takes in as many
        // hex digits as follow, and a, d and e are all hex digits.
        QTest::newRow("UTF-8") << QByteArrayList{"Citt\xc3\xa0", "\xe2\x82\xac", "fa\xc3\xa7" "ade"};
        // These bytes are not valid UTF-8: 0xe0 and 0xe8 announce a three-byte sequence, but no
        // continuation bytes follow.
        QTest::newRow("Latin-1") << QByteArrayList{"Citt\xe0", "\xe8", "\xe8\xe8"};
        // Broken in three ways: two bytes of a three-byte sequence, continuation bytes with no
        // lead byte, and three bytes of a four-byte sequence. The damage in one field must not
        // change how its neighbours are read.
        QTest::newRow("cut sequences") << QByteArrayList{"a\xe2\x82", "\x80\x80" "b", "\xf0\x9f\x98"};
        // A decoder that drops a mark at the start of its input would do so once for a joined row,
        // but once per field when the fields are decoded apart. Leading marks in all three fields
        // bring out that difference.
        QTest::newRow("byte order marks")
            << QByteArrayList{"\xef\xbb\xbf\xef\xbb\xbf" "a", "\xef\xbb\xbf\xef\xbb\xbf" "b", "\xef\xbb\xbf" "c"};
        // The second and third fields are the two halves of one mark, which must not be put
        // together across the separator.
        QTest::newRow("bare byte order marks") << QByteArrayList{"\xef\xbb\xbf", "\xef\xbb", "\xbf"};
        // "" is an empty but non-null QByteArray, while QByteArray() is null, so the row covers
        // both cases.
        QTest::newRow("empty and none") << QByteArrayList{"", QByteArray(), "x"};
    }
    void rowTextAsFieldsOneByOne()
    {
        QFETCH(QByteArrayList, fields);
        // constData() never returns a null pointer, not even for a null QByteArray, so the missing
        // field has to be turned into nullptr by hand.
        auto value = [&](int k) { return fields[k].isNull() ? nullptr : fields[k].constData(); };
        const QString apart = archive::fieldText(value(0)) + ' ' + archive::fieldText(value(1)) + '\t' +
                              archive::fieldText(value(2));
        // The character paired with a field goes in front of it; 0 on the first field means that
        // nothing does.
        QCOMPARE(archive::rowText({{0, value(0)}, {' ', value(1)}, {'\t', value(2)}}), apart);
    }

    void listInTimeOrder()
    {
        testkit::DataTree tree;
        // Stored out of order, with two records on the same day, so that both the date and the
        // time have to take part in the sorting.
        saveMeasure(tree, "2011/04/03", "09:05:07", "c");
        saveMeasure(tree, "2010/12/01", "17:00:00", nullptr);
        saveMeasure(tree, "2011/04/03", "08:00:00", "b");
        ListMeasures list(nullptr, MEA_PANEL, SELECT_OPEN);
        // The tab stays in the row of the record without a comment, so the text still ends in
        // "\t".
        QCOMPARE(rows(&list), QStringList({"Data Ora\tCommento", "2010/12/01 17:00:00\t",
                                           "2011/04/03 08:00:00\tb", "2011/04/03 09:05:07\tc"}));
        QCOMPARE(list.infoBar->titleLabel->text(), QStringLiteral("Lista Misure Moduli"));
        QVERIFY(list.graphButton->isEnabled());
        // The size is polled, since a window may reach its final size only after some events have
        // been processed.
        QTRY_COMPARE(list.size(), QSize(480, 272));
        testkit::saveScreenshot(&list, "listmeasures");
    }

    // The widest row anywhere in the order sets how far the list scrolls.
    void wideRowScrollsIntoView()
    {
        testkit::DataTree tree;
        saveMeasure(tree, "2011/04/03", "09:05:07", "c");
        // By date this record falls between the other two, so its row is neither the first nor the
        // last measurement. A width taken from the ends of the list alone would miss it.
        saveMeasure(tree, "2011/01/01", "08:00:00",
                    "Modulo sostituito dopo la grandinata, verificare il fissaggio della cornice");
        saveMeasure(tree, "2010/12/01", "17:00:00", "a");
        ListMeasures list(nullptr, MEA_PANEL, SELECT_OPEN);
        QTRY_COMPARE(list.size(), QSize(480, 272));
        // 19 characters cover the date (10), the space (1) and the time (8). Index 2 is right
        // because the heading and the 2010 record come first.
        QCOMPARE(rows(&list).at(2).left(19), QStringLiteral("2011/01/01 08:00:00"));
        // Item views put their layout off until later. Forcing it here brings the scroll bar's
        // range up to date before it is read.
        list.itemList->doItemsLayout();
        QScrollBar* bar = list.itemList->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->maximum(), screentest::measuredScrollRange(list.itemList));
        bar->setValue(bar->maximum());
        testkit::saveScreenshot(&list, "listmeasures-wide");
    }

    void emptyDirectory_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("open") << int(SELECT_OPEN);
        QTest::newRow("delete") << int(SELECT_DELETE);
        QTest::newRow("add") << int(SELECT_ADD);
    }
    void emptyDirectory()
    {
        QFETCH(int, mode);
        testkit::DataTree tree;
        ListMeasures list(nullptr, MEA_STRING, static_cast<_selectType>(mode));
        QCOMPARE(rows(&list), QStringList({"Data Ora\tCommento"}));
        QCOMPARE(list.infoBar->titleLabel->text(), QStringLiteral("Lista Misure Stringhe"));
        // The mode decides which action button is looked at. The pointer is tested before
        // isEnabled() so that a missing button fails the test instead of crashing it.
        QPushButton* action = mode == SELECT_OPEN ? list.graphButton : mode == SELECT_DELETE ? list.deleteButton
                                                                                             : list.addButton;
        QVERIFY(action && !action->isEnabled());
        QCOMPARE(buttonTexts(&list).size(), 2);
    }

    // A row text contained in another one still chooses its own file.
    void eachRowItsOwnMeasurement()
    {
        testkit::DataTree tree;
        // The row "04/03 09:05\ta" is a substring of "2011/04/03 09:05\tab". A lookup by partial
        // text would match both rows and could return the wrong file.
        const QString shortOne = saveMeasure(tree, "04/03", "09:05", "a", MEA_STRING);
        const QString longOne = saveMeasure(tree, "2011/04/03", "09:05", "ab", MEA_STRING);
        QVERIFY(!shortOne.isEmpty() && !longOne.isEmpty());
        for (auto [row, file] : {std::pair{QStringLiteral("04/03 09:05\ta"), shortOne},
                                 {QStringLiteral("2011/04/03 09:05\tab"), longOne}}) {
            // A fresh list is needed for each row, since a successful goToAddMeasures() ends the
            // dialog with Accepted.
            ListMeasures list(nullptr, MEA_STRING, SELECT_ADD);
            chooseRow(&list, row);
            list.goToAddMeasures();
            QCOMPARE(list.result(), int(QDialog::Accepted));
            QVERIFY(list.selectedMeasure);
            QCOMPARE(QString::fromLocal8Bit(list.selectedMeasure->fileName), file);
        }
    }

    void addOnHeaderStaysOpen()
    {
        testkit::DataTree tree;
        saveMeasure(tree, "2011/04/03", "09:05", "a");
        ListMeasures list(nullptr, MEA_PANEL, SELECT_ADD);
        // Row 0 is the heading and stands for no file, so adding must neither choose a measurement
        // nor close the dialog.
        list.itemList->setCurrentRow(0);
        list.goToAddMeasures();
        QVERIFY(!list.selectedMeasure);
        QVERIFY(list.isVisible());
    }

    void deletionAfterConfirmation()
    {
        testkit::DataTree tree;
        const QString first = saveMeasure(tree, "2011/04/03", "09:05", "a");
        const QString second = saveMeasure(tree, "2011/04/04", "10:00", "b");
        ListMeasures list(nullptr, MEA_PANEL, SELECT_DELETE);
        chooseRow(&list, "2011/04/03 09:05\ta");
        {
            // The answer is set up before the call because a message box runs its own event loop,
            // and goToDeleteMeasures() does not return until it is closed. The block ends the
            // helper's life before the next one is created.
            auto box = answerNextBox(QMessageBox::No);
            list.goToDeleteMeasures();
            QVERIFY(box->shown);
            QCOMPARE(box->text, QStringLiteral("Cancella Misure Modulo"));
            QCOMPARE(box->informativeText, QStringLiteral("Conferma?"));
            QCOMPARE(box->icon, QMessageBox::Critical);
            QCOMPARE(box->defaultButton, QMessageBox::No);
        }
        // Both files are still there, so answering No has deleted nothing.
        QCOMPARE(tree.files(PanelDir).size(), 2);
        // The same list object serves both deletions: after the first one the remaining row must
        // still be found by its text and still lead to its own file.
        for (const char* row : {"2011/04/03 09:05\ta", "2011/04/04 10:00\tb"}) {
            chooseRow(&list, row);
            auto box = answerNextBox(QMessageBox::Ok);
            list.goToDeleteMeasures();
            QVERIFY(box->shown);
        }
        QVERIFY(tree.files(PanelDir).isEmpty());
        QCOMPARE(rows(&list), QStringList({"Data Ora\tCommento"}));
        QVERIFY(!list.deleteButton->isEnabled());
        Q_UNUSED(first);
        Q_UNUSED(second);
    }

    void listKeys()
    {
        testkit::DataTree tree;
        saveMeasure(tree, "2011/04/03", "09:05", "a");
        ListMeasures list(nullptr, MEA_PANEL, SELECT_ADD);
        // Keyboard focus exists only in the active window; without this the hasFocus() checks
        // below could not hold.
        QApplication::setActiveWindow(&list);
        list.itemList->setFocus();
        // With one measurement, row 1 is the last row. Down therefore leaves the list for the Exit
        // button instead of moving the selection, and Up comes back.
        list.itemList->setCurrentRow(1);
        QVERIFY(pressKey(Qt::Key_Down, &list));
        QVERIFY(list.exitButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Up, &list));
        QVERIFY(list.itemList->hasFocus());
        list.addButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, &list));
        QCOMPARE(list.result(), int(QDialog::Accepted));
        QVERIFY(list.selectedMeasure);
    }

    void translatedModule()
    {
        testkit::DataTree tree;
        const QString file = saveMeasure(tree, "2011/04/03", "09:05", "tetto");
        Viewer viewer(file, MEA_PANEL);
        QCOMPARE(viewer->screenTitle, QStringLiteral("Misure : ABC 250"));
        QVERIFY(!viewer->plotter->curve(CURVE_OPC).isEmpty());
        QVERIFY(!viewer->plotter->curve(CURVE_STC).isEmpty());
        QVERIFY(!viewer->plotter->bannerText().isEmpty());
        QCOMPARE(viewer->plotter->testResult, 1);
        QCOMPARE(viewer->pmaxStc, 249.83f);
        QCOMPARE(viewer->plotter->pmaxValue, 249.83f);
        // menuTexts gives a separator as "-", so the list has three entries for two actions.
        QCOMPARE(menuTexts(viewer->powerMenu), QStringList({"Potenza OPC", "-", "Potenza STC"}));
        QVERIFY(cutMenuTexts(viewer->powerMenu).isEmpty());
        // Rescaled to the stored values at both ends.
        QCOMPARE(viewer->plotOpc.i[RAMP_POINTS - 1], 7.16f);
        QCOMPARE(viewer->plotOpc.v[0], 35.4f);
        QCOMPARE(viewer->plotStc.i[RAMP_POINTS - 1], 8.9f);
        QCOMPARE(viewer->plotStc.v[0], 37.6f);
        // The record keeps mrstest at 0, which means there is no series resistance to show.
        QVERIFY(!viewer->rsButton->isEnabled());
        QCOMPARE(viewer->dataButton->text(), QStringLiteral("Modulo"));

        QTRY_COMPARE(viewer->size(), QSize(480, 272));
        viewer->displayPowerSTC();
        const QVector<QPointF> power = viewer->plotter->curve(CURVE_POWER);
        QCOMPARE(power.size(), RAMP_POINTS);
        double peak = 0;
        for (const QPointF& p : power)
            peak = std::max(peak, p.y());
        // The power curve is scaled to the plot: its peak is drawn at 9.5 whatever the watts are,
        // and the real maximum is kept in pmaxValue.
        QVERIFY(std::abs(peak - 9.5) < 1e-4);
        QCOMPARE(viewer->plotter->pmaxValue, 249.83f);
        testkit::saveScreenshot(viewer.screen.get(), "viewmeasures-translated-power");
        // Switching to the OPC power replaces the STC one; the two are not shown together.
        viewer->displayPowerOPC();
        QVERIFY(viewer->powerOpcShown() && !viewer->powerStcShown());
        QCOMPARE(viewer->plotter->pmaxValue, 186.78f);
        // A second call for the curve already shown switches it off.
        viewer->displayPowerOPC();
        QVERIFY(viewer->plotter->curve(CURVE_POWER).isEmpty());
        QVERIFY(!viewer->powerOpcShown());
    }

    void titlesAndButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("stc");
        const QStringList module = {"Modulo", "Rs", "Ambiente", "Potenza", "Exit"};
        // A string has no Rs button, so its list is one entry shorter than the module's.
        const QStringList string = {"Stringa", "Ambiente", "Potenza", "Exit"};
        QTest::newRow("untranslated module") << int(MEA_PANEL) << Edit([](_measure& m) { m.mcomp = 0; })
                                             << "Misure" << module << false;
        QTest::newRow("untranslated string of 12")
            << int(MEA_STRING) << Edit([](_measure& m) { m.mcomp = 0, m.mnpan = 12; }) << "Misure : 12" << string
            << false;
        // The count stands before the module name when mnpan is 12; translatedModule shows that a
        // count of 1 is left out of the title.
        QTest::newRow("translated string of 12")
            << int(MEA_STRING) << Edit([](_measure& m) { m.mnpan = 12; }) << "Misure : 12 * ABC 250" << string
            << true;
    }
    void titlesAndButtons()
    {
        QFETCH(int, kind);
        QFETCH(Edit, edit);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(bool, stc);
        testkit::DataTree tree;
        const QString file = saveMeasure(tree, "2011/04/03", "09:05", "x", static_cast<_meaType>(kind), edit);
        Viewer viewer(file, static_cast<_meaType>(kind));
        QCOMPARE(viewer->screenTitle, title);
        // Only the leading entries are compared, as many as the row names; further buttons would
        // not fail the test.
        QCOMPARE(buttonTexts(viewer.screen.get()).mid(0, buttons.size()), buttons);
        QCOMPARE(viewer->plotter->curve(CURVE_STC).isEmpty(), !stc);
        QCOMPARE(viewer->plotter->bannerText().isEmpty(), !stc);
        // 3 is the two power actions and the separator between them; 1 is the OPC action alone.
        QCOMPARE(menuTexts(viewer->powerMenu).size(), stc ? 3 : 1);
        QCOMPARE(std::isnan(viewer->pmaxStc), !stc);
        if (!stc) {
            // The action is there though not listed: the Return chain reaches it.
            viewer->powerButton->setFocus();
            // The first Return makes the actions checkable, and setChecked() has no effect on an
            // action that is not. The second Return then runs the STC action on a record that has
            // no STC values.
            QTest::keyClick(viewer.screen.get(), Qt::Key_Return);
            viewer->powerStcAction->setChecked(true);
            QTest::keyClick(viewer.screen.get(), Qt::Key_Return);
        }
    }

    void clockModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("format");
        QTest::newRow("date and time") << 0 << "d/MM/yy\nHH:mm";
        QTest::newRow("time") << 2 << "HH:mm";
    }
    void clockModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, format);
        testkit::DataTree tree;
        // The file has to be written before the viewer is built, since the clock text is checked
        // straight after construction.
        QVERIFY(tree.writeFile("/etc/merido.conf", "tclock = " + QByteArray::number(mode) + "\n"));
        const QString file = saveMeasure(tree, "2011/04/03", "09:05", "x");
        // The time is taken before and after construction and either text is accepted, because the
        // minute may turn in between.
        const QString before = QDateTime::currentDateTime().toString(format);
        Viewer viewer(file, MEA_PANEL);
        const QString after = QDateTime::currentDateTime().toString(format);
        QVERIFY(viewer->clockLabel->text() == before || viewer->clockLabel->text() == after);
        QCOMPARE(viewer->clockLabel->font().pointSize(), 28);
    }

    // Return on "Potenza" makes the power actions checkable; from then on a
    // checked action runs again at every Return.
    void returnChain()
    {
        testkit::DataTree tree;
        const QString file = saveMeasure(tree, "2011/04/03", "09:05", "x");
        Viewer viewer(file, MEA_PANEL);
        QApplication::setActiveWindow(viewer.screen.get());
        viewer->exitButton->setFocus();
        viewer->powerOpcAction->setCheckable(false);
        QVERIFY(!viewer->powerOpcAction->isCheckable());
        viewer->powerButton->setFocus();
        QTest::keyClick(viewer.screen.get(), Qt::Key_Return);
        QVERIFY(viewer->powerOpcAction->isCheckable() && viewer->powerStcAction->isCheckable());
        // The power menu may still be open as a popup, which would take the next key press, so it
        // is closed first.
        if (auto* menu = QApplication::activePopupWidget())
            menu->close();
        viewer->powerOpcAction->setChecked(true);
        viewer->dataButton->setFocus();
        // The focus is now on the data button, so Return also opens its modal dialog. The watcher
        // must be waiting beforehand, or the key press would block in that dialog.
        auto watch = whenModal<DialogDatiElettrici>([](DialogDatiElettrici* d) { d->reject(); });
        QTest::keyClick(viewer.screen.get(), Qt::Key_Return);
        QVERIFY(*watch);
        QVERIFY(viewer->powerOpcShown());
        QCOMPARE(viewer->plotter->curve(CURVE_POWER).size(), RAMP_POINTS);
    }

    void seriesResistance_data()
    {
        QTest::addColumn<int>("rstest");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("measured") << 1 << true;
        QTest::newRow("not measured") << 0 << false;
    }
    void seriesResistance()
    {
        QFETCH(int, rstest);
        QFETCH(bool, enabled);
        testkit::DataTree tree;
        const QString file = saveMeasure(tree, "2011/04/03", "09:05", "x", MEA_PANEL, [rstest](_measure& m) {
            m.mrstest = rstest, m.mrs = 0.375f, m.mrsi1 = 800.0f, m.mrsi2 = 600.0f;
        });
        Viewer viewer(file, MEA_PANEL);
        QCOMPARE(viewer->rsButton->isEnabled(), enabled);
        // click() does nothing on a disabled button, so there is no dialog to wait for.
        if (!enabled)
            return;
        QStringList shown;
        auto watch = whenModal<DialogViewRs>([&](DialogViewRs* dialog) {
            shown = labelTexts(dialog);
            dialog->reject();
        });
        viewer->rsButton->click();
        QVERIFY(*watch);
        // 0.375 lies exactly halfway between two values of two decimals, so both ways of rounding
        // are accepted.
        QVERIFY(shown.join(' ').contains("0.38") || shown.join(' ').contains("0.37"));
        QVERIFY(shown.join(' ').contains("800"));
    }

    void environmentDialogGetsStoredValues()
    {
        testkit::DataTree tree;
        const QString file = saveMeasure(tree, "2011/04/03", "09:05", "x", MEA_PANEL,
                                         [](_measure& m) { m.mprobe = PROBE_AMBIENT; });
        Viewer viewer(file, MEA_PANEL);
        QStringList shown;
        auto watch = whenModal<DialogAmbiente>([&](DialogAmbiente* dialog) {
            shown = labelTexts(dialog);
            dialog->reject();
        });
        viewer->environmentButton->click();
        QVERIFY(*watch);
        // The expected ambient temperature is worked out from the stored module temperature (40)
        // and irradiance (800), with the reference data as the viewer loaded them, not as the test
        // wrote them.
        const float ambient = calcola_temperatura_ambiente_da_modulo(40.0f, 800.0f, &viewer->measure.refFeature);
        QVERIFY2(shown.join(' ').contains(QString::number(ambient, 'f', 1)) ||
                     shown.join(' ').contains(QString::number(ambient, 'f', 2)),
                 qPrintable(shown.join('|')));
        QVERIFY(shown.join(' ').contains("800"));
    }

    void electricalDataGetsStoredValues()
    {
        testkit::DataTree tree;
        const QString file = saveMeasure(tree, "2011/04/03", "09:05", "x");
        Viewer viewer(file, MEA_PANEL);
        QStringList shown;
        auto watch = whenModal<DialogDatiElettrici>([&](DialogDatiElettrici* dialog) {
            shown = labelTexts(dialog);
            QVERIFY(dialog->showStc);
            dialog->reject();
        });
        viewer->dataButton->click();
        QVERIFY(*watch);
        // On a QStringList contains() wants a whole label equal to the text, unlike the substring
        // search on the joined labels in the tests above.
        QVERIFY(shown.contains("186.78"));
        QVERIFY(shown.contains("249.83"));
    }

    // A stored maximum power that is not positive or not finite draws no
    // power curve and puts no NaN into the plot.
    void powerCurveWithoutMaximum_data()
    {
        QTest::addColumn<float>("pmax");
        QTest::newRow("zero") << 0.0f;
        QTest::newRow("negative") << -3.0f;
        // NaN needs its own row: any ordered comparison with it is false, so a check such as pmax
        // <= 0 would let it through.
        QTest::newRow("nan") << NaN;
    }
    void powerCurveWithoutMaximum()
    {
        QFETCH(float, pmax);
        testkit::DataTree tree;
        const QString file =
            saveMeasure(tree, "2011/04/03", "09:05", "x", MEA_PANEL, [pmax](_measure& m) { m.mpmax = pmax; });
        Viewer viewer(file, MEA_PANEL);
        viewer->displayPowerOPC();
        QVERIFY(viewer->plotter->curve(CURVE_POWER).isEmpty());
        QVERIFY(!viewer->powerOpcShown());
        for (const QPointF& p : viewer->plotter->curve(CURVE_OPC))
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        // Empty content means that no file is written under this name.
        QTest::newRow("missing") << QByteArray() << "gone";
        // The explicit length of 13 ends the data right after '<', so the last line has no line
        // end.
        QTest::newRow("damaged") << QByteArray("\x01\x02garbage\n=\n<\n", 13) << "damaged";
        QTest::newRow("outside the directory") << QByteArray() << "../datacompany/x";
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        testkit::DataTree tree;
        if (!content.isEmpty())
            QVERIFY(tree.writeFile(PanelDir + "/" + name, content));
        // The file named by the "outside the directory" row really exists, so its absence cannot
        // be the reason for the message.
        tree.writeFile("/meridodata/datacompany/x", "mdata = 2011/04/03\nmtime = 09:05\n");
        // The box appears while the viewer is being built, so the answer must be ready before the
        // constructor runs.
        auto box = answerNextBox(QMessageBox::Ok);
        Viewer viewer(name, MEA_PANEL);
        QVERIFY(box->shown);
        QCOMPARE(box->text, QStringLiteral("Misura non leggibile."));
        QCOMPARE(box->icon, QMessageBox::Warning);
        QCOMPARE(viewer->screenTitle, QStringLiteral("Misure"));
        QVERIFY(!viewer->rsButton->isEnabled());
        QCOMPARE(menuTexts(viewer->powerMenu), QStringList({"Potenza OPC"}));
        // Without a curve to fit, the axes keep a range of 30 by 10.
        QCOMPARE(viewer->plotter->plotSettings().maxX, 30.0);
        QCOMPARE(viewer->plotter->plotSettings().maxY, 10.0);
        viewer->displayPowerOPC();
        QVERIFY(viewer->plotter->curve(CURVE_POWER).isEmpty());
    }

    // The older files hold 256 points; the rest repeats point 254.
    void olderFormat()
    {
        testkit::DataTree tree;
        QByteArray content = "mdata = 2009/01/02\nmtime = 10:00\nmnpan = 1\nmisc = 5.0\nmvoc = 30.0\n"
                             "mpmax = 100.0\nmcomp = 0\n";
        // Each line is current, tab, voltage, with the open-circuit end first: k = 0 gives 0 A at
        // 30 V and k = 255 gives 5 A at 0 V, matching misc and mvoc in the header lines.
        for (int k = 0; k < 256; ++k)
            content += QByteArray::number(5.0 * k / 255, 'f', 4) + "\t" +
                       QByteArray::number(30.0 * (255 - k) / 255, 'f', 4) + "\n";
        QVERIFY(tree.writeFile(PanelDir + "/old", content));
        // Collects message boxes from here on. An empty collection after loading proves that the
        // short file was accepted without a warning.
        EveryBox boxes;
        Viewer viewer("old", MEA_PANEL);
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(viewer->plotter->curve(CURVE_OPC).size(), RAMP_POINTS);
        viewer->displayPowerOPC();
        QCOMPARE(viewer->plotter->curve(CURVE_POWER).size(), RAMP_POINTS);
    }

    // The module screen's curve against the viewer's: the screen smooths the
    // rounded curve, the viewer the stored unrounded one.
    void redisplayedCurveIsClose()
    {
        testkit::DataTree tree;
        _configParam config;
        readConfigFile(&config);
        sim::PowerBoard board;
        // The board and processSweep() must use the same configuration; otherwise the counts would
        // not convert back to the simulated amperes and volts.
        board.setCalibration(config);
        board.setConditions(sim::PvConditions{800.0, 40.0, 1});
        _raw_ramp_iv raw{};
        const auto boardRows = board.rows(RAMP_POINTS);
        for (int k = 0; k < RAMP_POINTS; ++k)
            raw.i[k] = boardRows[k].current, raw.v[k] = boardRows[k].voltage;
        _info_last info{};
        sim::PvCurve pv(sim::PvModule{}, sim::PvConditions{800.0, 40.0, 1});
        info.icc = board.currentCounts(pv.isc());
        info.voc = board.voltageCounts(pv.voc());
        // The result holds two curves: shown.measured goes into the record, and shown.points is
        // what the measuring screen draws and what the viewer's curve is compared with.
        const SweepCurves shown = processSweep(raw, info, config);

        _measure rec = moduleRecord("2011/04/03", "09:05", "x");
        rec.curve = shown.measured;
        // The viewer rescales the curve ends to misc and mvoc. Leaving the values of moduleRecord
        // here (7.16 and 35.4) would stretch the curve and spoil the comparison.
        rec.misc = shown.isc;
        rec.mvoc = shown.voc;
        rec.mcomp = 0;
        const QString file = saveRecord(tree, rec, MEA_PANEL);
        Viewer viewer(file, MEA_PANEL);
        const QVector<QPointF> again = viewer->plotter->curve(CURVE_OPC);
        const double di = maxDistance(shown.points, again, true);
        const double dv = maxDistance(shown.points, again, false);
        // The distances are logged even when the test passes, so a drift towards the limits of
        // 0.05 A and 0.1 V can be seen early.
        qInfo("redisplayed curve: at most %.4f A and %.4f V from the measuring screen's", di, dv);
        QVERIFY(di < 0.05);
        QVERIFY(dv < 0.1);
    }

    void kindButtons()
    {
        testkit::DataTree tree;
        ArchiveMeasures menu(nullptr);
        QVERIFY(menu.panelButton->isChecked());
        QCOMPARE(menu.chosenKind(), MEA_PANEL);
        int kindSeen = -1, modeSeen = -1;
        // Each call sets up a new watcher that notes the kind and mode of the next list and closes
        // it. It must be called before the click, because the list is modal and the click returns
        // only once it is closed.
        auto answer = [&] {
            return whenModal<ListMeasures>([&](ListMeasures* list) {
                kindSeen = list->measureKind;
                modeSeen = list->selectMode;
                list->reject();
            });
        };
        {
            auto watch = answer();
            menu.listButton->click();
            QVERIFY(*watch);
            QCOMPARE(kindSeen, int(MEA_PANEL));
            QCOMPARE(modeSeen, int(SELECT_OPEN));
        }
        touch(menu.stringButton);
        menu.stringButton->click();
        QVERIFY(menu.stringButton->isChecked() && !menu.panelButton->isChecked());
        {
            auto watch = answer();
            menu.deleteButton->click();
            QVERIFY(*watch);
            QCOMPARE(kindSeen, int(MEA_STRING));
            QCOMPARE(modeSeen, int(SELECT_DELETE));
        }
        // The second click falls on a button that is already checked and must leave it so: one
        // kind is chosen at any time.
        menu.panelButton->click();
        menu.panelButton->click();
        QVERIFY(menu.panelButton->isChecked());
        QCOMPARE(menu.chosenKind(), MEA_PANEL);
    }

    void menuLayouts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("company") << "ArchiveCompany" << "Archivio Aziende"
                                 << QStringList({"Nuova", "Modifica", "Elenco", "Cancella", "Exit"});
        QTest::newRow("installation") << "ArchiveInstallation" << "Archivio Installazioni"
                                      << QStringList({"Nuova", "Modifica", "Elenco", "Cancella", "Exit"});
        QTest::newRow("measures") << "ArchiveMeasures" << "Archivio Misure"
                                  << QStringList({"Moduli", "Stringhe", "Elenco", "Cancella", "Exit"});
    }
    void menuLayouts()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        testkit::DataTree tree;
        // The base class pointer lets one set of checks serve the three menus.
        std::unique_ptr<ArchiveMenu> menu;
        if (name == "ArchiveCompany")
            menu = std::make_unique<ArchiveCompany>(nullptr);
        else if (name == "ArchiveInstallation")
            menu = std::make_unique<ArchiveInstallation>(nullptr);
        else
            menu = std::make_unique<ArchiveMeasures>(nullptr);
        QCOMPARE(menu->objectName(), name);
        QCOMPARE(menu->infoBar->titleLabel->text(), title);
        QCOMPARE(buttonTexts(menu.get()), buttons);
        QTRY_COMPARE(menu->size(), QSize(480, 272));
        testkit::saveScreenshot(menu.get(), name.toLower());
        QApplication::setActiveWindow(menu.get());
        QVERIFY(pressKey(Qt::Key_Escape, menu.get()));
        QCOMPARE(menu->result(), int(QDialog::Rejected));
        QVERIFY(!menu->isVisible());
    }

    // From the main window with the front-panel keys: the measurement
    // archive, its list, a measurement in the viewer and back.
    void mainWindowWalk()
    {
        testkit::DataTree tree;
        saveMeasure(tree, "2011/04/03", "09:05", "x");
        loadTranslation(qTranslator, getFileTraslator(LANG_IT));
        Orbel window(nullptr);
        QApplication::setActiveWindow(&window);
        QStringList seen;
        // The three watchers are set up before the first key press because the dialogs nest:
        // Return in the menu opens the list inside that call, and Return in the list opens the
        // viewer. Nothing after a Return runs until the inner dialog has closed.
        auto viewerWatch = whenModal<ViewMeasures>([&](ViewMeasures* viewer) {
            seen << viewer->objectName();
            QVERIFY(pressKey(Qt::Key_Escape, viewer));
        });
        auto listWatch = whenModal<ListMeasures>([&](ListMeasures* list) {
            seen << list->objectName();
            // Row 0 is the heading, so the only measurement is row 1.
            list->itemList->setCurrentRow(1);
            QVERIFY(pressKey(Qt::Key_Tab, list));
            QVERIFY(list->graphButton->hasFocus());
            // Blocks until the viewer's watcher has sent Escape; the Escape on the next line then
            // closes the list itself.
            QVERIFY(pressKey(Qt::Key_Return, list));
            QVERIFY(pressKey(Qt::Key_Escape, list));
        });
        auto menuWatch = whenModal<ArchiveMeasures>([&](ArchiveMeasures* menu) {
            seen << menu->objectName();
            menu->listButton->setFocus();
            QVERIFY(pressKey(Qt::Key_Return, menu));
            QVERIFY(pressKey(Qt::Key_Escape, menu));
        });
        window.archiveMeasuresButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, &window));
        QTRY_VERIFY(*menuWatch);
        // The names are noted as the dialogs open, so this order shows that the list was reached
        // from the menu and the viewer from the list.
        QCOMPARE(seen, QStringList({"ArchiveMeasures", "ListMeasures", "ViewMeasures"}));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
MERIDO_SCREEN_TEST_MAIN(TestArchiveMeasures)
#include "tst_archivemeasures.moc"
