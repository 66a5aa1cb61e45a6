// The model editor and the deletion of models and brands, on a catalogue
// fixture.
#include "catalogue/archivepanel.h"
#include "catalogue/deletepanel.h"
#include "catalogue/editpanel.h"
#include "embkeyboard/embkeyboard.h"
#include "screenkit/infobar.h"
#include "shell/translator.h"
#include "tests/kit/cataloguekit.h"
#include "tests/kit/faultkit.h"
#include "tests/kit/fscalls.h"
#include "tests/kit/screentest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTranslator>
#include <map>
#include <memory>

using namespace screentest;
using namespace cataloguekit;

namespace {

// Presses the model entry of the list that shows text.
void pressModel(DeletePanel* screen, const QString& text)
{
    // The text must match whole and in the same case. If two entries carry it, the first is
    // pressed. A failed check here returns from this helper only, so the calling test goes on,
    // already marked as failed.
    const QList<QListWidgetItem*> items = screen->modelListWidget->findItems(text, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    QListWidget* list = screen->modelListWidget;
    // visualItemRect gives viewport coordinates, so the touch goes to the viewport and not to the
    // list widget around it.
    touch(list->viewport(), list->visualItemRect(items.first()).center());
}

// The label and maximum of every progress dialog that shows.
struct ProgressSpy : QObject {
    // labels and maxima grow together, one entry per Show event, so an index found in labels also
    // holds for maxima.
    QStringList labels;
    QList<int> maxima;
    // Optional hook. It runs inside the event filter, before the dialog handles its own Show
    // event, which is early enough to connect to the dialog's children.
    std::function<void(QProgressDialog*)> onShow;
    // Installed on the application object, the filter sees the events of dialogs that a test has
    // no pointer to. The spy must therefore exist before the action that opens the dialog.
    ProgressSpy() { qApp->installEventFilter(this); }
    ~ProgressSpy() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* dialog = qobject_cast<QProgressDialog*>(watched); dialog && event->type() == QEvent::Show) {
            labels << dialog->labelText();
            maxima << dialog->maximum();
            if (onShow)
                onShow(dialog);
        }
        // Returning false passes the event on; true would swallow the Show event of the dialog
        // being watched.
        return false;
    }
};

// Answers the confirmation of the next deletion.
std::shared_ptr<BoxSeen> deleteWith(QPushButton* button, QMessageBox::StandardButton answer)
{
    // The answer is arranged before the touch, because the confirmation opens while the touch is
    // being handled.
    auto box = answerNextBox(answer);
    touch(button);
    return box;
}

}  // namespace

// The tests share one fixture layout: directory alfa (brand "Alfa Solar") holds a200 (model
// "Zeta") and b100 (model "Alfa"), beta holds no model and xyz holds m1 ("XY 250"). Each brand has
// an iname file with its name. Tests rename, add and delete these files while others expect them
// untouched, so each one relies on starting from the whole layout. A test that adds or removes
// brand directories calls readBrands() before it opens a panel.
class TestCatalogueEdit : public CatalogueTest {
    Q_OBJECT

private slots:
    // The first brand and its first model in code order, with the stored
    // technology and Beta.
    void editorStart()
    {
        EditPanel editor(nullptr, fixture->brands);
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(editor.objectName(), QStringLiteral("EditPanel"));
        QCOMPARE(editor.infoBar->titleLabel->text(), QStringLiteral("Modifica Modulo"));
        QCOMPARE(comboTexts(editor.brandCombo), (QStringList{"Alfa Solar", "Beta", "Xyz"}));
        // The order follows the model names and not the files: "Alfa" is stored in b100 and "Zeta"
        // in a200.
        QCOMPARE(comboTexts(editor.modelCombo), (QStringList{"Alfa", "Zeta"}));
        QCOMPARE(editor.modelEdit->text(), QStringLiteral("Alfa"));
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("100.0"));
        QCOMPARE(editor.typeCombo->currentText(), QStringLiteral("Policristallino"));
        QCOMPARE(editor.fieldEdits[ModelForm::Beta]->text(), QStringLiteral("-0.330"));
        QCOMPARE(buttonTexts(&editor), (QStringList{"Salva", "Reset", "Exit"}));
        // Save stays off until something is edited; the entry of 210 further down turns it on.
        QVERIFY(!editor.saveButton->isEnabled());
        QVERIFY(editor.resetButton->isEnabled());
        testkit::saveScreenshot(&editor, "catalogo-modifica-modulo");

