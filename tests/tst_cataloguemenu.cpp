// The catalogue menu and the screens that share its brand list: the brand
// editor and the model list of a brand, on a catalogue fixture.
#include "catalogue/archivepanel.h"
#include "catalogue/deletepanel.h"
#include "catalogue/editbrand.h"
#include "catalogue/findpanel.h"
#include "catalogue/listpanel.h"
#include "catalogue/newpanel.h"
#include "embkeyboard/embkeyboard.h"
#include "screenkit/infobar.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "tests/kit/cataloguekit.h"
#include "tests/kit/screentest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>
#include <algorithm>
#include <memory>

using namespace screentest;
using namespace cataloguekit;

namespace {

// The names are sorted, so checks against them do not depend on the order of the list's nodes. A
// null head gives an empty list.
QStringList brandNames(const _listBrand* list)
{
    QStringList names;
    for (; list; list = list->next)
        names << panelText(list->name);
    names.sort();
    return names;
}

// Reads one table row as texts, left to right. A cell that has no item gives an empty string, just
// as an item with empty text would.
QStringList row(QTableWidget* table, int r)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return texts;
}

// Opens a screen from the menu with button and runs act on it.
template <class Screen>
bool visit(ArchivePanel* menu, QPushButton* button, const std::function<void(Screen*)>& act)
{
    // Stays false unless a Screen turns up whose parent is the menu, so callers wrap the call in
    // QVERIFY. The watch has to be set before the touch, because seen is read as soon as touch
    // returns and the modal screen has come and gone by then.
    bool seen = false;
    auto watch = whenModal<Screen>([&](Screen* screen) {
        seen = screen->parentWidget() == menu;
        act(screen);
        // Closes the screen once act is done, so act itself must leave it open. Control then goes
        // back to the menu, which takes over the screen's brand list.
        screen->reject();
    });
    touch(button);
    return seen;
}

// Makes the entry current, which is enough for the editor to load its name. Where two brands share
// a display name, the first match is taken. A failed QVERIFY leaves only this helper: the failure
// is recorded, but the calling test runs on with the old choice.
void chooseEntry(EditBrand* editor, const QString& text)
{
    const QList<QListWidgetItem*> items = editor->brandListWidget->findItems(text, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    editor->brandListWidget->setCurrentItem(items.first());
}

// The list the editor holds at the end becomes the test's list.
struct Adopt {
    // Needed because a brand save makes the editor read a new list and the old pointer must not be
    // used again. Declare it after the editor: locals are destroyed in reverse order, so the
    // destructor still finds a living editor. It also runs when a failed QVERIFY leaves the test
    // early.
    EditBrand& editor;
    _listBrand*& list;
    ~Adopt() { list = editor.brandList; }
};

// Touches the save button and answers the message box that follows. The result carries the title
// and text of that box, which is how the tests tell a new brand, a rename and a failure apart.
std::shared_ptr<BoxSeen> saveBrand(EditBrand* editor) { return touchAnswered(editor->saveButton); }

}  // namespace

// Every visible button and label of screen shows its text whole.
bool textsWhole(QWidget* screen)
{
    // Compares widths only, and stops at the first widget narrower than its size hint after
    // logging it. isVisibleTo() asks whether the widget would show if screen did, so hidden
    // widgets do not count while those on a screen not yet on display do.
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(screen) || !(qobject_cast<QPushButton*>(widget) || qobject_cast<QLabel*>(widget)))
            continue;
        if (widget->width() < widget->sizeHint().width()) {
            qWarning() << "cut:" << widget << widget->width() << widget->sizeHint().width();
            return false;
        }
    }
    return true;
}

