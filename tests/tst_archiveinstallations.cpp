// The plant archive's installations: the entry and edit forms, the chooser
// in its three modes, the list and the sheet, on a data-tree fixture.
#include "archive/archivekit.h"
#include "archive/archivemenus.h"
#include "archive/installationforms.h"
#include "archive/installationscreens.h"
#include "archive/listmeasures.h"
#include "archive/viewmeasures.h"
#include "embkeyboard/embkeyboard.h"
#include "screenkit/infobar.h"
#include "shell/translator.h"
#include "tests/kit/datatree.h"
#include "tests/kit/screentest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>
#include <cstring>
#include <memory>
#include <tuple>

using namespace screentest;

namespace {

// These paths are relative to the data tree: its files, readFile, writeFile and path helpers take
// them as they stand.
const QString InstallationDir = QStringLiteral("/meridodata/datainstallation");
const QString PanelDir = QStringLiteral("/meridodata/datameapanel");
const QString StringDir = QStringLiteral("/meridodata/datameastring");

// A measurement file of the kind; its name is returned.
QString saveMeasure(testkit::DataTree& tree, const char* date, const char* time, const char* comment,
                    _meaType kind = MEA_PANEL)
{
    const QString dir = kind == MEA_STRING ? StringDir : PanelDir;
    // saveMeasuresData hands back no name here, so the new file is found by comparing the
    // directory before and after the save.
    const QStringList before = tree.files(dir);
    _measure rec;
    // Zeroing gives every pointer and number not set below a definite null or zero before the
    // record is saved and freed. The strings are strdup copies, so the record handed to
    // freeMeasureData holds no literals.
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    rec.mdata = strdup(date);
    rec.mtime = strdup(time);
    rec.mcom = comment ? strdup(comment) : nullptr;
    rec.mnpan = 1;
    // A straight line from (0 A, 36 V) at k = 0 to (8 A, 0 V) at the last point. The float factor
    // comes first, so the division is not an integer one, which would give 0 for nearly the whole
    // ramp.
    for (int k = 0; k < RAMP_POINTS; ++k) {
        rec.curve.i[k] = 8.0f * k / (RAMP_POINTS - 1);
        rec.curve.v[k] = 36.0f * (RAMP_POINTS - 1 - k) / (RAMP_POINTS - 1);
    }
    // Short-circuit current and open-circuit voltage repeat the two ends of the ramp above.
    rec.misc = 8.0f;
    rec.mvoc = 36.0f;
    rec.mpmax = 200.0f;
    saveMeasuresData(&rec, kind, 1);
    freeMeasureData(&rec);
    for (const QString& name : tree.files(dir))
        if (!before.contains(name))
            return name;
    // An empty name means the save added no file.
    return {};
}

// Types text into edit through the on-screen keyboard.
bool enter(QLineEdit* edit, const QString& text)
{
    // The answer has to be armed before the touch, because the keyboard opens from inside it. The
    // result is true when the keyboard came up and took the whole text.
    auto keyboard = answerNextKeyboard(text);
    touch(edit);
    return keyboard->shown && keyboard->typed;
}

// Puts text into the on-screen keyboard's line as it is, then ENTER: for
// characters no key types.
bool enterAsIs(QLineEdit* edit, const QString& text)
{
    // The text goes straight into the line, past the keys, but ENTER is still touched as a key, so
    // the form receives the entry in the usual way. The lambda holds its own copy of text because
    // it runs later, when the keyboard is up.
    auto watch = whenModal<EmbKeyboard>([text](EmbKeyboard* keyboard) {
        keyboard->findChild<QLineEdit*>()->setText(text);
        touchKey(keyboard, "ENTER");
    });
    touch(edit);
    return *watch;
}

// Attaches the measurement of row text through the measurement list.
bool attach(QPushButton* addButton, const QString& row)
{
    // Stays false when no row matches exactly, so a wrong row text fails the caller's check even
    // though the list did open.
    bool chosen = false;
    auto watch = whenModal<ListMeasures>([&](ListMeasures* list) {
        const auto found = list->itemList->findItems(row, Qt::MatchExactly);
        if (!found.isEmpty()) {
            list->itemList->setCurrentItem(found.first());
            chosen = true;
        }
        // A list still open after the add button is rejected here; left open, it would keep the
        // click that opened it from returning.
        list->addButton->click();
        if (list->isVisible())
            list->reject();
    });
    addButton->click();
    // True says that the list opened and the row was found, not that the form took the
    // measurement: a duplicate refused by the form gives true as well.
    return *watch && chosen;
}

// The installation record of a file, freed with the holder.
struct Record {
    // May be null if the file could not be read. The forms and sheets get this bare pointer, so
    // the tests declare the holder before them and it is destroyed after them. Don't copy a
    // holder: both copies would free the same record.
    _installation* record;
    explicit Record(const char* file) : record(readInstallationFromFile(file)) {}
    ~Record() { freeInstallation(record); }
};

// Two installation files with the same label, told apart by their city.
void writeTwins(testkit::DataTree& tree)
{
    // The tilde stands for an empty value, so both files get the label "Twin (2 )" with no power
    // in it. A QVERIFY that fails here leaves this helper only; the test is marked as failed but
    // the calling slot goes on.
    QVERIFY(tree.writeFile(InstallationDir + "/twin_a", "id = Twin\ncity = Alba\nnstri = 2\nnpowe = ~\n"));
    QVERIFY(tree.writeFile(InstallationDir + "/twin_b", "id = Twin\ncity = Bra\nnstri = 2\nnpowe = ~\n"));
}

}  // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for the slot of the same name. Tests that open screens build a data tree of their own, so
// they share no files and can be run singly.
class TestArchiveInstallations : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other slots. The translator has nothing loaded, so the screens show
    // their source strings, and those are the Italian texts compared below.
    void initTestCase()
    {
        qTranslator = new QTranslator;
        qApp->installTranslator(qTranslator);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("nstri");
        QTest::addColumn<QString>("npowe");
        QTest::addColumn<QString>("label");
        // The bracket appears when at least one of the two values is given and the slash only when
        // both are. The space before the closing bracket is part of the label.
        QTest::newRow("id alone") << "" << "" << "A1";
        QTest::newRow("strings") << "3" << "" << "A1 (3 )";
        QTest::newRow("power") << "" << "4.50" << "A1 (4.50 )";
        QTest::newRow("both") << "3" << "4.50" << "A1 (3/4.50 )";
    }
    void labels()
    {
        QFETCH(QString, nstri);
        QFETCH(QString, npowe);
        QFETCH(QString, label);
        QCOMPARE(archive::installationLabel("A1", nstri, npowe), label);
        // With no comment the label keeps its trailing space; nothing trims it.
        QCOMPARE(archive::measureLabel("2011/04/03", "09:05", ""), QStringLiteral("2011/04/03 09:05 "));
    }

    // Follows one installation through its life: typed into the entry form, saved, opened in the
    // edit form, changed, saved again and reset. The three panel measurements are saved out of
    // date order, so that the order of the file and that of the edit form can be told apart.
    void entryWritesFile()
    {
        testkit::DataTree tree;
        const QString m1 = saveMeasure(tree, "2011/04/03", "09:05", "b");
        const QString m2 = saveMeasure(tree, "2011/04/03", "08:00", "a");
        const QString m3 = saveMeasure(tree, "2012/01/01", "10:00", "c");
        const QString s1 = saveMeasure(tree, "2011/05/05", "12:00", "s", MEA_STRING);
        InsertInstallation form(nullptr);
        QCOMPARE(form.objectName(), QStringLiteral("InsertInstallation"));
        QCOMPARE(form.infoBar->titleLabel->text(), QStringLiteral("Inserimento Installazione"));
        // Saving needs an id: the button is off on an empty form and comes on with the id alone.
        QVERIFY(!form.saveButton->isEnabled());
        QVERIFY(enter(form.idEdit, "Tetto Nord"));
        QVERIFY(form.saveButton->isEnabled());
        QVERIFY(enter(form.cityEdit, "Torino"));
        QVERIFY(enter(form.zipEdit, "10100"));
        QVERIFY(enter(form.provEdit, "TO"));
        QVERIFY(enter(form.nstriEdit, "007"));
        // The entry is read as a number and written back in plain form, so leading zeros go. The
        // power below is likewise rewritten with two decimals.
        QCOMPARE(form.nstriEdit->text(), QStringLiteral("7"));
        QVERIFY(enter(form.npoweEdit, "3"));
        QCOMPARE(form.npoweEdit->text(), QStringLiteral("3.00"));
        // Attached newest first, which is neither the order of saving nor the ascending order the
        // edit form uses. The list separates time and comment with a tab, the combo box with a
        // space.
        for (const char* row : {"2012/01/01 10:00\tc", "2011/04/03 09:05\tb", "2011/04/03 08:00\ta"})
            QVERIFY(attach(form.addPanelButton, row));
        QVERIFY(attach(form.addStringButton, "2011/05/05 12:00\ts"));
        QCOMPARE(comboTexts(form.panelCombo),
                 QStringList({"2012/01/01 10:00 c", "2011/04/03 09:05 b", "2011/04/03 08:00 a"}));
        {
            // Collects the message boxes raised within this block, in order. Both measurements are
            // attached already, so each attempt ends in a box and the combo box keeps its three
            // entries.
            EveryBox boxes;
            QVERIFY(attach(form.addPanelButton, "2011/04/03 09:05\tb"));
            QVERIFY(attach(form.addStringButton, "2011/05/05 12:00\ts"));
            QCOMPARE(boxes.boxes.size(), 2);
            QCOMPARE(boxes.boxes[0].title, QStringLiteral("Misura inserita"));
            QCOMPARE(boxes.boxes[0].text, QStringLiteral("2011/04/03 09:05 b"));
            QCOMPARE(boxes.boxes[0].informativeText, QStringLiteral("Già presente."));
            QCOMPARE(boxes.boxes[1].title, QStringLiteral("Misura inserita"));
            // The text for strings begins with a space, unlike the one for panels, and is compared
            // exactly.
            QCOMPARE(boxes.boxes[1].informativeText, QStringLiteral(" già presente."));
        }
        QCOMPARE(form.panelCombo->count(), 3);
        // The size may settle only after some events have run, so the comparison is retried until
        // it holds or times out.
        QTRY_COMPARE(form.size(), QSize(480, 272));
        testkit::saveScreenshot(&form, "insertinstallation");
        {
            EveryBox boxes;
            form.saveButton->click();
            // The first click saves and leaves the form open. The second finds the id taken by the
            // file just written and is refused.
            form.saveButton->click();
            QCOMPARE(boxes.texts(), QStringList({"Installazione Salvata.", "Installazione"}));
            QCOMPARE(boxes.boxes[1].informativeText, QStringLiteral("Nome dell'installazione già presente."));
        }
        // The file name is the id in lower case with the space turned into an underscore. The
        // street, left empty, is written as a tilde, and the measurements keep the order they were
        // attached in: m3, m1, m2, then the string.
        QCOMPARE(tree.readFile(InstallationDir + "/tetto_nord"),
                 QByteArray("version = " MERIDO_VERSION "\nid = Tetto Nord\ncity = Torino\nzip = 10100\nprov = TO\n"
                            "street = ~\nnstri = 7\nnpowe = 3.00\n") +
                     "pmea = " + m3.toLatin1() + "\npmea = " + m1.toLatin1() + "\npmea = " + m2.toLatin1() +
                     "\nsmea = " + s1.toLatin1() + "\n");
        QVERIFY(form.isVisible());

        // The edit form lists them in ascending label order.
        Record saved("tetto_nord");
        QVERIFY(saved.record);
        // A list node made by hand, with the file name alone filled in. The name points at a
        // string literal, so nothing may write to it or free it.
        _listInstallation node{};
        node.fileName = const_cast<char*>("tetto_nord");
        EditInstallation edit(nullptr, &node, saved.record);
        QCOMPARE(edit.objectName(), QStringLiteral("EditInstallation"));
        QCOMPARE(comboTexts(edit.panelCombo),
                 QStringList({"2011/04/03 08:00 a", "2011/04/03 09:05 b", "2012/01/01 10:00 c"}));
        QVERIFY(edit.saveButton->isEnabled());
        QTRY_COMPARE(edit.size(), QSize(480, 272));
        testkit::saveScreenshot(&edit, "editinstallation");
        // Index 1 in the sorted combo box is the 09:05 measurement, m1, whose name must be missing
        // from the file after the save.
        edit.panelCombo->setCurrentIndex(1);
        edit.removePanelButton->click();
        QCOMPARE(comboTexts(edit.panelCombo), QStringList({"2011/04/03 08:00 a", "2012/01/01 10:00 c"}));
        QVERIFY(enter(edit.idEdit, "Tetto Sud"));
        {
            EveryBox boxes;
            edit.saveButton->click();
            QCOMPARE(boxes.texts(), QStringList({"Aggiornameno Installazione"}));
            QCOMPARE(boxes.boxes[0].informativeText, QStringLiteral("Eseguito con successo."));
        }
        // A changed id does not rename the file: the edit form writes back to the node's file
        // name, so "Tetto Sud" still lives in tetto_nord and no second file appears.
        QCOMPARE(tree.files(InstallationDir), QStringList({"tetto_nord"}));
        Record updated("tetto_nord");
        QCOMPARE(QByteArray(updated.record->id), QByteArray("Tetto Sud"));
        QVERIFY(!tree.readFile(InstallationDir + "/tetto_nord").contains(m1.toLatin1()));
        // Reset goes back to the record the form was opened with, not to what was saved since,
        // hence the old id and all three panels. The second click shows that repeating it does not
        // add the measurements again: the count stays 3, not 6.
        edit.resetButton->click();
        edit.resetButton->click();
        QCOMPARE(edit.idEdit->text(), QStringLiteral("Tetto Nord"));
        QCOMPARE(edit.panelCombo->count(), 3);
    }

    void numberRules_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString invalid = "Numero non valido.";
        for (bool editing : {false, true}) {
            // The two forms word an out-of-range number of strings differently: 0 gives "Non
            // ammesso : 0" when editing and "Numero non valido. : 0" on entry.
            const QString range = editing ? QStringLiteral("Non ammesso") : invalid;
            const char* form = editing ? "edit " : "entry ";
            // The return type is spelled out because a deduced one would copy the row, and the
            // values must be streamed into the row itself. newRow copies the tag, so the temporary
            // byte array may go.
            auto row = [&](const char* name) -> QTestData& { return QTest::newRow((QByteArray(form) + name).constData()); };
            row("strings 1") << editing << "nstri" << "1" << "1" << "";
            // The number of strings may run from 1 to 131071, and the rows try both ends and their
            // neighbours 0 and 131072. A refused entry brings back the 5 the field held before.
            row("strings 131071") << editing << "nstri" << "131071" << "131071" << "";
            row("strings 007") << editing << "nstri" << "007" << "7" << "";
            row("strings 0") << editing << "nstri" << "0" << "5" << range + " : 0";
            row("strings -3") << editing << "nstri" << "-3" << "5" << range + " : -3";
            row("strings 131072") << editing << "nstri" << "131072" << "5" << range + " : 131072";
            // Text that is no number gets the bare message. A number outside the range has its
            // value added after a colon, as with " : -3" above.
            row("strings 12abc") << editing << "nstri" << "12abc" << "5" << invalid;
            row("strings empty") << editing << "nstri" << "" << "5" << invalid;
            row("strings nan") << editing << "nstri" << "nan" << "5" << invalid;
            // Too large for a 32-bit int, so it counts as no number at all and gets the message
            // without a value, unlike 131072.
            row("strings overflow") << editing << "nstri" << "99999999999" << "5" << invalid;
            row("power 3") << editing << "npowe" << "3" << "3.00" << "";
            // Zero is a valid power, though not a valid number of strings.
            row("power 0") << editing << "npowe" << "0" << "0.00" << "";
            row("power -1") << editing << "npowe" << "-1" << "1.50" << invalid + " : -1";
            row("power empty") << editing << "npowe" << "" << "1.50" << invalid;
            row("power nan") << editing << "npowe" << "nan" << "1.50" << invalid;
            row("power inf") << editing << "npowe" << "inf" << "1.50" << invalid;
            // Beyond the largest float, about 3.4e38, so it is refused just as "nan" and "inf"
            // are.
            row("power overflow") << editing << "npowe" << "1e39" << "1.50" << invalid;
        }
    }
    void numberRules()
    {
        QFETCH(bool, editing);
        QFETCH(QString, field);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        testkit::DataTree tree;
        QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\nnstri = 5\nnpowe = 1.50\n"));
        Record record("a1");
        _listInstallation node{};
        node.fileName = const_cast<char*>("a1");
        std::unique_ptr<InstallationForm> form;
        // Both forms are driven through their common base, so one body serves all rows. The entry
        // form makes no use of the node or the record.
        if (editing)
            form = std::make_unique<EditInstallation>(nullptr, &node, record.record);
        else
            form = std::make_unique<InsertInstallation>(nullptr);
        QLineEdit* edit = field == "nstri" ? form->nstriEdit : form->npoweEdit;
        // Gives both forms the same earlier value, which a refused entry must bring back. The edit
        // form has it from the file already; the entry form starts empty.
        edit->setText(field == "nstri" ? "5" : "1.50");
        EveryBox boxes;
        // For an empty entry the keyboard's own report is not insisted on; the field's text and
        // the boxes below decide the outcome.
        QVERIFY(enter(edit, entry) || entry.isEmpty());
        QCOMPARE(edit->text(), shown);
        QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList({message}));
        if (!message.isEmpty()) {
            QCOMPARE(boxes.boxes[0].title, QStringLiteral("Testo inserito"));
            QCOMPARE(boxes.boxes[0].icon, QMessageBox::Information);
        }
    }

    void textRules()
    {
        testkit::DataTree tree;
        InsertInstallation form(nullptr);
        QVERIFY(enter(form.idEdit, "A1"));
        QVERIFY(enter(form.cityEdit, "Alba"));
        EveryBox boxes;
        // The longest text accepted is 255: 256 characters are refused and the field keeps "Alba",
        // while 255 go in.
        QVERIFY(enter(form.cityEdit, QString(256, 'x')));
        QCOMPARE(form.cityEdit->text(), QStringLiteral("Alba"));
        QVERIFY(enter(form.cityEdit, QString(255, 'x')));
        QCOMPARE(form.cityEdit->text().size(), 255);
        // 200 characters, 400 bytes in their stored form.
        QVERIFY(enterAsIs(form.idEdit, QString(200, QChar(0xE0))));
        QCOMPARE(form.idEdit->text(), QStringLiteral("A1"));
        QCOMPARE(boxes.texts(), QStringList({"Troppo lungo.", "Troppo lungo."}));
        QVERIFY(enter(form.cityEdit, ""));
        QVERIFY(form.cityEdit->text().isEmpty());
        // Clearing a text field is allowed, even the id, but without an id the form cannot be
        // saved.
        QVERIFY(enter(form.idEdit, ""));
        QVERIFY(!form.saveButton->isEnabled());
        QVERIFY(enter(form.idEdit, "A2"));
        QVERIFY(form.saveButton->isEnabled());
        form.resetButton->click();
        QVERIFY(form.idEdit->text().isEmpty() && !form.saveButton->isEnabled());
    }

    void failedSaveKeepsForm()
    {
        testkit::DataTree tree;
        // A directory holds the name: the file cannot be made.
        QVERIFY(QDir().mkpath(tree.path(InstallationDir + "/x1")));
        InsertInstallation form(nullptr);
        // The id X1 leads to the file name x1, which the directory occupies. The form reports a
        // failed save here, not a name already present.
        QVERIFY(enter(form.idEdit, "X1"));
        {
            EveryBox boxes;
            form.saveButton->click();
            QCOMPARE(boxes.texts(), QStringList({"Errore nel salvataggio."}));
            QCOMPARE(boxes.boxes[0].icon, QMessageBox::Warning);
        }
        // After a failure the form stays open with its text, so nothing typed is lost.
        QVERIFY(form.isVisible());
        QCOMPARE(form.idEdit->text(), QStringLiteral("X1"));

        // The edit form of a file that has gone.
        QVERIFY(tree.writeFile(InstallationDir + "/y1", "id = Y1\n"));
        // Read before the file is removed, so the form has a complete record and only the save can
        // fail.
        Record record("y1");
        QVERIFY(QFile::remove(tree.path(InstallationDir + "/y1")));
        _listInstallation node{};
        node.fileName = const_cast<char*>("y1");
        EditInstallation edit(nullptr, &node, record.record);
        EveryBox more;
        edit.saveButton->click();
        QCOMPARE(more.texts(), QStringList({"Errore nel salvataggio."}));
    }

    // Measurements gone from the archive, or named outside their directory,
    // show as unreadable and are written again unless removed.
    void editWithMeasurementGone()
    {
        testkit::DataTree tree;
        const QString kept = saveMeasure(tree, "2011/04/03", "09:05", "a");
        // This file does exist, so the reference to it below is turned down for leading out of the
        // string directory, not because nothing is there.
        QVERIFY(tree.writeFile("/meridodata/datacompany/x", "mdata = 1\nmtime = 2\n"));
        QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\npmea = gone\npmea = " + kept.toLatin1() +
                                                           "\nsmea = ../datacompany/x\n"));
        Record record("a1");
        _listInstallation node{};
        node.fileName = const_cast<char*>("a1");
        EditInstallation edit(nullptr, &node, record.record);
        // The entries are sorted by label, so the unreadable one comes last although the file
        // names it first: "2" sorts before "g".
        QCOMPARE(comboTexts(edit.panelCombo), QStringList({"2011/04/03 09:05 a", "gone Cancellato"}));
        QCOMPARE(comboTexts(edit.stringCombo), QStringList({"../datacompany/x Cancellato"}));
        EveryBox boxes;
        edit.saveButton->click();
        const QByteArray written = tree.readFile(InstallationDir + "/a1");
        // Saving without touching the combo boxes keeps the name of the missing measurement in the
        // file.
        QVERIFY(written.contains("pmea = gone\n"));
        Record again("a1");
        // The sheet leaves out what it cannot read, where the edit form shows it as "Cancellato".
        // The string list stays wholly empty: "Vuoto" is for an installation that names no
        // measurement.
        ViewInstallation sheet(nullptr, again.record);
        QCOMPARE(listTexts(sheet.panelList), QStringList({"2011/04/03 09:05 a"}));
        QVERIFY(listTexts(sheet.stringList).isEmpty());
    }

    void keys()
    {
        testkit::DataTree tree;
        InsertInstallation form(nullptr);
        // A widget reports keyboard focus only while its window is the active one, so the checks
        // below depend on this.
        QApplication::setActiveWindow(&form);
        form.nstriEdit->setFocus();
        QVERIFY(pressKey(Qt::Key_Up, &form));
        QVERIFY(form.streetEdit->hasFocus());
        form.stringCombo->setFocus();
        // On a combo box Down does not move the focus, whereas on the buttons below it goes on to
        // the next one.
        QVERIFY(pressKey(Qt::Key_Down, &form));
        QVERIFY(form.stringCombo->hasFocus());
        form.addPanelButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Down, &form));
        QVERIFY(form.addStringButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Down, &form));
        QVERIFY(form.exitButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Return, &form));
        QVERIFY(!form.isVisible());
    }

    // Each of two entries with the same label shows, edits, hands back and
    // deletes its own record.
    void keyboardTitles()
    {
        testkit::DataTree tree;
        InsertInstallation form(nullptr);
        // Field, keyboard title and whether the numeric keypad is expected: it is for the
        // postcode, the number of strings and the power.
        const std::tuple<QLineEdit*, const char*, bool> fields[] = {
            {form.idEdit, "Installazione Id", false}, {form.cityEdit, "Città", false},
            {form.zipEdit, "CAP", true},              {form.provEdit, "Prov.", false},
            {form.streetEdit, "Via", false},          {form.nstriEdit, "Numero delle stringhe", true},
            {form.npoweEdit, "Potenza Nominale", true}};
        for (auto [edit, title, keypad] : fields) {
            // Text already in the field shows that the keyboard opens with it. The keyboard is
            // then dismissed without ENTER, so the empty answer must not replace the "7".
            edit->setText("7");
            auto keyboard = answerNextKeyboard("", false);
            touch(edit);
            QVERIFY(keyboard->shown);
            QCOMPARE(keyboard->title, QString::fromUtf8(title));
            QCOMPARE(keyboard->text, QStringLiteral("7"));
            QCOMPARE(keyboard->keypad, keypad);
            QCOMPARE(edit->text(), QStringLiteral("7"));
        }
    }

    // The nominal power in kW, as the forms show it; an absent one alone.
    void powerInKilowatts_data()
    {
        QTest::addColumn<QByteArray>("npowe");
        QTest::addColumn<QString>("shown");
        QTest::newRow("present") << QByteArray("npowe = 3.00\n") << "3.00 kW";
        // Here the whole line is missing from the file, not just its value.
        QTest::newRow("absent") << QByteArray() << "";
    }
    void powerInKilowatts()
    {
        QFETCH(QByteArray, npowe);
        QFETCH(QString, shown);
        testkit::DataTree tree;
        QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\nnstri = 2\n" + npowe));
        SelectInstallation chooser(nullptr, SELECT_OPEN);
        // The power is the sixth detail row. value() gives an empty string when there are fewer
        // rows, so a short list fails the comparison instead of stopping the program.
        QCOMPARE(listTexts(chooser.detailList).value(5), "Potenza Nominale : " + shown);
        Record record("a1");
        ViewInstallation sheet(nullptr, record.record);
        // The sheet shortens the caption but shows the same value. With no power the caption ends
        // after the colon, without a lone "kW".
        QVERIFY(labelTexts(&sheet).contains("Potenza Nom. : " + shown));
        QVERIFY(labelTexts(&sheet).contains("Num. di stringhe : 2"));
    }

    void sheetAndChooserKeys()
    {
        testkit::DataTree tree;
        QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\n"));
        Record record("a1");
        ViewInstallation sheet(nullptr, record.record);
        QApplication::setActiveWindow(&sheet);
        // Down swaps the focus within two pairs: the exit button with the panel list, and the
        // graph button with the string list.
        const std::tuple<QWidget*, QWidget*> moves[] = {{sheet.exitButton, sheet.panelList},
                                                        {sheet.panelList, sheet.exitButton},
                                                        {sheet.graphButton, sheet.stringList},
                                                        {sheet.stringList, sheet.graphButton}};
        // A disabled button cannot take the focus, so the graph button is switched on by hand for
        // the loop. It is switched off again afterwards to show that Return in the string list
        // enables it.
        sheet.graphButton->setEnabled(true);
        for (auto [from, to] : moves) {
            from->setFocus();
            QVERIFY(pressKey(Qt::Key_Down, &sheet));
            QVERIFY(to->hasFocus());
        }
        sheet.graphButton->setEnabled(false);
        sheet.stringList->setFocus();
        QVERIFY(pressKey(Qt::Key_Return, &sheet));
        QVERIFY(sheet.graphButton->isEnabled());
        QCOMPARE(sheet.graphKind, MEA_STRING);

        SelectInstallation chooser(nullptr, SELECT_OPEN);
        QApplication::setActiveWindow(&chooser);
        chooser.editButton->setFocus();
        // In the chooser, Up from the edit button reaches the combo box and Down leaves it for the
        // exit button, unlike the combo box of the entry form.
        QVERIFY(pressKey(Qt::Key_Up, &chooser));
        QVERIFY(chooser.installationCombo->hasFocus());
        QVERIFY(pressKey(Qt::Key_Down, &chooser));
        QVERIFY(chooser.exitButton->hasFocus());
    }

    void chooserTwins_data()
    {
        // The position of the twin in the combo box; B1 sorts first and takes position 0.
        QTest::addColumn<int>("entry");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
    }
    void chooserTwins()
    {
        QFETCH(int, entry);
        testkit::DataTree tree;
        writeTwins(tree);
        QVERIFY(tree.writeFile(InstallationDir + "/b1", "id = B1\ncity = Cuneo\n"));
        // Which twin comes first is not assumed: the city shown tells which file an entry stands
        // for.
        const QMap<QString, QString> fileOfCity = {{"Alba", "twin_a"}, {"Bra", "twin_b"}};
        auto cityShown = [](SelectInstallation& chooser) {
            const QStringList details = listTexts(chooser.detailList);
            return details.isEmpty() ? QString() : details.first().mid(QStringLiteral("Città : ").size());
        };
        QString city;
        {
            SelectInstallation add(nullptr, SELECT_ADD);
            QCOMPARE(add.objectName(), QStringLiteral("AddInstallation"));
            QCOMPARE(comboTexts(add.installationCombo), QStringList({"B1", "Twin (2 )", "Twin (2 )"}));
            // 3 - entry is the other twin: 2 for 1 and 1 for 2. Going there and back shows that
            // the details follow the position, as the label is the same for both.
            add.installationCombo->setCurrentIndex(3 - entry);
            const QString otherCity = cityShown(add);
            add.installationCombo->setCurrentIndex(entry);
            city = cityShown(add);
            QVERIFY(fileOfCity.contains(city) && fileOfCity.contains(otherCity) && city != otherCity);
            add.addButton->click();
            QCOMPARE(add.result(), int(QDialog::Accepted));
            QCOMPARE(add.selectedLabel, QStringLiteral("Twin (2 )"));
            // The label cannot tell the twins apart, so the file name has to prove that the right
            // record was handed back.
            QCOMPARE(QString(add.selectedInstallation->fileName), fileOfCity[city]);
        }
        {
            SelectInstallation open(nullptr, SELECT_OPEN);
            QCOMPARE(open.objectName(), QStringLiteral("SelectEditInstallation"));
            open.installationCombo->setCurrentIndex(entry);
            QString editedCity;
            auto watch = whenModal<EditInstallation>([&](EditInstallation* form) {
                editedCity = form->cityEdit->text();
                form->reject();
            });
            open.editButton->click();
            QVERIFY(*watch);
            QCOMPARE(editedCity, city);
            // Coming back from the edit form, even a cancelled one, puts the chooser on its first
            // entry again.
            QCOMPARE(open.installationCombo->currentIndex(), 0);
        }
        {
            SelectInstallation remove(nullptr, SELECT_DELETE);
            QCOMPARE(remove.objectName(), QStringLiteral("SelectDelInstallation"));
            remove.installationCombo->setCurrentIndex(entry);
            {
                // Answering No must leave all three files in place. The same entry is still
                // selected afterwards, so the second click asks about the same twin.
                auto box = answerNextBox(QMessageBox::No);
                remove.deleteButton->click();
                QVERIFY(box->shown);
                QCOMPARE(box->text, QStringLiteral("Cancella Installazione"));
                QCOMPARE(box->informativeText, QStringLiteral("Conferma?"));
            }
            QCOMPARE(tree.files(InstallationDir).size(), 3);
            auto box = answerNextBox(QMessageBox::Ok);
            remove.deleteButton->click();
            QVERIFY(box->shown);
            // The twin picked by position is the one that goes; the other keeps the shared label
            // in the list.
            QVERIFY(!tree.files(InstallationDir).contains(fileOfCity[city]));
            QCOMPARE(tree.files(InstallationDir).size(), 2);
            QCOMPARE(comboTexts(remove.installationCombo), QStringList({"B1", "Twin (2 )"}));
        }
    }

    void chooserDeletesLast()
    {
        testkit::DataTree tree;
        const QString m = saveMeasure(tree, "2011/04/03", "09:05", "a");
        QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\npmea = " + m.toLatin1() + "\n"));
        SelectInstallation remove(nullptr, SELECT_DELETE);
        QTRY_COMPARE(remove.size(), QSize(480, 272));
        testkit::saveScreenshot(&remove, "selectinstallation");
        auto box = answerNextBox(QMessageBox::Ok);
        remove.deleteButton->click();
        QVERIFY(box->shown);
        // With the last installation gone the chooser is emptied, details included, and there is
        // nothing left to delete.
        QCOMPARE(remove.installationCombo->count(), 0);
        QCOMPARE(remove.detailList->count(), 0);
        QVERIFY(!remove.deleteButton->isEnabled());
        // Deleting an installation leaves the measurements it names in the archive.
        QCOMPARE(tree.files(PanelDir), QStringList({m}));
    }

    void emptyArchive()
    {
        testkit::DataTree tree;
        for (int mode : {SELECT_OPEN, SELECT_DELETE, SELECT_ADD}) {
            SelectInstallation chooser(nullptr, static_cast<_selectType>(mode));
            // actionButton is the one button that goes with the chooser's mode, so a single check
            // covers opening, deleting and adding.
            QVERIFY(!chooser.actionButton->isEnabled());
            QCOMPARE(chooser.installationCombo->count(), 0);
        }
        ListInstallation list(nullptr);
        // An empty list has no header row either; otherwise row 0 holds the column titles.
        QCOMPARE(list.itemList->count(), 0);
        QVERIFY(!list.openButton->isEnabled());
    }

    void listAndSheet()
    {
        testkit::DataTree tree;
        const QString m = saveMeasure(tree, "2011/04/03", "09:05", "modulo");
        const QString s = saveMeasure(tree, "2011/04/04", "10:00", "stringa", MEA_STRING);
        QVERIFY(tree.writeFile(InstallationDir + "/b1", "id = B1\ncity = Cuneo\npmea = " + m.toLatin1() +
                                                           "\nsmea = " + s.toLatin1() + "\n"));
        // Written after b1, yet listed before it: the list is sorted by label.
        QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\ncity = Alba\n"));
        ListInstallation list(nullptr);
        QCOMPARE(listTexts(list.itemList), QStringList({"Id\tCittà", "A1\tAlba", "B1\tCuneo"}));
        QTRY_COMPARE(list.size(), QSize(480, 272));
        testkit::saveScreenshot(&list, "listinstallation");
        list.itemList->setCurrentRow(0);
        list.openButton->click();  // the header opens nothing

        QStringList emptySheet;
        auto emptyWatch = whenModal<ViewInstallation>([&](ViewInstallation* sheet) {
            emptySheet = listTexts(sheet->panelList) + listTexts(sheet->stringList);
            QVERIFY(!sheet->graphButton->isEnabled());
            // Row 0 is the "Vuoto" entry. Choosing it and asking for its graph must not open a
            // viewer.
            sheet->panelList->setCurrentRow(0);
            sheet->goToViewGraphPanel();
            sheet->graphButton->click();  // "Vuoto" opens nothing
            sheet->reject();
        });
        list.itemList->setCurrentRow(1);
        list.openButton->click();
        QVERIFY(*emptyWatch);
        QCOMPARE(emptySheet, QStringList({"Vuoto", "Vuoto"}));

        QString viewed;
        // Armed before the sheet is opened, because the viewer comes up inside the sheet's own
        // handler while that is still running. The two watches are told apart by the class of the
        // window.
        auto viewerWatch = whenModal<ViewMeasures>([&](ViewMeasures* viewer) {
            viewed = QString::fromLocal8Bit(viewer->measureNode->fileName) + " " +
                     QString::number(viewer->measureKind);
            viewer->reject();
        });
        auto sheetWatch = whenModal<ViewInstallation>([&](ViewInstallation* sheet) {
            QCOMPARE(listTexts(sheet->panelList), QStringList({"2011/04/03 09:05 modulo"}));
            QCOMPARE(listTexts(sheet->stringList), QStringList({"2011/04/04 10:00 stringa"}));
            testkit::saveScreenshot(sheet, "viewinstallation");
            // A panel is chosen first and a string after it. The graph button follows the later
            // choice, so the viewer must get the string's file, with 1 as its kind.
            sheet->panelList->setCurrentRow(0);
            sheet->goToViewGraphPanel();
            sheet->stringList->setCurrentRow(0);
            sheet->goToViewGraphString();
            sheet->graphButton->click();
            sheet->reject();
        });
        list.itemList->setCurrentRow(2);
        list.openButton->click();
        QVERIFY(*sheetWatch);
        QCOMPARE(viewed, s + " 1");
    }

    void menuOpensScreens()
    {
        testkit::DataTree tree;
        ArchiveInstallation menu(nullptr);
        QStringList opened;
        for (QPushButton* button : {menu.newButton, menu.editButton, menu.deleteButton, menu.listButton}) {
            // The four screens are of different classes, so the watch takes the first modal window
            // that is not the menu itself. Rejecting it lets the click return and the next button
            // be tried.
            auto watch = whenModal([](QWidget* w) { return w->objectName() != "ArchiveInstallation"; },
                                   [&](QWidget* w) {
                                       opened << w->objectName();
                                       qobject_cast<QDialog*>(w)->reject();
                                   });
            button->click();
            QVERIFY(*watch);
        }
        // Edit and delete open the same chooser class in two modes, which the object names tell
        // apart.
        QCOMPARE(opened, QStringList({"InsertInstallation", "SelectEditInstallation", "SelectDelInstallation",
                                      "ListInstallation"}));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
MERIDO_SCREEN_TEST_MAIN(TestArchiveInstallations)
#include "tst_archiveinstallations.moc"
