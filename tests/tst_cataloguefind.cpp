// The model search of the catalogue: entry rules of its nine fields, the
// match rule, the walk with its cancellable progress and the result rows.
#include "catalogue/archivepanel.h"
#include "catalogue/findpanel.h"
#include "embkeyboard/embkeyboard.h"
#include "screenkit/infobar.h"
#include "tests/kit/cataloguekit.h"
#include "tests/kit/screentest.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScrollBar>
#include <QPushButton>
#include <memory>

using namespace screentest;
using namespace cataloguekit;

namespace {

// Columns are separated by tabs. The header has a space after each tab while the result rows have
// none, so the two can't be built from the same text.
const QString Header = "Marca\t Modello\t Pmax(W)\t Vmpp(V)\t Impp(A)\t Voc(V)\t Isc(A)";
const QString NoResult = "Nessun risultato trovato.";

// Runs the search; cancels it once the progress reaches cancelAt (never
// for -1); the progress maximum seen.
int search(FindPanel* screen, int cancelAt = -1)
{
    // The progress dialog is created inside the search and can't be reached beforehand, so an
    // application-wide filter catches it as it is shown. A maximum still at -2 afterwards means
    // that no progress dialog appeared, which differs from the 0 of an empty catalogue.
    struct OnShow : QObject {
        int cancelAt;
        int maximum = -2;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* progress = qobject_cast<QProgressDialog*>(watched);
            if (!progress || event->type() != QEvent::Show)
                return false;
            maximum = progress->maximum();
            // Zero cancels right at the show event, without waiting for a change of the progress
            // value. A positive cancelAt has to wait until the bar reports that value.
            if (cancelAt == 0)
                progress->cancel();
            else if (cancelAt > 0)
                connect(progress->findChild<QProgressBar*>(), &QProgressBar::valueChanged, progress,
                        [progress, this](int value) {
                            if (value >= cancelAt)
                                progress->cancel();
                        });
            // The event is only observed. Returning true would keep it from the dialog.
            return false;
        }
    } onShow;
    onShow.cancelAt = cancelAt;
    qApp->installEventFilter(&onShow);
    // The maximum is read and the filter removed right after this touch, so the whole search has
    // to run inside the call. The lambda above also relies on it, as it uses cancelAt of this
    // local object.
    touch(screen->findButton);
    qApp->removeEventFilter(&onShow);
    return onShow.maximum;
}

QLineEdit* fieldOf(FindPanel* screen, const QString& name)
{
    // The edits belong to one particular panel, so the map is built anew for each call. The keys
    // are the names used in the data rows of fieldEntries and matches.
    const QMap<QString, QLineEdit*> fields = {
        {"pmax", screen->pmaxEdit}, {"pmaxMin", screen->pmaxMinEdit}, {"pmaxMax", screen->pmaxMaxEdit},
        {"vmpp", screen->vmppEdit}, {"vmppMin", screen->vmppMinEdit}, {"vmppMax", screen->vmppMaxEdit},
        {"impp", screen->imppEdit}, {"imppMin", screen->imppMinEdit}, {"imppMax", screen->imppMaxEdit}};
    // An unknown name gives a null pointer, so a new data row must use one of the keys above.
    return fields.value(name);
}

// The model names of the result rows, header and trailing row left out.
QStringList foundModels(FindPanel* screen)
{
    // The text of an empty search has no tab, so its section 1 would be an empty string. Without
    // the check it would count as a model with no name.
    QStringList models;
    for (const QString& row : listTexts(screen->findList).mid(1))
        if (row != NoResult)
            models << row.section('\t', 1, 1);
    return models;
}

}  // namespace

// The base class supplies root, the directory tree the tests write to, and fixture, which holds
// the brand list read from it. A test that adds brands writes them first, calls readBrands and
// only then builds its panel, because the panel receives the list pointer in its constructor. The
// expected counts rest on a base catalogue of three brands, so brands written by one test must not
// reach the next.
class TestCatalogueFind : public CatalogueTest {
    Q_OBJECT