        editor.modelCombo->setCurrentIndex(editor.modelCombo->findText("Zeta"));
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("200.0"));
        QCOMPARE(editor.typeCombo->currentText(), QStringLiteral("Monocristallino"));
        Entry pmax = enter(editor.fieldEdits[ModelForm::Pmax], "210");
        QCOMPARE(pmax.start, QStringLiteral("200.0"));
        QVERIFY(editor.saveButton->isEnabled());
    }

    // A rename keeps the file; the combo keeps the old name until the brand
    // is chosen again.
    void renameAndSave()
    {
        // The name lives inside the model file, so a rename must rewrite b100 and leave the
        // directory listing as it was.
        EditPanel editor(nullptr, fixture->brands);
        Entry name = enter(editor.modelEdit, "Alfa Nuovo");
        QCOMPARE(name.start, QStringLiteral("Alfa"));
        QCOMPARE(name.title, QStringLiteral("Modifica Modello Modulo"));
        enter(editor.fieldEdits[ModelForm::Noct], "47");
        // The second press saves the renamed model again. It must succeed like the first, leave
        // Save enabled and create no second file, which the listing after the loop confirms.
        for (int press = 0; press < 2; ++press) {
            auto box = touchAnswered(editor.saveButton);
            QCOMPARE(box->text, QStringLiteral("Modifica Modulo"));
            QCOMPARE(box->informativeText, QStringLiteral("Eseguito con successo."));
            QVERIFY(editor.saveButton->isEnabled());
        }
        QCOMPARE(files("alfa"), (QStringList{"a200", "b100", "iname"}));
        const QByteArray stored = read("alfa/b100");
        // The leading line break ties the match to the start of a line, and the single string also
        // checks that the three lines follow one another. The 47 typed in is stored with two
        // decimals, as 47.00.
        QVERIFY(stored.contains("\nname = Alfa Nuovo\npmax = 100.00\nnoct = 47.00\n"));
        // These values were not edited and must survive the save. The Beta shown as -0.330 is the
        // kvoc line, stored with four decimals.
        QVERIFY(stored.contains("\ntype = 2\nkisc = 0.0500\nkvoc = -0.3300\n"));
        QCOMPARE(comboTexts(editor.modelCombo), (QStringList{"Alfa", "Zeta"}));
        QCOMPARE(editor.modelEdit->text(), QStringLiteral("Alfa Nuovo"));
        // Going to another brand and back makes the editor read the models again. Setting "Alfa
        // Solar" directly would change nothing, since it is already the current brand and the
        // combo signals no change.
        editor.brandCombo->setCurrentText("Xyz");
        editor.brandCombo->setCurrentText("Alfa Solar");
        QCOMPARE(comboTexts(editor.modelCombo), (QStringList{"Alfa Nuovo", "Zeta"}));
    }

    // Reset reads the model back; another model drops the edits.
    void resetAndChoice()
    {
        EditPanel editor(nullptr, fixture->brands);
        // One edit of each kind, a number, the name and the technology, so that Reset has to
        // restore all three.
        enter(editor.fieldEdits[ModelForm::Pmax], "150");
        enter(editor.modelEdit, "Altro");
        editor.typeCombo->setCurrentText("Amorfo");
        touch(editor.resetButton);
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("100.0"));
        QCOMPARE(editor.modelEdit->text(), QStringLiteral("Alfa"));
        QCOMPARE(editor.typeCombo->currentText(), QStringLiteral("Policristallino"));
        QVERIFY(!editor.saveButton->isEnabled());
        // A name of 256 characters is refused with a message and the field keeps the text it had
        // before.
        Entry tooLong = enterAtOnce(editor.modelEdit, QString(256, 'n'));
        QCOMPARE(tooLong.boxInformative, QStringLiteral("Troppo lungo."));
        QCOMPARE(editor.modelEdit->text(), QStringLiteral("Alfa"));
        enter(editor.fieldEdits[ModelForm::Pmax], "150");
        editor.modelCombo->setCurrentIndex(editor.modelCombo->findText("Zeta"));
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("200.0"));
        // The 150 typed before the change of model was dropped and not saved: the file still holds
        // 100.00.
        QVERIFY(read("alfa/b100").contains("\npmax = 100.00\n"));
    }

    // A model whose file yields no name is edited in its own file, never
    // the model shown before it under a new name.
    void modelWithoutName()
    {
        // The file has no name line. It is written before the editor is built, and the brand list
        // need not be read again because the brands stay the same.
        QVERIFY(writeModel(*root, "xyz", "Stick.TXT", "pmax = 120\nvmpp = 20\n"));
        EditPanel editor(nullptr, fixture->brands);
        editor.brandCombo->setCurrentText("Xyz");
        // The nameless model is listed with an empty text, which sorts before "XY 250".
        QCOMPARE(comboTexts(editor.modelCombo), (QStringList{"", "XY 250"}));
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("120.0"));
        // Going to the named model and back shows that the empty entry leads to its own file and
        // does not leave the 250.0 of the model before it on the screen.
        editor.modelCombo->setCurrentIndex(1);
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("250.0"));
        editor.modelCombo->setCurrentIndex(0);
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("120.0"));
        enter(editor.modelEdit, "Dalla chiavetta");
        touchAnswered(editor.saveButton);
        QCOMPARE(files("xyz"), (QStringList{"Stick.TXT", "iname", "m1"}));
        // The file began without version or name; saving puts both at its top. The version macro
        // is a string literal that joins its neighbours at compile time.
        QVERIFY(read("xyz/Stick.TXT").startsWith("version = " MERIDO_VERSION "\nname = Dalla chiavetta\npmax = 120.00\n"));
        QVERIFY(read("xyz/m1").contains("\nname = XY 250\npmax = 250.00\n"));
    }

    // Two models of one name: each entry shows and saves its own file.
    void twoModelsOfOneName()
    {
        // The name repeats the one in m1, so only the file name can tell the two entries apart.
        QVERIFY(writeModel(*root, "xyz", "Twin.TXT", "name = XY 250\npmax = 300\nvmpp = 30\n"));
        EditPanel editor(nullptr, fixture->brands);
        editor.brandCombo->setCurrentText("Xyz");
        QCOMPARE(comboTexts(editor.modelCombo), (QStringList{"XY 250", "XY 250"}));
        // Expected power by file name. The test does not assume which of the two equal names comes
        // first; it looks the file up in the item data of the entry.
        const std::map<QByteArray, QString> pmax = {{"m1", "250.0"}, {"Twin.TXT", "300.0"}};
        for (int pass = 0; pass < 2; ++pass)
            for (int index : {1, 0, 1}) {
                // The two passes choose 1, 0, 1, 1, 0, 1: both directions and one repeated choice.
                // The last choice is entry 1, which the save below relies on.
                editor.modelCombo->setCurrentIndex(index);
                const QByteArray file = editor.modelCombo->itemData(index).toByteArray();
                QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), pmax.at(file));
            }
        const QByteArray chosen = editor.modelCombo->itemData(1).toByteArray();
        const QByteArray other = chosen == "m1" ? "Twin.TXT" : "m1";
        // The whole content is kept, so that any change to the other file shows and not just one
        // in the edited value.
        const QByteArray otherBefore = read("xyz/" + other);
        enter(editor.fieldEdits[ModelForm::Noct], "41");
        touchAnswered(editor.saveButton);
        // The screen text has one decimal and the file two, so a 0 is appended: "250.0" becomes
        // "250.00".
        QVERIFY(read("xyz/" + chosen).contains("\nname = XY 250\npmax = " + pmax.at(chosen).toLatin1() + "0\n"));
        QVERIFY(read("xyz/" + chosen).contains("\nnoct = 41.00\n"));
        QCOMPARE(read("xyz/" + other), otherBefore);
    }

    // A brand without models, a brand without a name and no brands at all:
    // nothing can be saved.
    void nothingToSave_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::newRow("brand without models") << "Beta";
        QTest::newRow("brand without name") << "";
        // The dash is a marker and no brand name: it makes the test pass a null list to the
        // editor.
        QTest::newRow("no brand list") << "-";
    }
    void nothingToSave()
    {
        QFETCH(QString, brand);
        // The directory gets a model but no iname file, so its brand has no name. The editor
        // offers no models for it, whereas the deletion screen lists them, as brandWithoutName
        // shows.
        QVERIFY(QDir().mkpath(root->path(Catalogue + "/noname")));
        QVERIFY(writeModel(*root, "noname", "m", modelText("M", 100, 20, 5, 25, 5.5f, 1, -0.35f)));
        // The fixture's list was read before this directory existed, so it is read again to
        // include it.
        fixture->readBrands();
        const bool noList = brand == "-";
        EditPanel editor(nullptr, noList ? nullptr : fixture->brands);
        if (!noList)
            editor.brandCombo->setCurrentText(brand);
        QCOMPARE(editor.modelCombo->count(), 0);
        QVERIFY(!editor.modelList);
        QCOMPARE(editor.resetButton->isEnabled(), !noList);
        Entry entry = enter(editor.fieldEdits[ModelForm::Pmax], "120");
        // Without a brand list the field opens no entry and the title stays empty. With a list but
        // no model the entry opens, yet Save must stay off.
        QCOMPARE(entry.title.isEmpty(), noList);
        QVERIFY(!editor.saveButton->isEnabled());
        // Save is switched on by force so that the touch reaches its handler, which must itself
        // refuse to act when no model is chosen: no box appears and no file is written.
        editor.saveButton->setEnabled(true);
        auto box = touchAnswered(editor.saveButton);
        QVERIFY(!box->shown);
        QCOMPARE(files("beta"), QStringList{"iname"});
        QCOMPARE(files("noname"), QStringList{"m"});
        if (noList) {
            QApplication::setActiveWindow(&editor);
            editor.fieldEdits[ModelForm::Pmax]->setText("5");
            editor.modelCombo->setFocus();
            // Return on the model combo fills the form again; with no model to read, the 5 set by
            // hand becomes 0.0.
            QVERIFY(pressKey(Qt::Key_Return, &editor));
            QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("0.0"));
        }
    }

    void editorKeys()
    {
        EditPanel editor(nullptr, fixture->brands);
        // Keyboard focus is held only by a widget of the active window, so the editor is made
        // active before the focus is set.
        QApplication::setActiveWindow(&editor);
        editor.brandCombo->setFocus();
        QVERIFY(pressKey(Qt::Key_Down, &editor));
        QVERIFY(editor.modelCombo->hasFocus());
        QVERIFY(pressKey(Qt::Key_Down, &editor));
        QVERIFY(editor.fieldEdits[ModelForm::Pmax]->hasFocus());
        // Return on the model combo after an unsaved rename changes nothing.
        enter(editor.modelEdit, "Rinominato");
        // The name entry above may have taken the activation, so the editor is made active again
        // before the next key.
        QApplication::setActiveWindow(&editor);
        editor.modelCombo->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, &editor));
        QCOMPARE(editor.modelEdit->text(), QStringLiteral("Rinominato"));
        QVERIFY(editor.saveButton->isEnabled());
        editor.resetButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, &editor));
        QCOMPARE(editor.modelEdit->text(), QStringLiteral("Alfa"));
        QVERIFY(!editor.saveButton->isEnabled());
        editor.typeCombo->setFocus();
        // Return on the technology combo rewrites Beta even though the technology stays the same:
        // the stored -0.330 becomes -0.400.
        QVERIFY(pressKey(Qt::Key_Return, &editor));
        QCOMPARE(editor.fieldEdits[ModelForm::Beta]->text(), QStringLiteral("-0.400"));
        QVERIFY(pressKey(Qt::Key_Escape, &editor));
        QVERIFY(!editor.isVisible());
    }

    // The menu keeps its own list across the editor.
    void editorFromMenu()
    {
        ArchivePanel menu(nullptr);
        _listBrand* list = menu.brandList;
        bool seen = false;
        // The editor is modal and exists only while the touch below is being handled, so it is
        // inspected and closed from this callback. The pointers are compared to show that the
        // editor works on the menu's own list.
        auto watch = whenModal<EditPanel>([&](EditPanel* editor) {
            seen = editor->brandList == list;
            editor->reject();
        });
        touch(menu.editButton);
        QVERIFY(seen);
        QCOMPARE(menu.brandList, list);
    }

    void deleteStart()
    {
        DeletePanel screen(nullptr, fixture->brands);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.objectName(), QStringLiteral("DeletePanelModel"));
        QCOMPARE(screen.infoBar->titleLabel->text(), QStringLiteral("Cancella Modulo / Modello"));
        QCOMPARE(comboTexts(screen.brandCombo), (QStringList{"Alfa Solar", "Beta", "Xyz"}));
        QCOMPARE(listTexts(screen.modelListWidget), (QStringList{"Alfa", "Zeta"}));
        QCOMPARE(screen.countLabel->text(), QStringLiteral("2"));
        // No model is selected at the start, so only the brand can be deleted.
        QVERIFY(!screen.deleteModelButton->isEnabled());
        QVERIFY(screen.deleteBrandButton->isEnabled());
        QCOMPARE(buttonTexts(&screen), (QStringList{"Cancella Modello", "Cancella Marca", "Exit"}));
        testkit::saveScreenshot(&screen, "catalogo-cancella");
    }

    void deleteModel()
    {
        DeletePanel screen(nullptr, fixture->brands);
        pressModel(&screen, "Zeta");
        QVERIFY(screen.deleteModelButton->isEnabled());
        // No comes first to show that refusing the confirmation leaves the files alone and the
        // model still selected, since the second deletion needs no new press.
        auto box = deleteWith(screen.deleteModelButton, QMessageBox::No);
        QCOMPARE(box->text, QStringLiteral("Cancella Modello"));
        QCOMPARE(box->informativeText, QStringLiteral("Conferma?"));
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->defaultButton, QMessageBox::No);
        QCOMPARE(files("alfa"), (QStringList{"a200", "b100", "iname"}));
        deleteWith(screen.deleteModelButton, QMessageBox::Ok);
        QCOMPARE(files("alfa"), (QStringList{"b100", "iname"}));
        QCOMPARE(listTexts(screen.modelListWidget), QStringList{"Alfa"});
        QCOMPARE(screen.countLabel->text(), QStringLiteral("1"));
        QCOMPARE(screen.brandCombo->currentText(), QStringLiteral("Alfa Solar"));
        // The deleted entry was the selected one, and no other takes its place.
        QVERIFY(!screen.deleteModelButton->isEnabled());
        // Deleting a model leaves the brand list alone, so the pointer is the same; deleting a
        // brand has the list read again.
        QCOMPARE(screen.brandList, fixture->brands);
    }

    // A brand with three models: its files and directory go, the next brand
    // is shown and the list read again is handed back to the menu.
    void deleteBrand()
    {
        QVERIFY(writeModel(*root, "alfa", "c300", modelText("Terzo", 300, 30, 10, 36, 10.5f, 1, -0.35f)));
        ArchivePanel menu(nullptr);
        _listBrand* handed = nullptr;
        ProgressSpy spy;
        auto watch = whenModal<DeletePanel>([&](DeletePanel* screen) {
            QCOMPARE(screen->countLabel->text(), QStringLiteral("3"));
            auto none = deleteWith(screen->deleteBrandButton, QMessageBox::No);
            QCOMPARE(none->text, QStringLiteral("Cancella Marca"));
            QVERIFY(QFile::exists(root->path(Catalogue + "/alfa/a200")));
            deleteWith(screen->deleteBrandButton, QMessageBox::Ok);
            QCOMPARE(comboTexts(screen->brandCombo), (QStringList{"Beta", "Xyz"}));
            QCOMPARE(screen->brandCombo->currentText(), QStringLiteral("Beta"));
            QCOMPARE(screen->countLabel->text(), QStringLiteral("0"));
            // The pointer is noted while the panel is open, to be compared with the menu's list
            // after the panel has closed.
            handed = screen->brandList;
            screen->reject();
        });
        touch(menu.deleteButton);
        QCOMPARE(root->dirs(Catalogue), (QStringList{"beta", "xyz"}));
        // Other progress dialogs may show as well, so the one of the deletion is found by its
        // label. Without a match indexOf gives -1, which the next check stops before it is used as
        // an index.
        const int deletion = static_cast<int>(spy.labels.indexOf("Cancella Modulo..."));
        QVERIFY(deletion >= 0);
        QCOMPARE(spy.maxima.at(deletion), 7);
        QVERIFY(handed);
        QCOMPARE(menu.brandList, handed);
        QStringList names;
        // The test walks the menu's list itself and sorts the names, so it does not depend on the
        // order of the nodes.
        for (_listBrand* node = menu.brandList; node; node = node->next)
            names << panelText(node->name);
        names.sort();
        QCOMPARE(names, (QStringList{"Beta", "Xyz"}));
    }

    void deleteLastBrand()
    {
        // The whole fixture catalogue is replaced by a single brand, so that deleting it leaves
        // nothing to show.
        QVERIFY(QDir(root->path(Catalogue)).removeRecursively());
        QVERIFY(writeBrand(*root, "solo", "Solo"));
        fixture->readBrands();
        DeletePanel screen(nullptr, fixture->brands);
        deleteWith(screen.deleteBrandButton, QMessageBox::Ok);
        // The panel has read the list again after the deletion, so the fixture takes over the new
        // pointer in place of the one it passed in. Here it is null, as no brand is left.
        fixture->brands = screen.brandList;
        QVERIFY(!screen.brandList);
        QCOMPARE(screen.brandCombo->count(), 0);
        QCOMPARE(screen.modelListWidget->count(), 0);
        QCOMPARE(screen.countLabel->text(), QStringLiteral("0"));
        QVERIFY(!screen.deleteBrandButton->isEnabled());
        QVERIFY(!screen.deleteModelButton->isEnabled());
        QVERIFY(root->dirs(Catalogue).isEmpty());
    }

    // Links are never followed: a brand directory that is a link is listed
    // by itself, without a name or models, and "Cancella Marca" removes the
    // link; inside a brand, a link is no model and goes as a link. Its target
    // stays as it was.
    void deletionThroughLinks_data()
    {
        QTest::addColumn<bool>("brandLinked");
        QTest::newRow("brand directory linked") << true;
        QTest::newRow("link inside a brand") << false;
    }
    void deletionThroughLinks()
    {
        QFETCH(bool, brandLinked);
        const QString outside = "/meridodata/datacompany";
        // The target looks like a full brand with a name and a model. If a link were followed,
        // "Outside" or "Record" would turn up in the panel.
        QVERIFY(root->writeFile(outside + "/iname", "Outside\n"));
        QVERIFY(root->writeFile(outside + "/record", modelText("Record", 100, 20, 5, 25, 5.5f, 1, -0.35f)));
        if (brandLinked)
            QVERIFY(QFile::link(root->path(outside), root->path(Catalogue + "/outside")));
        else
            QVERIFY(QFile::link(root->path(outside + "/record"), root->path(Catalogue + "/beta/record")));
        fixture->readBrands();
        DeletePanel screen(nullptr, fixture->brands);
        const QStringList named = {"Alfa Solar", "Beta", "Xyz"};
        // The linked directory appears as a brand without a name, and its empty text sorts first.
        QCOMPARE(comboTexts(screen.brandCombo), brandLinked ? QStringList{""} + named : named);
        screen.brandCombo->setCurrentText(brandLinked ? "" : "Beta");
        QCOMPARE(listTexts(screen.modelListWidget), QStringList());
        QCOMPARE(screen.countLabel->text(), QStringLiteral("0"));
        deleteWith(screen.deleteBrandButton, QMessageBox::Ok);
        fixture->brands = screen.brandList;
        // Both files of the target must outlive the deletion, whether the link pointed to the
        // directory or to one file in it.
        QCOMPARE(root->files(outside), (QStringList{"iname", "record"}));
        QCOMPARE(testkit::dirEntries(root->path(Catalogue)),
                 brandLinked ? QStringList({"alfa", "beta", "xyz"}) : QStringList({"alfa", "xyz"}));
        QCOMPARE(comboTexts(screen.brandCombo),
                 brandLinked ? QStringList({"Alfa Solar", "Beta", "Xyz"}) : QStringList({"Alfa Solar", "Xyz"}));
    }

    // A brand whose name cannot be read is listed without a name and can
    // be deleted all the same; the brands with names stay.
    void brandWithoutName()
    {
        QVERIFY(QDir().mkpath(root->path(Catalogue + "/noname")));
        QVERIFY(writeModel(*root, "noname", "m", "name = M\n"));
        fixture->readBrands();
        DeletePanel screen(nullptr, fixture->brands);
        // The brand without a name sorts first and is therefore the one shown when the screen
        // opens.
        QCOMPARE(screen.brandCombo->currentText(), QString());
        QVERIFY(screen.deleteBrandButton->isEnabled());
        QCOMPARE(listTexts(screen.modelListWidget), QStringList{"M"});
        QCOMPARE(screen.countLabel->text(), QStringLiteral("1"));
        deleteWith(screen.deleteBrandButton, QMessageBox::Ok);
        fixture->brands = screen.brandList;
        QCOMPARE(root->dirs(Catalogue), (QStringList{"alfa", "beta", "xyz"}));
        QCOMPARE(comboTexts(screen.brandCombo), (QStringList{"Alfa Solar", "Beta", "Xyz"}));
    }

    // The progress stands at each entry's index once the entry is gone, and
    // at their number once the brand is.
    void deletionProgress()
    {
        // While a brand is being deleted its directory carries this hidden name, so the entries
        // left are counted here and not under alfa.
        const QString hidden = root->path(Catalogue + "/.alfa.tmp");
        QStringList seen;  // "value:entries left", -1 once the brand is gone
        ProgressSpy spy;
        auto watch = [&](QProgressDialog* dialog) {
            // Other progress dialogs pass through the same hook and are left out by their label.
            if (dialog->labelText() != "Cancella Modulo...")
                return;
            // QProgressDialog has no signal for a changed value, so the connection goes to the bar
            // inside it. With the dialog as context the connection ends together with the dialog.
            QObject::connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, dialog, [&](int value) {
                const int left = QFileInfo::exists(hidden) ? int(testkit::dirEntries(hidden).size()) : -1;
                seen << QString("%1:%2").arg(value).arg(left);
            });
        };
        spy.onShow = watch;
        DeletePanel screen(nullptr, fixture->brands);
        screen.brandCombo->setCurrentText("Alfa Solar");
        QCOMPARE(files("alfa"), (QStringList{"a200", "b100", "iname"}));
        deleteWith(screen.deleteBrandButton, QMessageBox::Ok);
        fixture->brands = screen.brandList;
        // The brand has three entries. With the second gone, index 1, one is left (1:1); with the
        // third gone, index 2, none is (2:0). Then the value reaches 3, their number, and the
        // directory itself is gone (3:-1). Nothing is recorded for index 0.
        QCOMPARE(seen, (QStringList{"1:1", "2:0", "3:-1"}));
    }

    // A brand that cannot be removed whole (no right to) comes back under
    // its own name and is listed, and a box says it was not deleted.
    void unremovableBrandStaysListed_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("it") << int(LANG_IT) << "Impossibile cancellare la marca.";
        QTest::newRow("en") << int(LANG_EN) << "The brand could not be deleted.";
        QTest::newRow("fr") << int(LANG_FR) << "Impossible de supprimer la marque.";
        QTest::newRow("de") << int(LANG_DE) << "Die Marke konnte nicht gelöscht werden.";
        QTest::newRow("es") << int(LANG_ES) << "No se pudo borrar la marca.";
    }
    void unremovableBrandStaysListed()
    {
        QFETCH(int, language);
        QFETCH(QString, message);
        QTranslator translator;
        QVERIFY(loadTranslation(&translator, getFileTraslator(language)));
        // Installed before the screen is built, so that its button texts and the messages come out
        // in the chosen language.
        qApp->installTranslator(&translator);
        {
            // The inner block destroys the screen before the translator is removed, so the screen
            // does not live through the change of language.
            DeletePanel screen(nullptr, fixture->brands);
            screen.resize(480, 272);
            screen.brandCombo->setCurrentText("Alfa Solar");
            // Only b100 refuses to be removed, and only while this object lives. The deletion
            // therefore starts, takes a200 away and then fails halfway.
            testkit::RefusedRemoval refused("b100");
            EveryBox boxes;
            boxes.onBox = [&](QMessageBox* box) {
                // The hook runs for both boxes. With fewer than two texts collected the box is the
                // confirmation, and only the second, the failure message, is photographed.
                if (boxes.texts().size() < 2)
                    return;
                testkit::saveScreenshot(box, QStringLiteral("brand-not-deleted-box-%1").arg(language));
                testkit::saveScreenshot(&screen, QStringLiteral("brand-not-deleted-%1").arg(language));
            };
            touch(screen.deleteBrandButton);
            fixture->brands = screen.brandList;
            QCOMPARE(boxes.texts().size(), 2);
            QCOMPARE(boxes.texts().at(1), message);
            // The title is compared with the button's own text, so the check holds in each
            // language without a column of titles.
            QCOMPARE(boxes.boxes.at(1).title, screen.deleteBrandButton->text());
            QCOMPARE(root->dirs(Catalogue), (QStringList{"alfa", "beta", "xyz"}));
            // The file a200 is already gone, but iname is still there, which is why the brand can
            // be listed under its name.
            QCOMPARE(files("alfa"), (QStringList{"b100", "iname"}));
            QCOMPARE(comboTexts(screen.brandCombo), (QStringList{"Alfa Solar", "Beta", "Xyz"}));
        }
        // The other tests expect the Italian texts, so the translation must not stay installed.
        qApp->removeTranslator(&translator);
    }

    void deleteKeys()
    {
        DeletePanel screen(nullptr, fixture->brands);
        QApplication::setActiveWindow(&screen);
        screen.exitButton->setFocus();
        // Up leads from Exit to the list, then to the brand combo and round to Exit again; Down
        // from Exit returns to the combo.
        QVERIFY(pressKey(Qt::Key_Up, &screen));
        QVERIFY(screen.modelListWidget->hasFocus());
        // Return acts on the current row, so a row is made current first. It then counts as
        // pressed, and the model can be deleted.
        screen.modelListWidget->setCurrentRow(0);
        QVERIFY(pressKey(Qt::Key_Return, &screen));
        QVERIFY(screen.deleteModelButton->isEnabled());
        QVERIFY(pressKey(Qt::Key_Up, &screen));
        QVERIFY(screen.brandCombo->hasFocus());
        QVERIFY(pressKey(Qt::Key_Up, &screen));
        QVERIFY(screen.exitButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Down, &screen));
        QVERIFY(screen.brandCombo->hasFocus());
        // Return on the brand combo shows the brand anew, which drops the selected model and turns
        // its button off.
        QVERIFY(pressKey(Qt::Key_Return, &screen));
        QVERIFY(!screen.deleteModelButton->isEnabled());
        screen.deleteBrandButton->setFocus();
        // The answer is No, so the key only has to open the confirmation and the three brand
        // directories stay.
        auto box = answerNextBox(QMessageBox::No);
        QVERIFY(pressKey(Qt::Key_Return, &screen));
        QVERIFY(box->shown);
        QCOMPARE(root->dirs(Catalogue).size(), 3);
        // The confirmation box may have taken the activation, so the screen is made active again
        // before Exit gets the focus.
        QApplication::setActiveWindow(&screen);
        screen.exitButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, &screen));
        QVERIFY(!screen.isVisible());
    }
};

// The test class carries Q_OBJECT and is defined in a .cpp file, so the code that moc generates
// for it has to be included below, after the class.
MERIDO_SCREEN_TEST_MAIN(TestCatalogueEdit)
#include "tst_catalogueedit.moc"
