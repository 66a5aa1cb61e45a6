// The model form of the catalogue: the new-model screen and the editor of a
// given model, on a catalogue fixture.
#include "catalogue/editselpanel.h"
#include "catalogue/newpanel.h"
#include "embkeyboard/embkeyboard.h"
#include "screenkit/infobar.h"
#include "tests/kit/cataloguekit.h"
#include "tests/kit/screentest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace screentest;
using namespace cataloguekit;

namespace {

// The ten values a new model needs besides its name and the preset Beta.
struct Typed {
    // Index into ModelForm::fieldEdits, so an entry of the table reaches its line edit without a
    // lookup by name.
    int field;
    const char* text;
};
// Beta is left out because the new panel opens with -0.3500 in it. The values lie within the
// bounds that fieldRanges checks, and several tests rely on them to make a named model savable.
const Typed TenValues[] = {{ModelForm::Pmax, "250"},   {ModelForm::Noct, "45"},     {ModelForm::Vmpp, "30.5"},
                           {ModelForm::Impp, "8.2"},   {ModelForm::Voc, "37.6"},    {ModelForm::Isc, "8.8"},
                           {ModelForm::Alpha, "0.05"}, {ModelForm::Gamma, "-0.45"}, {ModelForm::TollMinus, "0"},
                           {ModelForm::TollPlus, "3"}};

// The exact file for the name XY 250 plus TenValues, so a change in that table has to be carried
// over here. The typed Alpha 0.05 comes out as kisc, the preset Beta as kvoc and Gamma as kpmax,
// these three with four decimals and the other measures with two; type = 0 is the untouched
// chooser.
const QByteArray NewModelBytes = "version = " MERIDO_VERSION "\nname = XY 250\npmax = 250.00\nnoct = 45.00\nimpp = 8.20\n"
                                 "vmpp = 30.50\nisc = 8.80\nvoc = 37.60\ntype = 0\nkisc = 0.0500\nkvoc = -0.3500\n"
                                 "kpmax = -0.4500\ntollp = 3.00\ntollm = 0.00\n";

// Types the table in through the keyboards, one field after the other, and leaves the name, Beta
// and the technology as they are. The results of enter are dropped, so a refused value shows only
// in the caller's later checks, such as Salva staying off.
void fillValues(ModelForm* form)
{
    for (const Typed& value : TenValues)
        enter(form->fieldEdits[value.field], QString::fromLatin1(value.text));
}

// Touches Salva and answers the box that follows. The returned record holds the box's texts, which
// is how the tests tell a new file, an update and a failure apart.
std::shared_ptr<BoxSeen> save(ModelForm* form) { return touchAnswered(form->saveButton); }

}  // namespace

// Drives both forms by touches and keys, then compares the screen with the files in the catalogue.
// Several tests compare a brand's whole directory listing, so they need an untouched catalogue at
// the start; both rows of updateListedFile, for example, expect no file left over from the other.
class TestModelForm : public CatalogueTest {
    Q_OBJECT

    std::unique_ptr<NewPanel> newPanel(const QString& brand)
    {
        // The panel gets the fixture's own list, not a copy, so the list has to stay open as long
        // as the panel is used.
        auto panel = std::make_unique<NewPanel>(nullptr, fixture->brands);
        panel->brandCombo->setCurrentText(brand);
        return panel;
    }

private slots:

    void newPanelStart()
    {
        // The panel shows itself when constructed: no test here calls show().
        NewPanel panel(nullptr, fixture->brands);
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.objectName(), QStringLiteral("NewPanel"));
        QCOMPARE(panel.infoBar->titleLabel->text(), QStringLiteral("Nuovo Modulo"));
        QCOMPARE(comboTexts(panel.brandCombo), (QStringList{"Alfa Solar", "Beta", "Xyz"}));
        // Beta is the one number preset on a new model, shown with four decimals; the editor shows
        // three.
        QCOMPARE(panel.fieldEdits[ModelForm::Beta]->text(), QStringLiteral("-0.3500"));
        QCOMPARE(panel.fieldEdits[ModelForm::Pmax]->text(), QString());
        QCOMPARE(panel.typeCombo->currentText(), QStringLiteral("Sconosciuto"));
        QVERIFY(!panel.saveButton->isEnabled());
        QVERIFY(panel.exitButton->isDefault());
        QCOMPARE(buttonTexts(&panel), (QStringList{"Salva", "Exit"}));
        // The new form has no Reset. focusChains uses this null pointer to tell the two forms
        // apart.
        QVERIFY(!panel.resetButton);
        testkit::saveScreenshot(&panel, "catalogo-nuovo-modulo");
    }

    // A new model's file, the same file updated by the second save, and a
    // name that differs only in case making a second file.
    void newModelSaved()
    {
        auto panel = newPanel("Beta");
        Entry name = enter(panel->modelEdit, "XY 250");
        // The title is the one the keyboard carried while the name was typed, not a title of the
        // panel.
        QCOMPARE(name.title, QStringLiteral("Modifica Modello Modulo"));
        fillValues(panel.get());
        QVERIFY(panel->saveButton->isEnabled());
        auto box = save(panel.get());
        QCOMPARE(box->text, QStringLiteral("Nuovo Modulo"));
        QCOMPARE(box->informativeText, QStringLiteral("Eseguito con successo."));
        // The file name comes from the model name: XY 250 gives xy, lower case and without the
        // part after the space. iname was in the brand's directory before.
        QCOMPARE(files("beta"), (QStringList{"iname", "xy"}));
        QCOMPARE(read("beta/xy"), NewModelBytes);

        // The name is still XY 250, so the second save finds the model just stored and rewrites
        // its file instead of adding one.
        enter(panel->fieldEdits[ModelForm::Pmax], "260");
        box = save(panel.get());
        QCOMPARE(box->text, QStringLiteral("Aggiornamento Modulo"));
        QCOMPARE(box->informativeText, QStringLiteral("Eseguito con successo."));
        QCOMPARE(files("beta"), (QStringList{"iname", "xy"}));
        QVERIFY(read("beta/xy").contains("\npmax = 260.00\n"));
        // Salva stays on after a save here, while the editor switches it off.
        QVERIFY(panel->saveButton->isEnabled());

        // Names are matched with regard to case, so xy 250 counts as a new model. Its short file
        // name xy is already taken by XY 250, and the file becomes xy_250.
        enter(panel->modelEdit, "xy 250");
        box = save(panel.get());
        QCOMPARE(box->text, QStringLiteral("Nuovo Modulo"));
        QCOMPARE(files("beta"), (QStringList{"iname", "xy", "xy_250"}));
        QVERIFY(read("beta/xy_250").contains("\nname = xy 250\n"));
        // Storing models leaves the panel on the same brand list it was given.
        QCOMPARE(panel->brandList, fixture->brands);
        testkit::saveScreenshot(panel.get(), "catalogo-nuovo-modulo-pieno");
    }

    // The keypad and the letters as the form's keyboard shows them.
    void keyboardsSeen()
    {
        auto panel = newPanel("Beta");
        for (bool numeric : {false, true}) {
            bool seen = false;
            // The watch has to be in place before the touch, since the modal keyboard holds up
            // touch until it is closed, and it has to live until touch returns.
            auto watch = whenModal<EmbKeyboard>([&](EmbKeyboard* keyboard) {
                seen = true;
                // The key 1 tells the layouts apart: the keypad for NOCT has it, the letters for
                // the model name do not.
                QCOMPARE(keyOf(keyboard, "1") != nullptr, numeric);
                testkit::saveScreenshot(keyboard, numeric ? "catalogo-tastierino" : "catalogo-tastiera");
                touchKey(keyboard, QString::fromLatin1(EmbKeyboard::EscName));
            });
            touch(numeric ? panel->fieldEdits[ModelForm::Noct] : panel->modelEdit);
            // Without this check a keyboard that never opened would pass, as the checks inside the
            // watch would not have run.
            QVERIFY(seen);
        }
    }

    // Each field's bounds, refusals with the field's own box, and numbers
    // that are no finite value.
    void fieldRanges_data()
    {
        // Here editor picks the form, because some bounds and decimals differ between the two.
        // errorTitle and prefix are filled in for accepted rows too, but are compared only when a
        // box appears.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("shown");  // empty: refused
        QTest::addColumn<QString>("errorTitle");
        QTest::addColumn<QString>("prefix");
        const QString pmax = "Pmax", alpha = "Coefficiente di Temperatura Isc [%/°C]";
        // Both ends of the Pmax range are accepted: 1 and 1000 pass, 0.9 and 1000.1 are refused.
        QTest::newRow("Pmax 1") << int(ModelForm::Pmax) << "1" << false << "1.0" << pmax << "Pmax : ";
        QTest::newRow("Pmax 1000") << int(ModelForm::Pmax) << "1000" << false << "1000.0" << pmax << "Pmax : ";
        QTest::newRow("Pmax 0.9") << int(ModelForm::Pmax) << "0.9" << false << "" << pmax << "Pmax : ";
        QTest::newRow("Pmax 1000.1") << int(ModelForm::Pmax) << "1000.1" << false << "" << pmax << "Pmax : ";
        // Exponent notation is read as a number, so 1e2 becomes 100.0.
        QTest::newRow("Pmax 1e2") << int(ModelForm::Pmax) << "1e2" << false << "100.0" << pmax << "Pmax : ";
        // The field rounds for display to 250.0; fieldRanges checks separately that the stored
        // value is still 250.04.
        QTest::newRow("Pmax 250.04") << int(ModelForm::Pmax) << "250.04" << false << "250.0" << pmax << "Pmax : ";
        QTest::newRow("Pmax nan") << int(ModelForm::Pmax) << "nan" << false << "" << pmax << "Pmax : ";
        QTest::newRow("Pmax inf") << int(ModelForm::Pmax) << "inf" << true << "" << pmax << "Pmax : ";
        // 1e39 is a valid double but lies above the largest float, about 3.4e38, and so has no
        // finite value in a float.
        QTest::newRow("Pmax overflow") << int(ModelForm::Pmax) << "1e39" << false << "" << pmax << "Pmax : ";
        QTest::newRow("Pmax two numbers") << int(ModelForm::Pmax) << "1 2" << false << "" << pmax << "Pmax : ";
        QTest::newRow("NOCT 0") << int(ModelForm::Noct) << "0" << false << "0.0" << "NOCT [°C]" << "NOCT : ";
        QTest::newRow("NOCT -1") << int(ModelForm::Noct) << "-1" << false << "" << "NOCT [°C]" << "NOCT : ";
        QTest::newRow("Impp 0.1") << int(ModelForm::Impp) << "0.1" << false << "0.10" << "Impp" << "Impp : ";
        QTest::newRow("Impp 0.09") << int(ModelForm::Impp) << "0.09" << false << "" << "Impp" << "Impp : ";
        QTest::newRow("Isc 20") << int(ModelForm::Isc) << "20" << false << "20.00" << "Isc" << "Isc : ";
        QTest::newRow("Isc 20.01") << int(ModelForm::Isc) << "20.01" << false << "" << "Isc" << "Isc : ";
        // The lower end of Alpha is itself refused. 0.00011 lies just above it and is accepted,
        // although three decimals show it as 0.000.
        QTest::newRow("Alpha 0.0001") << int(ModelForm::Alpha) << "0.0001" << false << "" << alpha << "Alpha : ";
        QTest::newRow("Alpha 0.00011") << int(ModelForm::Alpha) << "0.00011" << false << "0.000" << alpha << "Alpha : ";
        QTest::newRow("Alpha 1.0001") << int(ModelForm::Alpha) << "1.0001" << false << "" << alpha << "Alpha : ";
        // Voc is bounded differently in the two forms: the new panel takes 0 and 2000, while the
        // editor refuses 0.5 and 300.5 and takes 300.
        QTest::newRow("Voc 0 new") << int(ModelForm::Voc) << "0" << false << "0.00" << "Voc" << "Voc : ";
        QTest::newRow("Voc 2000 new") << int(ModelForm::Voc) << "2000" << false << "2000.00" << "Voc" << "Voc : ";
        QTest::newRow("Voc -0.5 new") << int(ModelForm::Voc) << "-0.5" << false << "" << "Voc" << "Voc : ";
        QTest::newRow("Voc 0.5 editor") << int(ModelForm::Voc) << "0.5" << true << "" << "Voc" << "Voc : ";
        QTest::newRow("Voc 300.5 editor") << int(ModelForm::Voc) << "300.5" << true << "" << "Voc" << "Voc : ";
        QTest::newRow("Voc 300 editor") << int(ModelForm::Voc) << "300" << true << "300.00" << "Voc" << "Voc : ";
        QTest::newRow("Beta -1 new") << int(ModelForm::Beta) << "-1" << false << "-1.0000"
                                     << "Coefficiente di Temperatura Voc [%/°C]" << "Beta : ";
        // The same field has three decimals in the editor and four in the new panel, compare the
        // row above.
        QTest::newRow("Beta 1 editor") << int(ModelForm::Beta) << "1" << true << "1.000"
                                       << "Coefficiente di Temperatura Voc [%/°C]" << "Beta : ";
        QTest::newRow("Beta -1.01") << int(ModelForm::Beta) << "-1.01" << false << ""
                                    << "Coefficiente di Temperatura Voc [%/°C]" << "Beta : ";
        // The minimum tolerance may be negative, down to and including -50, whereas the maximum
        // tolerance refuses -1.
        QTest::newRow("Toll- -50") << int(ModelForm::TollMinus) << "-50" << false << "-50.00"
                                   << "Tolleranza Minima [%]" << "Toll- : ";
        QTest::newRow("Toll- -50.5") << int(ModelForm::TollMinus) << "-50.5" << false << ""
                                     << "Tolleranza Minima [%]" << "Toll- : ";
        QTest::newRow("Toll+ -1") << int(ModelForm::TollPlus) << "-1" << false << "" << "Tolleranza Massima [%]"
                                  << "Toll+ : ";
        QTest::newRow("Toll+ 50.5") << int(ModelForm::TollPlus) << "50.5" << true << ""
                                    << "Tolleranza Massima [%]" << "Toll+ : ";
    }
    void fieldRanges()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(bool, editor);
        QFETCH(QString, shown);
        QFETCH(QString, errorTitle);
        QFETCH(QString, prefix);
        // Held through the base class so that the checks below serve both forms; the editor opens
        // on the stored model m1, the new panel on its presets.
        std::unique_ptr<ModelForm> form;
        if (editor)
            form = std::make_unique<EditSelectedPanel>(nullptr, "xyz", "m1");
        else
            form = newPanel("Beta");
        QLineEdit* edit = form->fieldEdits[field];
        // Taken before typing, because a refused entry must leave the text that was there: empty
        // for Pmax on a new panel, the loaded value in the editor.
        const QString before = edit->text();
        Entry entry = enter(edit, typed);
        // An empty shown column stands for a refusal, so the box must appear exactly in those
        // rows.
        QCOMPARE(entry.boxShown, shown.isEmpty());
        QCOMPARE(edit->text(), shown.isEmpty() ? before : shown);
        if (entry.boxShown) {
            QCOMPARE(entry.boxTitle, errorTitle);
            // The box quotes the input as it was typed, not a rounded or converted number: 1000.1
            // gives "Pmax : 1000.1".
            QCOMPARE(entry.boxInformative, prefix + typed);
        }
        // Applies to the row Pmax 250.04 alone. It proves that the model keeps the typed value and
        // not the 250.0 on the screen, so a save loses no more than the file's own rounding.
        if (auto* panel = qobject_cast<NewPanel*>(form.get()); panel && field == ModelForm::Pmax && typed == "250.04")
            QCOMPARE(panel->panel.feature.pmax, 250.04f);
        // The loaded model supplies the other values, so one accepted entry is enough to switch
        // Salva on and a refused one leaves it off. A new panel would still lack its name and the
        // other numbers.
        if (editor)
            QCOMPARE(form->saveButton->isEnabled(), !shown.isEmpty());
    }

    // A refused value takes its field's entry back, so Salva goes off
    // although the field still shows the earlier value.
    void refusalDisablesSave()
    {
        auto panel = newPanel("Beta");
        enter(panel->modelEdit, "M");
        fillValues(panel.get());
        QVERIFY(panel->saveButton->isEnabled());
        // Isc held 8.8 from fillValues, so the refusal has an accepted entry to take back.
        enter(panel->fieldEdits[ModelForm::Isc], "nan");
        QCOMPARE(panel->fieldEdits[ModelForm::Isc]->text(), QStringLiteral("8.80"));
        QVERIFY(!panel->saveButton->isEnabled());
        // Typing the same number again counts as a fresh entry, even though the field's text does
        // not change.
        enter(panel->fieldEdits[ModelForm::Isc], "8.8");
        QVERIFY(panel->saveButton->isEnabled());
    }

    void modelNames_data()
    {
        // An empty refusal means the name is accepted. The limit lies between 255 and 256
        // characters.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty") << 0 << "Modello vuoto.";
        QTest::newRow("256") << 256 << "Troppo lungo.";
        QTest::newRow("255") << 255 << "";
    }
    void modelNames()
    {
        QFETCH(int, length);
        QFETCH(QString, refusal);
        auto panel = newPanel("Beta");
        // A valid name comes first, so that a refused one has something to fall back to and Salva
        // is known to be on beforehand.
        enter(panel->modelEdit, "First");
        fillValues(panel.get());
        QVERIFY(panel->saveButton->isEnabled());
        // For 255 this is N and 254 times x. qMax keeps the count from going negative at length 0,
        // where the built name is not used and an empty string is entered instead.
        const QString name = QStringLiteral("N") + QString(qMax(0, length - 1), QLatin1Char('x'));
        Entry entry = enterAtOnce(panel->modelEdit, length ? name : QString());
        QCOMPARE(entry.start, QStringLiteral("First"));
        QCOMPARE(entry.boxShown, !refusal.isEmpty());
        // As with the numbers, a refused name switches Salva off although the field shows First
        // again.
        QCOMPARE(panel->saveButton->isEnabled(), refusal.isEmpty());
        QCOMPARE(panel->modelEdit->text(), refusal.isEmpty() ? name : QStringLiteral("First"));
        if (entry.boxShown) {
            QCOMPARE(entry.boxTitle, QStringLiteral("Modello Modulo"));
            QCOMPARE(entry.boxInformative, refusal);
            return;
        }
        QCOMPARE(save(panel.get())->informativeText, QStringLiteral("Eseguito con successo."));
        // Reads the brand back from disk to prove that the 255 characters survive the file uncut
        // and that exactly one model was stored. The list belongs to the test, which closes it
        // below.
        _listModel* models = readListModelPanel("beta");
        QVERIFY(models && !models->next);
        QCOMPARE(panelText(models->name), name);
        closeListModelBrand(models);
    }

    void technologyPresets_data()
    {
        // Both Beta columns hold the same number in the two forms' formats, four decimals and
        // three. Unknown shares its preset with mono, -0.35, so the type code is what tells these
        // two rows apart.
        QTest::addColumn<QString>("technology");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("newBeta");
        QTest::addColumn<QString>("editorBeta");
        QTest::newRow("poly") << "Policristallino" << 2 << "-0.4000" << "-0.400";
        QTest::newRow("thin film") << "Film Sottile" << 3 << "-0.3000" << "-0.300";
        QTest::newRow("amorphous") << "Amorfo" << 4 << "-0.3000" << "-0.300";
        QTest::newRow("micromorph") << "MicroMorfo" << 5 << "-0.3000" << "-0.300";
        QTest::newRow("mono") << "Monocristallino" << 1 << "-0.3500" << "-0.350";
        QTest::newRow("unknown") << "Sconosciuto" << 0 << "-0.3500" << "-0.350";
    }
    void technologyPresets()
    {
        QFETCH(QString, technology);
        QFETCH(int, code);
        QFETCH(QString, newBeta);
        QFETCH(QString, editorBeta);
        auto panel = newPanel("Beta");
        EditSelectedPanel editor(nullptr, "alfa", "b100");
        // The casts give both pointers one type, which the braced list needs in order to be
        // deduced.
        for (ModelForm* form : {static_cast<ModelForm*>(panel.get()), static_cast<ModelForm*>(&editor)}) {
            // No technology has -0.45 as its preset, so this shows that choosing one overwrites a
            // Beta typed by hand.
            enter(form->fieldEdits[ModelForm::Beta], "-0.45");
            // The chooser moves away first, so that every entry is a change.
            form->typeCombo->setCurrentIndex(code == 4 ? 5 : 4);
            form->typeCombo->setCurrentText(technology);
            QCOMPARE(form->panel.feature.type, code);
            // Comparing the pointer with the editor's address picks the format to expect.
            QCOMPARE(form->fieldEdits[ModelForm::Beta]->text(), form == &editor ? editorBeta : newBeta);
        }
    }

    void focusChains_data()
    {
        // Each row is one key press from one widget. Up is not the plain reverse of Down: Down on
        // the model leads to Pmax, but Up leads back to the model from Pmax and from NOCT alike.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Up on Exit") << "exit" << int(Qt::Key_Up) << "Toll+";
        QTest::newRow("Up on Toll+") << "Toll+" << int(Qt::Key_Up) << "Gamma";
        QTest::newRow("Down on Salva") << "save" << int(Qt::Key_Down) << "brand";
        QTest::newRow("Down on Exit") << "exit" << int(Qt::Key_Down) << "brand";
        QTest::newRow("Down on brand") << "brand" << int(Qt::Key_Down) << "model";
        QTest::newRow("Down on model") << "model" << int(Qt::Key_Down) << "Pmax";
        QTest::newRow("Down on Voc") << "Voc" << int(Qt::Key_Down) << "type";
        QTest::newRow("Down on type") << "type" << int(Qt::Key_Down) << "Beta";
        QTest::newRow("Up on brand") << "brand" << int(Qt::Key_Up) << "save";
        QTest::newRow("Up on NOCT") << "NOCT" << int(Qt::Key_Up) << "model";
        QTest::newRow("Up on Pmax") << "Pmax" << int(Qt::Key_Up) << "model";
        QTest::newRow("Down on Gamma") << "Gamma" << int(Qt::Key_Down) << "Toll+";
        // Equal from and to means that the key must leave the focus where it is.
        QTest::newRow("Reset in no chain") << "reset" << int(Qt::Key_Down) << "reset";
    }
    void focusChains()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        // One form at a time: the keys go to the screen on top.
        for (bool editing : {true, false}) {
            std::unique_ptr<ModelForm> made;
            if (editing)
                made = std::make_unique<EditSelectedPanel>(nullptr, "xyz", "m1");
            else
                made = std::make_unique<NewPanel>(nullptr, fixture->brands);
            ModelForm* form = made.get();
            // Rows that start on Reset or Salva run on the editor only, which is recognised by its
            // Reset button.
            if (!form->resetButton && (from == "reset" || from == "save"))
                continue;
            // A disabled button cannot take the focus, and Salva starts out disabled. The rows
            // that start or end on it need it enabled.
            form->saveButton->setEnabled(true);
            // The new panel chooses the brand in a combo box, the editor shows it in a line edit;
            // the rows call either one brand.
            QWidget* brand = form->brandCombo ? static_cast<QWidget*>(form->brandCombo) : form->brandEdit;
            // Turns a name from the data rows into this form's widget. A name missing from the map
            // gives a null pointer, which the code below would dereference, so a new row needs its
            // widget listed here.
            auto widget = [&](const QString& name) -> QWidget* {
                const QMap<QString, QWidget*> named = {
                    {"exit", form->exitButton}, {"save", form->saveButton},
                    {"reset", form->resetButton}, {"brand", brand},
                    {"model", form->modelEdit},  {"type", form->typeCombo},
                    {"Pmax", form->fieldEdits[ModelForm::Pmax]}, {"NOCT", form->fieldEdits[ModelForm::Noct]},
                    {"Voc", form->fieldEdits[ModelForm::Voc]},   {"Beta", form->fieldEdits[ModelForm::Beta]},
                    {"Gamma", form->fieldEdits[ModelForm::Gamma]}, {"Toll+", form->fieldEdits[ModelForm::TollPlus]}};
                return named.value(name);
            };
            form->activateWindow();
            // hasFocus is true only inside the active window, so the form has to be active before
            // the focus is set and checked.
            QApplication::setActiveWindow(form);
            widget(from)->setFocus();
            QVERIFY(widget(from)->hasFocus());
            QVERIFY(pressKey(static_cast<Qt::Key>(key), form));
            QVERIFY2(widget(to)->hasFocus(), qPrintable(QApplication::focusWidget()->metaObject()->className()));
            // Moving through the chain must not close the form.
            QVERIFY(form->isVisible());
        }
    }

    // Return on the model field opens its keyboard; elsewhere it does
    // nothing, and Escape closes the screen.
    void newPanelKeys()
    {
        auto panel = newPanel("Beta");
        QApplication::setActiveWindow(panel.get());
        panel->modelEdit->setFocus();
        // Arranged before the key press, because the keyboard is modal and has to be answered
        // while pressKey is still running.
        auto keyboard = answerNextKeyboard("Via tasto");
        QVERIFY(pressKey(Qt::Key_Return, panel.get()));
        QVERIFY(keyboard->shown);
        QCOMPARE(panel->modelEdit->text(), QStringLiteral("Via tasto"));
        // Exit is the default button, yet Return on it leaves the new panel open. The editor
        // differs: there Return on Exit closes the screen, see editorKeys.
        panel->exitButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, panel.get()));
        QVERIFY(panel->isVisible());
        QVERIFY(pressKey(Qt::Key_Escape, panel.get()));
        QVERIFY(!panel->isVisible());
    }

    // No brand to store the model under, or one whose name cannot be read:
    // nothing is written.
    void saveWithoutBrand_data()
    {
        QTest::addColumn<bool>("noList");
        QTest::newRow("no brand list") << true;
        QTest::newRow("brand without name") << false;
    }
    void saveWithoutBrand()
    {
        QFETCH(bool, noList);
        // A brand directory without an iname file, so the brand has no name to read. The list is
        // read again to take it in.
        QVERIFY(QDir().mkpath(root->path(Catalogue + "/noname")));
        fixture->readBrands();
        if (noList) {
            closeListBrandPanel(fixture->brands);
            // Cleared together with the close, so that newPanel passes a null list and not a
            // pointer to freed entries.
            fixture->brands = nullptr;
        }
        // Selects the nameless brand, which appears as an empty text. Without a list the chooser
        // has nothing to select and is empty as well.
        auto panel = newPanel("");
        QCOMPARE(panel->brandCombo->currentText(), QString());
        enter(panel->modelEdit, "M");
        fillValues(panel.get());
        // Taken just before the save, so that a directory created by the failed save would show up
        // in the comparison.
        const QStringList before = root->dirs(Catalogue);
        auto box = save(panel.get());
        QCOMPARE(box->informativeText, QStringLiteral("Errore nel salvataggio."));
        QCOMPARE(root->dirs(Catalogue), before);
        QCOMPARE(files("noname"), QStringList());
    }

    // A model copied from a stick under a name of its own is updated in
    // place; a model file that is a link is no model, is not written
    // through, and the model is saved anew under a name of its own.
    void updateListedFile_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("stick copy") << false;
        QTest::newRow("link out of the catalogue") << true;
    }
    void updateListedFile()
    {
        QFETCH(bool, linked);
        // The numbers differ from TenValues, so leftovers of the old content would show in the
        // byte comparison.
        const QByteArray content = modelText("Stick 1", 100, 20, 5, 25, 5.5f, 1, -0.35f);
        if (linked) {
            QVERIFY(root->writeFile("/meridodata/datacompany/outside", content));
            // The link sits in the brand's directory while its target lies outside the catalogue.
            // Writing through it would change a foreign file.
            QVERIFY(QFile::link(root->path("/meridodata/datacompany/outside"), root->path(Catalogue + "/beta/Stick 1.TXT")));
        } else {
            QVERIFY(writeModel(*root, "beta", "Stick 1.TXT", content));
        }
        auto panel = newPanel("Beta");
        // The match goes by the name inside the file, Stick 1, and not by the file name Stick
        // 1.TXT.
        enter(panel->modelEdit, "Stick 1");
        fillValues(panel.get());
        auto box = save(panel.get());
        QCOMPARE(box->text, linked ? QStringLiteral("Nuovo Modulo") : QStringLiteral("Aggiornamento Modulo"));
        QCOMPARE(box->informativeText, QStringLiteral("Eseguito con successo."));
        if (linked) {
            // The link stays as it was, and the new model gets the file stick, from the first word
            // of its name. The listing sorts capitals first.
            QCOMPARE(files("beta"), (QStringList{"Stick 1.TXT", "iname", "stick"}));
            QCOMPARE(root->readFile("/meridodata/datacompany/outside"), content);
            QVERIFY(QFileInfo(root->path(Catalogue + "/beta/Stick 1.TXT")).isSymLink());
        } else {
            QCOMPARE(files("beta"), (QStringList{"Stick 1.TXT", "iname"}));
            // The update rewrites the whole file from the form: the result equals that of a new
            // model except for the name. The copy is needed because replace changes the array it
            // is called on.
            QCOMPARE(read("beta/Stick 1.TXT"), QByteArray(NewModelBytes).replace("XY 250", "Stick 1"));
        }
    }

    void editorStart()
    {
        // The arguments are the names of directory and file. The brand and model shown below, Alfa
        // Solar and Alfa, are the names stored inside.
        EditSelectedPanel editor(nullptr, "alfa", "b100");
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(editor.objectName(), QStringLiteral("EditSelectedPanel"));
        QCOMPARE(editor.infoBar->titleLabel->text(), QStringLiteral("Modifica Modulo"));
        QCOMPARE(editor.brandEdit->text(), QStringLiteral("Alfa Solar"));
        QCOMPARE(editor.modelEdit->text(), QStringLiteral("Alfa"));
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("100.0"));
        QCOMPARE(editor.fieldEdits[ModelForm::Beta]->text(), QStringLiteral("-0.330"));
        QCOMPARE(editor.typeCombo->currentText(), QStringLiteral("Policristallino"));
        QCOMPARE(buttonTexts(&editor), (QStringList{"Salva", "Reset", "Exit"}));
        QVERIFY(!editor.saveButton->isEnabled());
        // The brand opens no keyboard.
        bool opened = false;
        // The reject closes a keyboard that should not have opened, so the test fails at the check
        // instead of hanging in a modal loop.
        auto watch = whenModal<EmbKeyboard>([&](EmbKeyboard* keyboard) {
            opened = true;
            keyboard->reject();
        });
        touch(editor.brandEdit);
        QVERIFY(!opened);
        // The watch must go before the next enter, which opens a keyboard on purpose; it would
        // otherwise still be waiting to reject one.
        watch.reset();
        auto start = enter(editor.fieldEdits[ModelForm::Gamma], "-0.4");
        // The keyboard opens with the text of the field as its starting value.
        QCOMPARE(start.start, QStringLiteral("-0.450"));
        testkit::saveScreenshot(&editor, "catalogo-modifica-modulo-dato");
    }

    // Renaming and saving keeps the file; Reset goes back to what was saved.
    void editorSaveAndReset()
    {
        EditSelectedPanel editor(nullptr, "alfa", "b100");
        enter(editor.fieldEdits[ModelForm::Pmax], "120");
        QVERIFY(editor.saveButton->isEnabled());
        touch(editor.resetButton);
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("100.0"));
        QVERIFY(!editor.saveButton->isEnabled());
        // Choosing a technology also changes Beta, so the following Reset has two fields to bring
        // back.
        editor.typeCombo->setCurrentIndex(4);
        QCOMPARE(editor.fieldEdits[ModelForm::Beta]->text(), QStringLiteral("-0.300"));
        touch(editor.resetButton);
        QCOMPARE(editor.typeCombo->currentText(), QStringLiteral("Policristallino"));
        // Reset must end on the stored -0.330. Had setting the technology back applied its preset
        // last, Beta would read -0.400.
        QCOMPARE(editor.fieldEdits[ModelForm::Beta]->text(), QStringLiteral("-0.330"));

        enter(editor.fieldEdits[ModelForm::Noct], "47");
        enter(editor.modelEdit, "Alfa Nuovo");
        auto box = save(&editor);
        QCOMPARE(box->text, QStringLiteral("Modifica Modulo"));
        QCOMPARE(box->informativeText, QStringLiteral("Eseguito con successo."));
        QVERIFY(!editor.saveButton->isEnabled());
        // The file keeps its name b100 although the model is now called Alfa Nuovo.
        QCOMPARE(files("alfa"), (QStringList{"a200", "b100", "iname"}));
        const QByteArray stored = read("alfa/b100");
        QVERIFY(stored.contains("\nname = Alfa Nuovo\npmax = 100.00\nnoct = 47.00\n"));
        QVERIFY(stored.contains("\ntype = 2\n"));
        // A refused value right after a save must not switch Salva on, since nothing has changed.
        enter(editor.fieldEdits[ModelForm::Noct], "-3");
        QVERIFY(!editor.saveButton->isEnabled());
        // Unlike the new panel, the editor accepts an empty name and stores it as such.
        enter(editor.modelEdit, QString());
        QVERIFY(editor.saveButton->isEnabled());
        save(&editor);
        QVERIFY(read("alfa/b100").contains("\nname = \n"));
    }

    // A failed save keeps the saved copy and Salva, so Reset still shows
    // what is on disk.
    void editorFailedSave()
    {
        const QByteArray before = read("alfa/b100");
        EditSelectedPanel editor(nullptr, "alfa", "b100");
        enter(editor.fieldEdits[ModelForm::Pmax], "120");
        // The brand's directory is replaced by a link to the directory above the catalogue, where
        // a b100 with the same content lies. The save has to fail and leave that file alone,
        // although the path can be followed.
        QVERIFY(QDir(root->path(Catalogue + "/alfa")).removeRecursively());
        QVERIFY(QFile::link(root->path("/meridodata/datacompany"), root->path(Catalogue + "/alfa")));
        QVERIFY(root->writeFile("/meridodata/datacompany/b100", before));
        auto box = save(&editor);
        QCOMPARE(box->informativeText, QStringLiteral("Errore nel salvataggio."));
        QVERIFY(editor.saveButton->isEnabled());
        QCOMPARE(root->readFile("/meridodata/datacompany/b100"), before);
        // The 120 was never stored, so Reset has to return to the 100.0 that was loaded.
        touch(editor.resetButton);
        QCOMPARE(editor.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("100.0"));
    }

    void editorKeys()
    {
        EditSelectedPanel editor(nullptr, "alfa", "b100");
        QApplication::setActiveWindow(&editor);
        editor.typeCombo->setFocus();
        // Return on the chooser applies the preset of Policristallino: the stored -0.330 becomes
        // -0.400.
        QVERIFY(pressKey(Qt::Key_Return, &editor));
        QCOMPARE(editor.fieldEdits[ModelForm::Beta]->text(), QStringLiteral("-0.400"));
        // Enabled by hand, so the key test does not depend on whether the preset has already done
        // so.
        editor.saveButton->setEnabled(true);
        editor.saveButton->setFocus();
        auto box = answerNextBox(QMessageBox::Ok);
        QVERIFY(pressKey(Qt::Key_Return, &editor));
        QVERIFY(box->shown);
        // The file has four decimals for the coefficient where the editor's field shows three.
        QVERIFY(read("alfa/b100").contains("\nkvoc = -0.4000\n"));
        QVERIFY(!editor.saveButton->isEnabled());
        // The message box was the active window in between, so the editor is made active again
        // before the focus moves.
        QApplication::setActiveWindow(&editor);
        editor.exitButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, &editor));
        QVERIFY(!editor.isVisible());
    }

    // A model that cannot be read leaves an empty form that cannot be saved.
    void editorOfMissingModel()
    {
        EditSelectedPanel nobrand(nullptr, "gone", "m");
        // The numbers of an unread model are zero, and the field shows them as 0.0.
        QCOMPARE(nobrand.fieldEdits[ModelForm::Pmax]->text(), QStringLiteral("0.0"));
        QCOMPARE(nobrand.brandEdit->text(), QString());
        Entry pmax = enter(nobrand.fieldEdits[ModelForm::Pmax], "10");
        // That 0.0 is not offered as a starting text: the keyboard opens empty, unlike for a
        // loaded model in editorStart.
        QCOMPARE(pmax.start, QString());
        QCOMPARE(save(&nobrand)->informativeText, QStringLiteral("Errore nel salvataggio."));
        // The failed save must not create the missing brand's directory either.
        QVERIFY(!QFile::exists(root->path(Catalogue + "/gone")));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output is included below;
// without it the test slots could not be found by Qt.
MERIDO_SCREEN_TEST_MAIN(TestModelForm)
#include "tst_modelform.moc"