    // Models for the bounds: Pmax 100, 200, 250.46 and 300 W; Vmpp 30, 35 and 40 V.
    void writeRange()
    {
        QVERIFY(writeBrand(*root, "range", "Range"));
        QVERIFY(writeModel(*root, "range", "p100", modelText("P100", 100, 30, 3.3f, 36, 3.5f, 1, -0.35f)));
        QVERIFY(writeModel(*root, "range", "p200", modelText("P200", 200, 35, 5.7f, 42, 6, 1, -0.35f)));
        QVERIFY(writeModel(*root, "range", "p250", modelText("P250", 250.46f, 40, 6.26f, 48, 6.6f, 1, -0.35f)));
        // Vmpp 50 lies above both Vmpp maximums used in matches (40 and 45). This model therefore
        // drops out there even though its Pmax of 300 and Impp of 6 are high enough.
        QVERIFY(writeModel(*root, "range", "p300", modelText("P300", 300, 50, 6, 60, 6.4f, 1, -0.35f)));
        // The files written above enter the list only through this call.
        fixture->readBrands();
    }

private slots:
    void findStart()
    {
        // There is no show() here, so the wait below succeeds only if the panel puts itself on
        // screen.
        FindPanel screen(nullptr, fixture->brands);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.objectName(), QStringLiteral("FindPanel"));
        QCOMPARE(screen.infoBar->titleLabel->text(), QStringLiteral("Ricerca Modulo"));
        QVERIFY(!screen.findButton->isEnabled());
        QVERIFY(screen.exitButton->isDefault());
        QCOMPARE(screen.countLabel->text(), QString());
        // The label holds its signs as entities, so the comparison needs the escaped form.
        QVERIFY(labelTexts(&screen).contains("W &lt; Pmax &lt;"));
        QCOMPARE(buttonTexts(&screen), (QStringList{"Cerca", "Reset", "Exit"}));
        // Each edit's corner is mapped to panel coordinates first, since its own geometry is
        // relative to its direct parent. An edit cut off by the panel's edge fails here.
        for (QLineEdit* edit : screen.findChildren<QLineEdit*>())
            QVERIFY(screen.rect().contains(QRect(edit->mapTo(&screen, QPoint()), edit->size())));
        testkit::saveScreenshot(&screen, "catalogo-ricerca");
    }

    // The column shown is the field's text after the entry. A refused entry leaves the field empty
    // and brings up a box, while an accepted one is rewritten with two decimals, as 250.456
    // becomes 250.46.
    void fieldEntries_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("boxTitle");  // empty: no box
        QTest::addColumn<QString>("boxText");
        QTest::newRow("exact") << "pmax" << "250.456" << "250.46" << "" << "";
        QTest::newRow("exact 0 is empty") << "pmax" << "0" << "" << "" << "";
        QTest::newRow("letters") << "vmpp" << "abc" << "" << "Vmpp" << "Vmpp : abc";
        // Qt's own number conversion accepts nan and inf, so these rows make sure that the field
        // refuses them just as it refuses letters.
        QTest::newRow("nan") << "pmaxMin" << "nan" << "" << "Pmax Minima" << "Pmax : nan";
        QTest::newRow("inf") << "pmaxMax" << "inf" << "" << "Pmax Massima" << "Pmax : inf";
        // 1e39 is a well-formed number but exceeds the largest float, about 3.4e38. It gets the
        // same message as unreadable text.
        QTest::newRow("overflow") << "impp" << "1e39" << "" << "Impp" << "Impp : 1e39";
        // A negative value has its own message, which names the bound, while unreadable input is
        // reported under the bare quantity name.
        QTest::newRow("negative") << "vmppMax" << "-2" << "" << "Vmpp Massima"
                                  << "Vmpp Massima non può essere negativa : -2";
        QTest::newRow("Impp minimum, letters") << "imppMin" << "x" << "" << "Minimum Impp" << "Impp : x";
        QTest::newRow("Impp minimum, negative") << "imppMin" << "-1" << "" << "Minimum Impp"
                                                << "Impp Minima non può essere negativa : -1";
        QTest::newRow("minimum") << "imppMin" << "2.5" << "2.50" << "" << "";
    }
    void fieldEntries()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, boxTitle);
        QFETCH(QString, boxText);
        FindPanel screen(nullptr, fixture->brands);
        QLineEdit* edit = fieldOf(&screen, field);
        Entry entry = enter(edit, typed);
        QVERIFY(!entry.title.isEmpty());
        QCOMPARE(edit->text(), shown);
        QCOMPARE(entry.boxShown, !boxTitle.isEmpty());
        if (entry.boxShown) {
            QCOMPARE(entry.boxTitle, boxTitle);
            QCOMPARE(entry.boxInformative, boxText);
        }
        // An exact 0 shows as empty and still sets its criterion.
        QCOMPARE(screen.findButton->isEnabled(), !shown.isEmpty() || typed == "0");
    }

    // Bounds empty the exact value; a conflict empties the bound and turns
    // the criterion off; 0 as a bound turns it off too.
    void boundRules()
    {
        FindPanel screen(nullptr, fixture->brands);
        enter(screen.pmaxEdit, "250");
        enter(screen.pmaxMaxEdit, "300");
        QCOMPARE(screen.pmaxEdit->text(), QString());
        QVERIFY(screen.findPmax);
        // Emptying works in one direction only: a bound clears the exact value, but an exact value
        // entered later leaves the bound in place. Both can therefore be set at once, here 120 and
        // a maximum of 300.
        enter(screen.pmaxEdit, "120");
        QCOMPARE(screen.pmaxMaxEdit->text(), QStringLiteral("300.00"));
        // 400 is above the maximum of 300. The refused minimum is emptied, and the exact 120 goes
        // with it, while the older maximum stays.
        Entry conflict = enter(screen.pmaxMinEdit, "400");
        QCOMPARE(conflict.boxTitle, QStringLiteral("Pmax Minima"));
        QCOMPARE(conflict.boxInformative, QStringLiteral("Pmax minima è maggiore di Pmax massima"));
        QCOMPARE(screen.pmaxMinEdit->text(), QString());
        QCOMPARE(screen.pmaxEdit->text(), QString());
        QCOMPARE(screen.pmaxMaxEdit->text(), QStringLiteral("300.00"));
        // The criterion is off although the maximum still shows 300.00, so a visible value doesn't
        // prove that a criterion is active.
        QVERIFY(!screen.findPmax);
        QVERIFY(!screen.findButton->isEnabled());
        enter(screen.pmaxMinEdit, "300");  // equal bounds are accepted
        QVERIFY(screen.findPmax);
        enter(screen.pmaxMinEdit, "0");
        QCOMPARE(screen.pmaxMinEdit->text(), QString());
        QVERIFY(!screen.findPmax);
        // The same conflict from the other side: a maximum of 20 is refused against a minimum of
        // 30, and the criterion goes off until a valid maximum is entered.
        enter(screen.vmppMinEdit, "30");
        Entry below = enter(screen.vmppMaxEdit, "20");
        QCOMPARE(below.boxInformative, QStringLiteral("Vmpp Massima è minore di Vmpp Minima."));
        QVERIFY(!screen.findVmpp);
        enter(screen.vmppMaxEdit, "40");
        QVERIFY(screen.findVmpp);
        enter(screen.vmppMaxEdit, QString());  // an empty bound keeps the flag
        QVERIFY(screen.findVmpp);
        // The entry starts from the field's present text. The 30.00 also proves that the minimum
        // survived the refused maximum.
        Entry start = enter(screen.vmppMinEdit, "31");
        QCOMPARE(start.start, QStringLiteral("30.00"));
    }

    void matches_data()
    {
        QTest::addColumn<QStringList>("entries");  // field=value pairs
        QTest::addColumn<QStringList>("models");
        QTest::newRow("exact 250.456") << QStringList{"pmax=250.456"} << QStringList{"P250"};
        // Pmax bounds include their ends: P100 and P200 sit exactly on 100 and 200 and are both
        // found.
        QTest::newRow("Pmax 100 to 200, inclusive") << QStringList{"pmaxMin=100", "pmaxMax=200"}
                                                    << QStringList{"P100", "P200", "Alfa", "Zeta"};
        // Vmpp bounds leave their ends out: P100 at 30 and P250 at 40 are dropped, and P200 at 35
        // stays.
        QTest::newRow("Vmpp 30 to 40, exclusive") << QStringList{"vmppMin=30", "vmppMax=40"}
                                                  << QStringList{"P200", "XY 250", "Zeta"};
        QTest::newRow("minimum only") << QStringList{"pmaxMin=250.46"} << QStringList{"P250", "P300"};
        // The bound has to come first, since entering it later would empty the exact value. P100
        // matches by its Impp of 3.3 and XY 250 by the exact 8.2. Alfa, at exactly 5.5, is missing
        // because Impp bounds exclude their ends too.
        QTest::newRow("exact or bounds") << QStringList{"imppMax=5.5", "impp=8.2"}
                                         << QStringList{"P100", "XY 250"};
        // Different quantities must all match. P200 passes on Pmax and Vmpp but fails with an Impp
        // of 5.7, and P300 fails on Vmpp alone.
        QTest::newRow("all three") << QStringList{"pmaxMin=150", "vmppMax=45", "imppMin=6"}
                                   << QStringList{"P250", "Zeta", "XY 250"};
        QTest::newRow("no result") << QStringList{"pmax=999"} << QStringList();
        // An active criterion with neither an exact value nor a bound matches no model, rather
        // than every model.
        QTest::newRow("active with no value left")
            << QStringList{"vmpp=30", "vmpp="} << QStringList();
    }
    void matches()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, models);
        writeRange();
        FindPanel screen(nullptr, fixture->brands);
        // Entries are made in the order listed, which matters because a bound empties an exact
        // value. For "vmpp=" the part after the sign is empty, so the field is cleared.
        for (const QString& pair : entries)
            enter(fieldOf(&screen, pair.section('=', 0, 0)), pair.section('=', 1));
        if (entries.last() == "vmpp=") {
            QVERIFY(!screen.findVmpp);
            // Emptying the exact value has turned the flag off and disabled the button. Both are
            // set by hand, as a disabled button would ignore the touch.
            screen.findVmpp = true;  // flag kept from an earlier bound
            screen.findButton->setEnabled(true);
        }
        // The progress counts brands: the three of the base catalogue plus the one from
        // writeRange.
        QCOMPARE(search(&screen), 4);
        QStringList found = foundModels(&screen);
        // Both lists are sorted because only the set of models matters here. The order of the rows
        // is checked in cancelled.
        found.sort();
        models.sort();
        QCOMPARE(found, models);
        QCOMPARE(listTexts(screen.findList).first(), Header);
        QCOMPARE(screen.countLabel->text(), QString::number(models.size()));
        QCOMPARE(listTexts(screen.findList).last() == NoResult, models.isEmpty());
        // The walk must not move the panel's own list pointer, or a second search would start
        // further down the list.
        QCOMPARE(screen.brandList, fixture->brands);
    }

    // Rows in walk order, names cut, zero values as empty cells.
    void resultRows()
    {
        QVERIFY(writeBrand(*root, "long", "Longbrand Solar"));
        // The brand is cut to 8 characters and the model to 10, giving "Longbran" and "Modulo
        // lun".
        QVERIFY(writeModel(*root, "long", "m", modelText("Modulo lunghissimo", 180, 30.5f, 5.9f, 37, 6.3f, 1, -0.35f)));
        // The pmax line has no value, yet the model is still listed under its name, with its
        // numbers at zero.
        QVERIFY(writeModel(*root, "long", "bad", "name = Rotto\npmax\n"));
        fixture->readBrands();
        FindPanel screen(nullptr, fixture->brands);
        // With only a maximum set, a Pmax of 0 matches as well. The three hits are 180, the broken
        // model at 0 and Alfa at 100.
        enter(screen.pmaxMaxEdit, "190");
        search(&screen);
        const QStringList rows = listTexts(screen.findList);
        QVERIFY(rows.contains("Longbran\tModulo lun\t180.00\t30.50\t5.90\t37.00\t6.30"));
        QVERIFY(rows.contains("Longbran\tRotto\t\t\t\t\t"));
        QVERIFY(rows.contains("Alfa Sol\tAlfa\t100.00\t18.20\t5.50\t22.10\t5.90"));
        QCOMPARE(screen.countLabel->text(), QStringLiteral("3"));
        testkit::saveScreenshot(&screen, "catalogo-ricerca-risultati");
        // A minimum of 1 is enough to drop the model whose Pmax is 0.
        enter(screen.pmaxMinEdit, "1");
        search(&screen);
        QVERIFY(!listTexts(screen.findList).contains("Longbran\tRotto\t\t\t\t\t"));

        touch(screen.resetButton);
        // Reset removes the header too, unlike a search without hits, which leaves the header and
        // the message row.
        QCOMPARE(screen.findList->count(), 0);
        QCOMPARE(screen.countLabel->text(), QString());
        QVERIFY(!screen.findButton->isEnabled());
        QCOMPARE(screen.pmaxMaxEdit->text(), QString());
    }

    // Cancelling keeps the rows of the brands already searched.
    void cancelled_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<int>("brandsDone");
        QTest::newRow("before the first brand") << 0 << 0;
        QTest::newRow("after one brand") << 1 << 1;
    }
    void cancelled()
    {
        QFETCH(int, cancelAt);
        QFETCH(int, brandsDone);
        FindPanel screen(nullptr, fixture->brands);
        // A minimum of 1 is meant to let through every model with a real Pmax, so the expected
        // list can be built from whole brands without repeating the match rule.
        enter(screen.pmaxMinEdit, "1");
        search(&screen, cancelAt);
        // The models of the brands searched, in list order.
        QStringList expected;
        int done = 0;
        for (_listBrand* brand = fixture->brands; brand && done < brandsDone; brand = brand->next, ++done) {
            // Each model list read here has to be given back with closeListModelBrand, once its
            // names have been copied.
            _listModel* models = readListModelPanel(brand->dirName);
            for (_listModel* model = models; model; model = model->next)
                expected << panelText(model->name);
            closeListModelBrand(models);
        }
        // Compared without sorting, so the rows must follow the order of the brand list and of the
        // models within each brand.
        QCOMPARE(foundModels(&screen), expected);
        QCOMPARE(screen.countLabel->text(), QString::number(expected.size()));
        // A search cancelled before its first brand ends like one without hits, with the message
        // row and a count of 0.
        QCOMPARE(listTexts(screen.findList).last() == NoResult, expected.isEmpty());
    }

    // Brands whose rows go on below a full list: the list is painted and
    // scrolls as far as its widest row once the walk ends, however it ends.
    void longResultList_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<int>("brandsDone");
        // Seven brands are the three of the base catalogue and the four written below. Of any
        // five, at least two are written ones with 8 models each, so the cancelled walk still
        // gives 16 rows or more besides the header.
        QTest::newRow("whole walk") << -1 << 7;
        QTest::newRow("cancelled after five brands") << 5 << 5;
    }
    void longResultList()
    {
        QFETCH(int, cancelAt);
        QFETCH(int, brandsDone);
        for (int b = 0; b < 4; ++b) {
            const QString dir = QStringLiteral("many%1").arg(b);
            QVERIFY(writeBrand(*root, dir, "Many " + QByteArray::number(b)));
            for (int m = 0; m < 8; ++m)
                QVERIFY(writeModel(*root, dir, QStringLiteral("m%1").arg(m),
                                   modelText("M" + QByteArray::number(m), 100 + m, 30, 3.3f, 36, 3.5f, 1, -0.35f)));
        }
        fixture->readBrands();
        FindPanel screen(nullptr, fixture->brands);
        // The panel has to be on screen so that the list has its real size when the scroll range
        // is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        enter(screen.pmaxMinEdit, "1");
        search(&screen, cancelAt);
        // Starts at 1 for the header. No message row is counted, because both walks find models.
        int rows = 1;
        int done = 0;
        for (_listBrand* brand = fixture->brands; brand && done < brandsDone; brand = brand->next, ++done) {
            _listModel* models = readListModelPanel(brand->dirName);
            for (_listModel* model = models; model; model = model->next)
                ++rows;
            closeListModelBrand(models);
        }
        QVERIFY(rows > 5);
        QCOMPARE(screen.findList->count(), rows);
        QCOMPARE(listTexts(screen.findList).first(), Header);
        // A viewport left with updates off would no longer paint its rows, so they must be on
        // again after a cancelled walk as well as a full one.
        QVERIFY(screen.findList->viewport()->updatesEnabled());
        // Item views may put off their layout, so it is forced here to bring the scroll bar range
        // up to date before it is read.
        screen.findList->doItemsLayout();
        // Makes sure there is something to scroll, since otherwise the comparison below could pass
        // with zero on both sides.
        QVERIFY(screen.findList->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(screen.findList->horizontalScrollBar()->maximum(), measuredScrollRange(screen.findList));
    }

    void emptyCatalogue()
    {
        // A null brand list stands for an empty catalogue. The search still shows its progress,
        // with a maximum of 0, and fills the list with the header and the message.
        FindPanel screen(nullptr, nullptr);
        enter(screen.vmppEdit, "30");
        QCOMPARE(search(&screen), 0);
        QCOMPARE(listTexts(screen.findList), (QStringList{Header, NoResult}));
        QCOMPARE(screen.countLabel->text(), QStringLiteral("0"));
    }

    void findKeys()
    {
        FindPanel screen(nullptr, fixture->brands);
        // Keyboard focus is only reported for widgets in the active window, so the hasFocus checks
        // depend on this call.
        QApplication::setActiveWindow(&screen);
        screen.pmaxEdit->setFocus();
        QVERIFY(pressKey(Qt::Key_Up, &screen));
        QVERIFY(screen.findButton->hasFocus() || !screen.findButton->isEnabled());
        screen.imppMinEdit->setFocus();
        QVERIFY(pressKey(Qt::Key_Down, &screen));
        QVERIFY(screen.resetButton->hasFocus());
        // Down from the reset button wraps round to the minimum Pmax field at the start.
        QVERIFY(pressKey(Qt::Key_Down, &screen));
        QVERIFY(screen.pmaxMinEdit->hasFocus());
        screen.exitButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Up, &screen));
        QVERIFY(screen.imppMaxEdit->hasFocus());
        // Setting the text directly skips the entry rules, so no criterion is active. Reset has to
        // clear the field all the same.
        screen.pmaxMaxEdit->setText("5.00");
        screen.resetButton->setFocus();
        // Return acts on the focused reset button, even though the exit button is the default at
        // the start.
        QVERIFY(pressKey(Qt::Key_Return, &screen));
        QCOMPARE(screen.pmaxMaxEdit->text(), QString());
        screen.exitButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, &screen));
        QVERIFY(!screen.isVisible());
    }

    // The menu reads back the very list it lent.
    void findFromMenu()
    {
        ArchivePanel menu(nullptr);
        _listBrand* list = menu.brandList;
        // The watcher is set up before the touch because the panel is modal: the touch returns
        // only after the panel has been closed, here by reject.
        auto watch = whenModal<FindPanel>([](FindPanel* screen) { screen->reject(); });
        touch(menu.findButton);
        QVERIFY(*watch);
        // Compares the pointers, not the contents, so a list read anew by the menu would fail even
        // with the same brands in it.
        QCOMPARE(menu.brandList, list);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a source file and not
// in a header.
MERIDO_SCREEN_TEST_MAIN(TestCatalogueFind)
#include "tst_cataloguefind.moc"
