// Long lists laid out at one row's size: the scroll ranges, row heights and
// order they show against a list and a combo box that measure every row.
#include "screenkit/rowlist.h"
#include "tests/kit/screentest.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>

namespace {

// Both lists get this same fixed size, because a scroll bar's maximum depends on the viewport as
// well as on the rows.
constexpr int ListWidth = 200;
constexpr int ListHeight = 90;

QString wide() { return QStringLiteral("Modulo sostituito dopo la grandinata, verificare il fissaggio"); }

// The month is padded to two digits and the minute is not: k = 3 gives "2026/04/19 10:3:00", a tab
// and "ok". Rows from k = 10 on are therefore one digit longer.
QStringList shortRows(int n)
{
    QStringList rows;
    for (int k = 0; k < n; ++k)
        rows << QStringLiteral("2026/%1/19 10:%2:00\tok").arg(1 + k % 12, 2, 10, QLatin1Char('0')).arg(k % 60);
    return rows;
}

// Takes the list by value, so the caller's rows stay as they were and can be used for the next
// case. A position equal to the size appends.
QStringList withRow(QStringList rows, int at, const QString& row)
{
    rows.insert(at, row);
    return rows;
}

// A plain list and one laid out at one row's size, side by side, shown.
struct TwoLists {
    // The window owns both lists, so they go with it. It is shown while they are still empty, so
    // rows are always added to visible lists.
    TwoLists()
    {
        auto* layout = new QHBoxLayout(&window);
        for (QListWidget** list : {&plain, &uniform}) {
            *list = new QListWidget(&window);
            (*list)->setFixedSize(ListWidth, ListHeight);
            layout->addWidget(*list);
        }
        // This call is the sole difference between the two lists; whatever compare() finds comes
        // from it.
        screenkit::useUniformRows(uniform);
        window.show();
    }
    void add(const QStringList& rows)
    {
        plain->addItems(rows);
        uniform->addItems(rows);
    }
    // Pending events are handled and the layout is then forced, since a list may put off its
    // layout and leave the scroll bar with an outdated maximum.
    static int maximum(QListWidget* list, Qt::Orientation orientation)
    {
        QCoreApplication::processEvents();
        list->doItemsLayout();
        return (orientation == Qt::Horizontal ? list->horizontalScrollBar() : list->verticalScrollBar())->maximum();
    }
    // The calls to maximum() come first and lay out both lists, so the row rectangles read
    // afterwards are current.
    void compare() const
    {
        QCOMPARE(maximum(uniform, Qt::Horizontal), maximum(plain, Qt::Horizontal));
        QCOMPARE(maximum(uniform, Qt::Vertical), maximum(plain, Qt::Vertical));
        for (int row = 0; row < plain->count(); ++row)
            QCOMPARE(uniform->visualItemRect(uniform->item(row)).height(),
                     plain->visualItemRect(plain->item(row)).height());
    }

    QWidget window;
    QListWidget* plain;
    QListWidget* uniform;
};

}  // namespace

class TestRowList : public QObject {
    Q_OBJECT

private slots:
    // Batches of rows added one after the other, as the screens add them;
    // few rows come near the widest, which are then all laid out whole.
    void scrollRangesAsEveryRowMeasured_data()
    {
        // Each inner list is one call of add(), so a row can spread its entries over several
        // batches.
        QTest::addColumn<QList<QStringList>>("batches");
        const QStringList rows = shortRows(12);
        QTest::newRow("no row wider than the list") << QList<QStringList>{rows};
        // The widest row is put at positions 0, 6 and 12 of 13, so a width taken from just the
        // first or last rows does not pass.
        QTest::newRow("widest first") << QList<QStringList>{withRow(rows, 0, wide())};
        QTest::newRow("widest in the middle") << QList<QStringList>{withRow(rows, 6, wide())};
        QTest::newRow("widest last") << QList<QStringList>{withRow(rows, 12, wide())};
        QTest::newRow("widest with trailing tab and blanks")
            << QList<QStringList>{withRow(rows, 7, wide() + QStringLiteral("  \t"))};
        // A tab moves on to the next tab stop, so the width of such a row is not the sum of its
        // characters' widths.
        QTest::newRow("tab columns") << QList<QStringList>{
            {QStringLiteral("Marca\t Modello\t Pmax(W)\t Vmpp(V)"), QStringLiteral("Alfa Sol\tZeta\t250.00\t30.50"),
             QStringLiteral("Beta\tWWWWWWWWWW\t1000.00\t99.99"), QStringLiteral("Xyz\tXY 250\t250.00\t31.00")}};
        QTest::newRow("letters beyond Latin-1")
            << QList<QStringList>{withRow(rows, 3, QStringLiteral("Ωμέγα Ηλιακή Ενέργεια Α.Ε. — πάρκο"))};
        // Each of these 16 bold letters takes two QChars, so an estimate made per QChar can be
        // off.
        QTest::newRow("characters beyond the basic plane")
            << QList<QStringList>{withRow(rows, 3, QStringLiteral("Impianto 𝐀𝐁𝐂𝐃𝐄𝐅𝐆𝐇𝐈𝐉𝐊𝐋𝐌𝐍𝐎𝐏 tetto"))};
        // The range has to grow with the third batch and must not shrink with the narrow rows of
        // the fourth.
        QTest::newRow("a wider row in a later batch")
            << QList<QStringList>{shortRows(4), {QStringLiteral("short")}, {wide()}, shortRows(3)};
        QTest::newRow("empty rows") << QList<QStringList>{{QString(), QString()}};
    }