// The tests work on two things: root, the catalogue on disk, and fixture->brands, the list read
// from it. ArchivePanel reads its own list when it is built, while the other screens are handed
// one. A test that adds brands on disk therefore has to do so before building the menu, or call
// fixture->readBrands() before building another screen.
class TestCatalogueMenu : public CatalogueTest {
    Q_OBJECT

private slots:
    void menuScreen()
    {
        ArchivePanel menu(nullptr);
        // No show() comes before this wait: the screens put themselves on display when they are
        // built.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.objectName(), QStringLiteral("Archivio Moduli"));
        QCOMPARE(menu.infoBar->titleLabel->text(), QStringLiteral("Archivio Moduli"));
        QCOMPARE(buttonTexts(&menu), (QStringList{"Nuovo Modulo", "Modifica Modulo", "Modifica Marca", "Cancella",
                                                   "Trova", "Elenco", "Exit"}));
        QVERIFY(menu.exitButton->isDefault());
        QCOMPARE(brandNames(menu.brandList), (QStringList{"Alfa Solar", "Beta", "Xyz"}));
        for (QPushButton* button : menu.findChildren<QPushButton*>()) {
            QVERIFY(button->isFlat());
            QCOMPARE(button->iconSize(), QSize(32, 32));
            QVERIFY(!button->icon().isNull());
            // mapTo() gives the button's corner in the menu's coordinates, so the check holds for
            // buttons nested in inner widgets too.
            QVERIFY(menu.rect().contains(QRect(button->mapTo(&menu, QPoint()), button->size())));
            QVERIFY(button->width() >= button->sizeHint().width());
        }
        testkit::saveScreenshot(&menu, "catalogo-menu");
    }

    // The main window's catalogue button opens the menu.
    void mainMenuOpensCatalogue()
    {
        // The main window is made active first, as the touch is to open a modal child of it.
        Orbel main;
        QApplication::setActiveWindow(&main);
        bool opened = false;
        auto watch = whenModal<ArchivePanel>([&](ArchivePanel* menu) {
            opened = menu->parentWidget() == &main;
            menu->reject();
        });
        touch(main.archivePanelButton);
        QVERIFY(opened);
        // The menu must be gone from the main window's children once it closes, otherwise each
        // visit would leave one more behind.
        QVERIFY(main.findChildren<ArchivePanel*>().isEmpty());
    }