    void scrollRangesAsEveryRowMeasured()
    {
        QFETCH(QList<QStringList>, batches);
        TwoLists lists;
        for (const QStringList& batch : batches) {
            // Comparing after each batch, and not once at the end, catches a width that is wrong
            // until later rows correct it.
            lists.add(batch);
            lists.compare();
        }
    }

    void rangeFollowsRowsTakenAway()
    {
        TwoLists lists;
        lists.add(withRow(shortRows(12), 10, wide()));
        lists.compare();
        // Makes sure that the wide row does cause scrolling; otherwise the comparison after its
        // removal would prove nothing.
        QVERIFY(TwoLists::maximum(lists.uniform, Qt::Horizontal) > 0);
        // takeItem() hands the item over to the caller, who has to delete it.
        delete lists.plain->takeItem(10);
        delete lists.uniform->takeItem(10);
        lists.compare();
        lists.plain->clear();
        lists.uniform->clear();
        lists.add(shortRows(4));
        lists.compare();
        // Short rows fit the list, so a maximum above 0 would be a width left over from the rows
        // cleared before.
        QCOMPARE(TwoLists::maximum(lists.uniform, Qt::Horizontal), 0);
        // Here a row changes in place, with no insertion or removal to announce the new width.
        lists.uniform->item(2)->setText(wide());
        lists.plain->item(2)->setText(wide());
        lists.compare();
    }

    // More rows near the widest than are laid out whole: the range may pass
    // the widest row's end by a little, never fall short of it.
    void manyRowsNearTheWidestStillScrollToItsEnd()
    {
        QStringList rows;
        // The last digit runs from 0 to 9, giving 20 rows of each text, all nearly equal in width.
        for (int k = 0; k < 200; ++k)
            rows << wide() + QString::number(k % 10);
        TwoLists lists;
        lists.add(rows);
        const int plain = TwoLists::maximum(lists.plain, Qt::Horizontal);
        const int uniform = TwoLists::maximum(lists.uniform, Qt::Horizontal);
        QVERIFY2(uniform >= plain, qPrintable(QStringLiteral("%1 < %2").arg(uniform).arg(plain)));
        // The allowance grows with font and text: the rows have 62 characters, so a font height of
        // 16 allows 16 * 62 / 8 = 124 pixels, or two per character.
        QVERIFY2(uniform <= plain + lists.uniform->fontMetrics().height() * rows[0].size() / 8,
                 qPrintable(QStringLiteral("%1 much beyond %2").arg(uniform).arg(plain)));
    }

    void sortedRowsInTheListsOwnOrder()
    {
        // The rows mix equal texts, upper and lower case, an accent, 2 against 10, an empty row
        // and a tab, where ways of comparing strings tend to differ.
        const QStringList rows = {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a 2"),
                                  QStringLiteral("à"), QStringLiteral("a 10"), QStringLiteral("b"),
                                  QString(), QStringLiteral("Z"), QStringLiteral("a\t1")};
        QListWidget sorting;
        // Sorting is on before the first row is added, so the list places each item itself. Its
        // order serves as the reference, and none is written down here.
        sorting.setSortingEnabled(true);
        for (const QString& row : rows)
            sorting.addItem(row);
        QListWidget sorted;
        screenkit::addSortedRows(&sorted, rows);
        QStringList expected, shown;
        for (int k = 0; k < sorting.count(); ++k) {
            expected << sorting.item(k)->text();
            shown << sorted.item(k)->text();
        }
        QCOMPARE(shown, expected);
    }

    void comboHintsAsEveryEntryMeasured_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("refill");
        const QStringList labels = shortRows(40);
        // With no entries both combos must agree on having no current index, as well as on their
        // hints.
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("widest first") << withRow(labels, 0, wide()) << QStringList();
        QTest::newRow("widest in the middle") << withRow(labels, 20, wide()) << QStringList();
        QTest::newRow("widest last") << withRow(labels, 40, wide()) << QStringList();
        // The one row with a refill: a hint kept from the first show would miss the wide label
        // that arrives later.
        QTest::newRow("refilled after the first show") << labels << withRow(labels, 5, wide());
    }

    // Both combos built, shown and refilled alike; the chooser's layout asks
    // for the hints when it is shown.
    void comboHintsAsEveryEntryMeasured()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, refill);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* plain = new QComboBox(&window);
        auto* combo = new screenkit::LongCombo(&window);
        layout->addWidget(plain);
        layout->addWidget(combo);
        std::vector<std::pair<QString, QVariant>> entries;
        for (int k = 0; k < labels.size(); ++k) {
            plain->addItem(labels[k], k);
            // The position is stored as the entry's data, so a label paired with the wrong data
            // shows up even when the texts are in order.
            entries.emplace_back(labels[k], k);
        }
        combo->addEntries(entries);
        QCOMPARE(screentest::comboTexts(combo), labels);
        for (int k = 0; k < labels.size(); ++k)
            QCOMPARE(combo->itemData(k).toInt(), k);
        QCOMPARE(combo->currentIndex(), plain->currentIndex());
        window.show();
        QCOMPARE(combo->sizeHint(), plain->sizeHint());
        QCOMPARE(combo->minimumSizeHint(), plain->minimumSizeHint());
        if (refill.isEmpty())
            return;
        plain->clear();
        plain->addItems(refill);
        combo->clear();
        entries.clear();
        // An invalid QVariant matches addItems(), which attaches no data of its own.
        for (const QString& label : refill)
            entries.emplace_back(label, QVariant());
        combo->addEntries(entries);
        QCOMPARE(combo->sizeHint(), plain->sizeHint());
        QCOMPARE(combo->minimumSizeHint(), plain->minimumSizeHint());
    }
};

MERIDO_SCREEN_TEST_MAIN(TestRowList)
#include "tst_rowlist.moc"