    // Return has to act on the focused button and not on Exit, the default one. Had Exit been
    // pressed, the menu would have closed and listed would have stayed false.
    void menuKeys()
    {
        ArchivePanel menu(nullptr);
        QApplication::setActiveWindow(&menu);
        menu.listButton->setFocus();
        bool listed = false;
        auto watch = whenModal<ListPanel>([&](ListPanel* list) {
            listed = true;
            list->reject();
        });
        QVERIFY(pressKey(Qt::Key_Return, &menu));
        QVERIFY(listed);
        // The list was the active window until it closed, so activation and focus are set again
        // before more keys are sent.
        QApplication::setActiveWindow(&menu);
        menu.listButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Down, &menu));
        // Down leaves the focus where it is in this menu, unlike in the brand editor and the model
        // list, where the arrow keys move it.
        QVERIFY(menu.listButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Escape, &menu));
        QVERIFY(!menu.isVisible());
    }

    // The list comes back from each screen: the same one from the new-model
    // screen and the model list, a new one from each brand save, which the
    // next screen offers. Released lists are never used again (the
    // sanitizer build checks) and the last one goes with the menu.
    void brandListHandBack()
    {
        ArchivePanel menu(nullptr);
        // Kept for comparing addresses. After the first brand save this list is released, so the
        // pointer must not be followed from then on.
        _listBrand* first = menu.brandList;
        QVERIFY(first);
        QVERIFY(visit<NewPanel>(&menu, menu.newButton, [&](NewPanel* panel) { QCOMPARE(panel->brandList, first); }));
        QCOMPARE(menu.brandList, first);
        QVERIFY(visit<ListPanel>(&menu, menu.listButton, [&](ListPanel* list) { QCOMPARE(list->brandList, first); }));
        QCOMPARE(menu.brandList, first);

        // Holds the current name of the brand that each round renames: "Beta" becomes "Beta 0",
        // then "Beta 1", then "Beta 2". The next round has to look it up under the name given
        // last.
        QString beta = "Beta";
        for (int visitNumber = 0; visitNumber < 3; ++visitNumber) {
            _listBrand* handed = nullptr;
            QVERIFY(visit<EditBrand>(&menu, menu.brandButton, [&](EditBrand* editor) {
                // An entry has to be chosen before the name is entered. A save clears the choice,
                // hence a second chooseEntry before the rename.
                chooseEntry(editor, "<Nuova Marca>");
                enter(editor->nameEdit, QStringLiteral("Nuova %1").arg(visitNumber));
                saveBrand(editor);
                enter(editor->nameEdit, QString());  // nothing chosen: no keyboard
                chooseEntry(editor, beta);
                beta = QStringLiteral("Beta %1").arg(visitNumber);
                enter(editor->nameEdit, beta);
                saveBrand(editor);
                // Taken after the second save, since both saves of the round replace the list. The
                // menu must end up with exactly this pointer.
                handed = editor->brandList;
            }));
            QCOMPARE(menu.brandList, handed);
        }
        QStringList offered;
        QVERIFY(visit<NewPanel>(&menu, menu.newButton, [&](NewPanel* panel) { offered = comboTexts(panel->brandCombo); }));
        // Three brands from the fixture plus three new ones make six. The renamed brand counts
        // once, under its last name.
        QCOMPARE(offered, (QStringList{"Alfa Solar", "Beta 2", "Nuova 0", "Nuova 1", "Nuova 2", "Xyz"}));
        QVERIFY(visit<ListPanel>(&menu, menu.listButton, [&](ListPanel* list) { offered = comboTexts(list->brandCombo); }));
        QCOMPARE(offered.size(), 6);
        // A rename rewrites the name file inside the same directory, so the directory is still
        // "beta" although the brand is now "Beta 2".
        QCOMPARE(read("beta/iname"), QByteArray("Beta 2\n"));
        // "Nuova 0" sits in "nuova" without its digit, and the two brands after it in "nuova_1"
        // and "nuova_2".
        QCOMPARE(root->dirs(Catalogue), (QStringList{"alfa", "beta", "nuova", "nuova_1", "nuova_2", "xyz"}));
    }

    // An empty catalogue: every screen gets the null list, the brand editor
    // hands back the first list read.
    void emptyCatalogue()
    {
        // The directory is removed with its contents and then made again, so the catalogue exists
        // but holds no brand.
        QVERIFY(QDir(root->path(Catalogue)).removeRecursively());
        QVERIFY(QDir().mkpath(root->path(Catalogue)));
        ArchivePanel menu(nullptr);
        QVERIFY(!menu.brandList);
        QVERIFY(visit<ListPanel>(&menu, menu.listButton, [](ListPanel* list) {
            QCOMPARE(list->brandCombo->count(), 0);
            // With no brand to show, not even the column headings are set. A brand without models
            // differs: it has seven columns and no rows, as modelList() checks.
            QCOMPARE(list->table->columnCount(), 0);
        }));
        QVERIFY(visit<NewPanel>(&menu, menu.newButton, [](NewPanel* panel) { QVERIFY(!panel->brandList); }));
        QVERIFY(visit<EditBrand>(&menu, menu.brandButton, [](EditBrand* editor) {
            // The entry for a new brand is offered even without a list, so the first brand can be
            // made from here.
            QCOMPARE(listTexts(editor->brandListWidget), QStringList{"<Nuova Marca>"});
            chooseEntry(editor, "<Nuova Marca>");
            Entry entry = enter(editor->nameEdit, "Prima");
            QCOMPARE(entry.start, QString());
            QCOMPARE(entry.title, QStringLiteral("Modifica Marca"));
            QCOMPARE(saveBrand(editor)->text, QStringLiteral("Inserita nuova marca"));
        }));
        // The menu started with a null list and now holds the one the editor read after its save.
        QCOMPARE(brandNames(menu.brandList), QStringList{"Prima"});
    }

    // The screens in other languages, with their texts whole.
    void shownTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("menuTitle");
        QTest::newRow("English") << int(LANG_EN) << "Module Archive";
        QTest::newRow("German") << int(LANG_DE) << "Archiv Module";
        QTest::newRow("French") << int(LANG_FR) << "Archive Modules";
        QTest::newRow("Spanish") << int(LANG_ES) << "Archivo Módulos";
    }
    void shownTranslated()
    {
        QFETCH(int, language);
        QFETCH(QString, menuTitle);
        QTranslator translator;
        QVERIFY(loadTranslation(&translator, getFileTraslator(language)));
        // Installed before the screens are built, so the texts they look up during construction
        // are already translated.
        qApp->installTranslator(&translator);
        const QString suffix = QStringLiteral("-%1").arg(language);
        {
            // The inner block destroys the screens before the translator is removed, so they are
            // not sent a language change on the way out.
            ArchivePanel menu(nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QCOMPARE(menu.infoBar->titleLabel->text(), menuTitle);
            QVERIFY(textsWhole(&menu));
            testkit::saveScreenshot(&menu, "catalogo-menu" + suffix);
            // This panel and the two after it are locals with the menu as parent. Declared after
            // the menu, they are destroyed before it and drop out of its children; in the other
            // order the menu would delete objects that live on the stack.
            NewPanel panel(&menu, fixture->brands);
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            QVERIFY(textsWhole(&panel));
            testkit::saveScreenshot(&panel, "catalogo-nuovo-modulo" + suffix);
            DeletePanel deletion(&menu, fixture->brands);
            QVERIFY(QTest::qWaitForWindowExposed(&deletion));
            QVERIFY(textsWhole(&deletion));
            testkit::saveScreenshot(&deletion, "catalogo-cancella" + suffix);
            FindPanel search(&menu, fixture->brands);
            QVERIFY(QTest::qWaitForWindowExposed(&search));
            QVERIFY(textsWhole(&search));
            testkit::saveScreenshot(&search, "catalogo-ricerca" + suffix);
        }
        qApp->removeTranslator(&translator);
    }

    void brandEditor()
    {
        EditBrand editor(nullptr, fixture->brands);
        // From here on fixture->brands is out of date as soon as a save succeeds or fails; adopt
        // puts the editor's last list there when the test ends.
        Adopt adopt{editor, fixture->brands};
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(editor.objectName(), QStringLiteral("EditBrand"));
        QCOMPARE(editor.infoBar->titleLabel->text(), QStringLiteral("Modifica Marca"));
        QCOMPARE(listTexts(editor.brandListWidget), (QStringList{"<Nuova Marca>", "Alfa Solar", "Beta", "Xyz"}));
        // Save stays off until an entered name differs from the name of the chosen brand.
        QVERIFY(!editor.saveButton->isEnabled());
        QVERIFY(editor.exitButton->isDefault());
        // Nothing chosen: the keyboard does not open.
        Entry none = enter(editor.nameEdit, "X");
        // An empty title means that no keyboard was seen.
        QCOMPARE(none.title, QString());

        chooseEntry(&editor, "Alfa Solar");
        QCOMPARE(editor.nameEdit->text(), QStringLiteral("Alfa Solar"));
        Entry same = enter(editor.nameEdit, "Alfa Solar");
        // The keyboard opens with the current name. Entering that same name again is no change, so
        // save stays off.
        QCOMPARE(same.start, QStringLiteral("Alfa Solar"));
        QVERIFY(!editor.saveButton->isEnabled());
        // 255 characters is the longest name accepted. One more raises a box and leaves the
        // earlier text in the field.
        enterAtOnce(editor.nameEdit, QString(255, 'a'));
        QVERIFY(editor.saveButton->isEnabled());
        Entry tooLong = enterAtOnce(editor.nameEdit, QString(256, 'b'));
        QCOMPARE(tooLong.boxTitle, QStringLiteral("Marca Modulo"));
        QCOMPARE(editor.nameEdit->text(), QString(255, 'a'));
        // The refusal also turns save off, although the field still holds a name that differs from
        // the stored one. The next accepted entry turns it on again.
        QVERIFY(!editor.saveButton->isEnabled());
        enter(editor.nameEdit, "Alfa Energia");
        testkit::saveScreenshot(&editor, "catalogo-modifica-marca");
        auto box = saveBrand(&editor);
        QCOMPARE(box->title, QStringLiteral("Modifica Marca"));
        QCOMPARE(box->text, QStringLiteral("Aggiornamento eseguito."));
        QCOMPARE(read("alfa/iname"), QByteArray("Alfa Energia\n"));
        // The directory keeps its name and its two model files; only the content of "iname"
        // changes.
        QCOMPARE(root->files(Catalogue + "/alfa"), (QStringList{"a200", "b100", "iname"}));
        QCOMPARE(listTexts(editor.brandListWidget), (QStringList{"<Nuova Marca>", "Alfa Energia", "Beta", "Xyz"}));
        QCOMPARE(editor.nameEdit->text(), QString());
        QVERIFY(!editor.saveButton->isEnabled());
        // The reread list may keep a current item or have none, but nothing may appear selected,
        // to match the empty name field.
        QVERIFY(!editor.brandListWidget->currentItem() || !editor.brandListWidget->currentItem()->isSelected());

        // The same display name twice gives a second directory.
        chooseEntry(&editor, "<Nuova Marca>");
        enter(editor.nameEdit, "Xyz");
        QCOMPARE(saveBrand(&editor)->text, QStringLiteral("Inserita nuova marca"));
        QCOMPARE(listTexts(editor.brandListWidget), (QStringList{"<Nuova Marca>", "Alfa Energia", "Beta", "Xyz", "Xyz"}));
        // Three brands from the fixture plus this one. Brands are told apart by directory, so
        // equal display names are allowed.
        QCOMPARE(root->dirs(Catalogue).size(), 4);
    }

    // A brand that cannot be made or renamed says so; the list is read
    // again all the same.
    void brandSaveFailures()
    {
        EditBrand editor(nullptr, fixture->brands);
        Adopt adopt{editor, fixture->brands};
        // The editor already holds its list, so it still offers Beta after the directory has been
        // swapped for a link. The save then meets a link to the company directory and must not
        // write "iname" through it.
        QVERIFY(QDir(root->path(Catalogue + "/beta")).removeRecursively());
        QVERIFY(QFile::link(root->path("/meridodata/datacompany"), root->path(Catalogue + "/beta")));
        chooseEntry(&editor, "Beta");
        enter(editor.nameEdit, "Beta Nuova");
        auto box = saveBrand(&editor);
        QCOMPARE(box->text, QStringLiteral("Errore nel salvataggio."));
        QVERIFY(!QFile::exists(root->path("/meridodata/datacompany/iname")));
        // The link is still listed after the rereading, but its target holds no "iname". The name
        // is therefore empty and sorts before the others.
        QCOMPARE(listTexts(editor.brandListWidget), (QStringList{"<Nuova Marca>", "", "Alfa Solar", "Xyz"}));

        // A dangling link takes the free name, so the directory cannot be made.
        QVERIFY(QFile::link(root->path("/meridodata/missing"), root->path(Catalogue + "/gamma")));
        chooseEntry(&editor, "<Nuova Marca>");
        enter(editor.nameEdit, "Gamma");
        box = saveBrand(&editor);
        QCOMPARE(box->text, QStringLiteral("Errore nel salvataggio."));
        // Following the link would have created its target, so the target must still not exist.
        QVERIFY(!QFile::exists(root->path("/meridodata/missing")));
    }

    void brandEditorKeys()
    {
        EditBrand editor(nullptr, fixture->brands);
        QApplication::setActiveWindow(&editor);
        editor.exitButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Up, &editor));
        QVERIFY(editor.brandListWidget->hasFocus());
        // Row 0 is the entry for a new brand and row 1 is Alfa Solar, which makes row 2 Beta.
        editor.brandListWidget->setCurrentRow(2);
        QVERIFY(pressKey(Qt::Key_Return, &editor));
        QCOMPARE(editor.nameEdit->text(), QStringLiteral("Beta"));
        // Return in the list has kept the editor open with the brand chosen. Only Return on the
        // exit button, below, closes it.
        QVERIFY(pressKey(Qt::Key_Down, &editor));
        QVERIFY(editor.exitButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Return, &editor));
        QVERIFY(!editor.isVisible());
        // Nothing was saved, so the editor still holds the list it was given and no Adopt is
        // needed.
        QCOMPARE(editor.brandList, fixture->brands);
    }

    // Rows by file name, values in the column formats; another brand
    // rebuilds the table.
    void modelList()
    {
        // Together with a200 and b100 this gives the brand a second model called Zeta, which shows
        // that the rows do not follow the model names.
        QVERIFY(writeModel(*root, "alfa", "c300", modelText("Zeta", 250, 30.5f, 8.2f, 37.6f, 8.8f, 2, -0.35f)));
        // A file with no name and a value that is not a number still gets a row, with an empty
        // name and zeros in the column formats.
        QVERIFY(writeModel(*root, "alfa", "d400", "pmax = x\n"));
        // The lower-case name tests the order of the brand box: capitals come first, so "abc"
        // stands after "Xyz".
        QVERIFY(writeBrand(*root, "lower", "abc"));
        // The brand list was read before "lower" was written, so it has to be read again before
        // the screen gets it.
        fixture->readBrands();
        ListPanel list(nullptr, fixture->brands);
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.objectName(), QStringLiteral("ListPanel"));
        QCOMPARE(list.infoBar->titleLabel->text(), QStringLiteral("Lista Moduli"));
        QCOMPARE(comboTexts(list.brandCombo), (QStringList{"Alfa Solar", "Beta", "Xyz", "abc"}));
        QTableWidget* table = list.table;
        QCOMPARE(table->columnCount(), 7);
        QStringList headers;
        for (int c = 0; c < 7; ++c)
            headers << table->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Model", "Pmax W", "Vmpp (V)", "Impp (A)", "Voc (V)", "Isc (A)", "Beta (%/°C)"}));
        QCOMPARE(table->rowCount(), 4);
        // The first row is a200, then b100, c300 and d400. Power has one decimal, voltages and
        // currents two, the coefficient four: 30.5 shows as "30.50" and -0.35 as "-0.3500".
        QCOMPARE(row(table, 0), (QStringList{"Zeta", "200.0", "30.50", "6.56", "37.60", "7.10", "-0.3500"}));
        QCOMPARE(row(table, 1), (QStringList{"Alfa", "100.0", "18.20", "5.50", "22.10", "5.90", "-0.3300"}));
        QCOMPARE(row(table, 2), (QStringList{"Zeta", "250.0", "30.50", "8.20", "37.60", "8.80", "-0.3500"}));
        QCOMPARE(row(table, 3), (QStringList{"", "0.0", "0.00", "0.00", "0.00", "0.00", "0.0000"}));
        QCOMPARE(table->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        testkit::saveScreenshot(&list, "catalogo-elenco");

        list.brandCombo->setCurrentText("Beta");
        // Beta has no models. The rows of the brand before it must go while the seven headings
        // stay.
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 7);
        list.brandCombo->setCurrentText("Xyz");
        QCOMPARE(row(table, 0), (QStringList{"XY 250", "250.0", "30.50", "8.20", "37.60", "8.80", "-0.3000"}));
    }

    // The model list opened by a touch from the menu: each value column is
    // sized to its contents and a gap, so the header texts stand apart; a short
    // Escape closes the list and leaves the menu.
    void modelListHeaderAndEscape()
    {
        QVERIFY(writeModel(*root, "alfa", "c300", modelText("Zeta", 250, 30.5f, 8.2f, 37.6f, 8.8f, 2, -0.35f)));
        ArchivePanel menu(nullptr);
        QApplication::setActiveWindow(&menu);
        int polls = 0;
        // The callback only collects the columns that are off and the test compares afterwards, so
        // a failure names them. A failed check inside the callback would leave only the callback.
        QStringList unspaced;
        auto watch = whenModal<ListPanel>([&](ListPanel* list) {
            QHeaderView* header = list->table->horizontalHeader();
            // Starts at 1 because the first column, the model name, is not sized by this rule.
            for (int c = 1; c < list->table->columnCount(); ++c) {
                // The cast is needed because QTableView makes sizeHintForColumn() protected while
                // QAbstractItemView has it public. The call is virtual, so the table's own version
                // still runs. The wider of cells and heading counts.
                const int contents =
                    std::max(static_cast<QAbstractItemView*>(list->table)->sizeHintForColumn(c), header->sectionSizeHint(c));
                if (header->sectionSize(c) != contents + ListPanel::SectionGap)
                    unspaced << list->table->horizontalHeaderItem(c)->text();
            }
            testkit::saveScreenshot(list, "catalogo-elenco-header");
            polls = holdForPolls(Qt::Key_Escape);
        });
        touch(menu.listButton);
        // Without this check an empty unspaced could also mean that the list never opened.
        QVERIFY(*watch);
        QCOMPARE(unspaced, QStringList());
        QCOMPARE(polls, 1);
        // Gives pending input time to arrive. An Escape that carried over to the menu would close
        // it, as menuKeys() shows, and the next check would catch that.
        runFor(20);
        QVERIFY(menu.isVisible());
        // Activation passes back to the menu through the event loop, so this is retried instead of
        // checked once.
        QTRY_COMPARE(QApplication::activeWindow(), &menu);
    }

    // A brand whose name is not found (its "iname" unreadable) shows no
    // models, and not those of the brand shown before.
    void modelListOfUnknownBrand()
    {
        // A brand directory without "iname" is listed under an empty name, which sorts first and
        // so has index 0.
        QVERIFY(QDir().mkpath(root->path(Catalogue + "/noname")));
        fixture->readBrands();
        ListPanel list(nullptr, fixture->brands);
        QCOMPARE(comboTexts(list.brandCombo).first(), QString());
        // Filling the table with two rows first is what gives the test its point: rows left over
        // from this brand would show in the count below.
        list.brandCombo->setCurrentText("Alfa Solar");
        QCOMPARE(list.table->rowCount(), 2);
        list.brandCombo->setCurrentIndex(0);
        QCOMPARE(list.table->rowCount(), 0);
        QVERIFY(!list.modelList);
    }

    void modelListKeys()
    {
        ListPanel list(nullptr, fixture->brands);
        QApplication::setActiveWindow(&list);
        list.exitButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Down, &list));
        QVERIFY(list.brandCombo->hasFocus());
        // Written after the screen was built. Return on the brand box reads the models from disk
        // again, so the two rows of Alfa Solar become three.
        QVERIFY(writeModel(*root, "alfa", "e500", modelText("Nuovo", 500, 40, 12, 48, 13, 1, -0.35f)));
        QVERIFY(pressKey(Qt::Key_Return, &list));
        QCOMPARE(list.table->rowCount(), 3);
        QVERIFY(pressKey(Qt::Key_Up, &list));
        QVERIFY(list.exitButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Return, &list));
        QVERIFY(!list.isVisible());
        // Rereading models does not touch the brand list, so the pointer is the one handed in.
        QCOMPARE(list.brandList, fixture->brands);
    }
};

MERIDO_SCREEN_TEST_MAIN(TestCatalogueMenu)
#include "tst_cataloguemenu.moc"
