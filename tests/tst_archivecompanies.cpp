// The plant archive's companies: the entry and edit forms, the chooser, the
// list and the sheet on a data-tree fixture, and a walk through the whole
// archive from the main menu with the front-panel keys.
#include "archive/archivekit.h"
#include "archive/archivemenus.h"
#include "archive/companyforms.h"
#include "archive/companyscreens.h"
#include "archive/installationscreens.h"
#include "archive/viewmeasures.h"
#include "screenkit/infobar.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "tests/kit/datatree.h"
#include "tests/kit/screentest.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <memory>

using namespace screentest;

namespace {

// Puts a testkit::DataTree in place for the screen cases, opens archive screens over its files and
// drives them by touches, keys and clicks, then compares widget texts, focus and the files left
// behind. A modal screen or message box holds up the call that opens it. So a case arms its
// watcher first (whenModal, answerNextBox, answerNextKeyboard or an EveryBox), triggers the
// opening next and reads the watcher's result last. The callbacks run while the opening call is
// still in progress, and screens opened from one another nest in the same way. The translator
// installed at the start is shared by the whole run.
const QString CompanyDir = QStringLiteral("/meridodata/datacompany");
const QString InstallationDir = QStringLiteral("/meridodata/datainstallation");

// The keyboard answer is armed before the touch that opens the keyboard. True means that the
// keyboard appeared and the text was typed, not that the field accepted it: a refused entry also
// returns true, so callers check the field or the boxes themselves.
bool enter(QLineEdit* edit, const QString& text)
{
    auto keyboard = answerNextKeyboard(text);
    touch(edit);
    return keyboard->shown && keyboard->typed;
}

// Attaches the installation of the combo entry label through the chooser.
bool attach(QPushButton* addButton, const QString& label)
{
    // Stays false when the label is not in the combo, which lets the caller tell a missing entry
    // from a chooser that never opened.
    bool chosen = false;
    auto watch = whenModal<SelectInstallation>([&](SelectInstallation* chooser) {
        const int index = chooser->installationCombo->findText(label);
        if (index >= 0) {
            chooser->installationCombo->setCurrentIndex(index);
            chosen = true;
            chooser->addButton->click();
        }
        // Closes a chooser that is still open, for instance after a missing label, so that the
        // click that opened it can return.
        if (chooser->isVisible())
            chooser->reject();
    });
    addButton->click();
    // Tells that the entry was found and its add button clicked, not that the form took it. A
    // duplicate returns true too and shows up only as a message box.
    return *watch && chosen;
}

// Owns the record read from a company file and frees it on leaving scope. Keep it uncopied, as
// each destructor frees the pointer it holds.
struct Company {
    _company* record;
    explicit Company(const char* file) : record(readCompanyFromFile(file)) {}
    ~Company() { freeCompany(record); }
};

// A form on the company "rossi" of Alba: its edit form, or the entry form.
struct RossiForm {
    // Members are destroyed in reverse order, so the form goes first, while the node and the
    // record whose pointers it was given still exist, and the tree goes last. Keep form as the
    // last member.
    testkit::DataTree tree;
    std::unique_ptr<Company> record;
    _listCompany node{};
    std::unique_ptr<CompanyForm> form;
    explicit RossiForm(bool editing)
    {
        // A failed write leaves form null. The constructor cannot fail the test itself, so users
        // of this struct check form before they use it.
        if (!tree.writeFile(CompanyDir + "/rossi", "surn = Rossi\ncity = Alba\n"))
            return;
        record = std::make_unique<Company>("rossi");
        // The cast only fits the literal to the field's type. The text must be neither written to
        // nor freed, and the node itself is a plain member that nobody here releases.
        node.fileName = const_cast<char*>("rossi");
        if (editing)
            form = std::make_unique<EditCompany>(nullptr, &node, record->record);
        else
            form = std::make_unique<InsertCompany>(nullptr);
    }
};

// The QVERIFY lines leave only this helper when they fail; the test is marked as failed, but the
// caller goes on. The two files differ on purpose: a1 has strings and power, which gives the combo
// label "A1 (3/4.50 )", while b2 has neither and is labelled just "B2".
void writeInstallations(testkit::DataTree& tree)
{
    QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\ncity = Alba\nnstri = 3\nnpowe = 4.50\n"));
    QVERIFY(tree.writeFile(InstallationDir + "/b2", "id = B2\ncity = Bra\n"));
}

}  // namespace

// Qt Test calls the private slots as test functions. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row and starts with a fresh fixture each
// time.
class TestArchiveCompanies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Installed without a loaded file. The cases that start from the main window and use
        // Italian load it into this same object later, so it has to outlive them all.
        qTranslator = new QTranslator;
        qApp->installTranslator(qTranslator);
    }

    void labels_data()
    {
        // A null QByteArray in the nin or code column stands for a field the record does not have,
        // which differs from an empty one.
        QTest::addColumn<QByteArray>("surn");
        QTest::addColumn<QByteArray>("nin");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("label");
        // With both codes present the label is shortened: the name to its first 20 characters,
        // "Impianti Solari Nord", and the nin to its first five, "XYZAB", placed after the code.
        QTest::newRow("cut") << QByteArray("Impianti Solari Nord Est") << QByteArray("XYZAB12C34D")
                             << QByteArray("C0042") << "Impianti Solari Nord (C0042 / XYZAB)";
        // With only one of the two codes it is shown whole, here all 11 characters.
        QTest::newRow("fiscal code") << QByteArray("Rossi") << QByteArray("XYZAB12C34D") << QByteArray()
                                     << "Rossi (XYZAB12C34D)";
        QTest::newRow("code") << QByteArray("Rossi") << QByteArray() << QByteArray("C0042") << "Rossi (C0042)";
        // The brackets stay even with nothing to put in them.
        QTest::newRow("neither") << QByteArray("Rossi") << QByteArray() << QByteArray() << "Rossi ()";
    }
    void labels()
    {
        QFETCH(QByteArray, surn);
        QFETCH(QByteArray, nin);
        QFETCH(QByteArray, code);
        // constData() of a null QByteArray points to an empty string and is not a null pointer, so
        // the missing value has to be turned into nullptr by hand.
        QFETCH(QString, label);
        QCOMPARE(archive::companyLabel(surn.constData(), nin.isNull() ? nullptr : nin.constData(),
                                       code.isNull() ? nullptr : code.constData()),
                 label);
    }

    void entryWritesFile()
    {
        testkit::DataTree tree;
        writeInstallations(tree);
        InsertCompany form(nullptr);
        QCOMPARE(form.infoBar->titleLabel->text(), QStringLiteral("Inserimento Azienda"));
        QVERIFY(enter(form.surnEdit, "Rossi Spa"));
        // The surname alone is not enough for saving; it takes a valid nin or code as well. The 11
        // characters entered next are valid because the name field is empty.
        QVERIFY(!form.saveButton->isEnabled());
        QVERIFY(enter(form.ninEdit, "12345678901"));
        QVERIFY(form.saveButton->isEnabled());
        QVERIFY(enter(form.cityEdit, "Torino"));
        // The phone field keeps a leading plus and the digits and drops spaces, slash and hyphen.
        QVERIFY(enter(form.phoneEdit, "+39 011/123-45"));
        QCOMPARE(form.phoneEdit->text(), QStringLiteral("+3901112345"));
        // B2 goes in before A1, so the combo and the sinst lines checked below show the order of
        // attaching and not an alphabetical one.
        QVERIFY(attach(form.addButton, "B2"));
        QVERIFY(attach(form.addButton, "A1 (3/4.50 )"));
        {
            // The third attach repeats B2 and must end in a message with the combo unchanged. The
            // block ends this collector before the next one is made.
            EveryBox boxes;
            QVERIFY(attach(form.addButton, "B2"));
            QCOMPARE(boxes.texts(), QStringList({"B2 già presente."}));
            QCOMPARE(boxes.boxes[0].title, QStringLiteral("Installazione inserita"));
        }
        QCOMPARE(comboTexts(form.installationCombo), QStringList({"B2", "A1 (3/4.50 )"}));
        QTRY_COMPARE(form.size(), QSize(480, 272));
        testkit::saveScreenshot(&form, "insertcompany");
        {
            // One collector spans both clicks. The first writes the file; the second finds that
            // file and is refused, with the reason in the informative text.
            EveryBox boxes;
            form.saveButton->click();
            form.saveButton->click();
            QCOMPARE(boxes.texts(), QStringList({"Azienda Salvata.", "Azienda"}));
            QCOMPARE(boxes.boxes[1].informativeText, QStringLiteral("Nome dell'azienda già presente."));
        }
        // The file name is the surname in lower case with the space turned into an underscore.
        // Fields left empty are written as ~, and each attached installation gets a sinst line
        // holding its file name, not its label.
        QCOMPARE(tree.readFile(CompanyDir + "/rossi_spa"),
                 QByteArray("version = " MERIDO_VERSION "\nsurn = Rossi Spa\nname = ~\nnin = 12345678901\ncode = ~\n"
                            "city = Torino\nzip = ~\nprov = ~\nstreet = ~\nphone = +3901112345\nemail = ~\n"
                            "sinst = b2\nsinst = a1\n"));

        // A second entry of the same company is refused.
        InsertCompany again(nullptr);
        QVERIFY(enter(again.surnEdit, "Rossi Spa"));
        // This entry has a code and no nin, the reverse of the first one, so the refusal cannot
        // come from equal codes: the surname, which gives the file name, is enough.
        QVERIFY(enter(again.codeEdit, "C0042"));
        EveryBox boxes;
        again.saveButton->click();
        QCOMPARE(boxes.texts(), QStringList({"Azienda"}));
        QCOMPARE(tree.files(CompanyDir), QStringList({"rossi_spa"}));
    }

    // In each row, shown is the text left in the field after the entry, and an empty message means
    // that no box may appear.
    void fieldRules_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // Both forms share the rules, so each row is made twice, with the form's name in front to
        // keep the row names distinct.
        for (bool editing : {false, true}) {
            const char* form = editing ? "edit " : "entry ";
            auto row = [&](const char* n) -> QTestData& {
                // The name is built in a temporary, which is fine because newRow keeps its own
                // copy.
                return QTest::newRow((QByteArray(form) + n).constData());
            };
            // The length wanted for the nin depends on the name field: 11 characters when it is
            // empty, 16 when it is filled. An entry of the wrong length is reported but stays in
            // the field.
            row("nin 16 without name") << editing << "" << "nin" << QString(16, 'N') << QString(16, 'N')
                                       << "Deve essere di 11 caratteri";
            row("nin 11 with name") << editing << "Mario" << "nin" << QString(11, 'N') << QString(11, 'N')
                                    << "Deve essere di 16 caratteri";
            row("nin 11 without name") << editing << "" << "nin" << QString(11, 'N') << QString(11, 'N') << "";
            // Codes of 5 to 50 characters pass. The rows sit on both sides of each limit, 4 and 5,
            // then 50 and 51, and a refused code stays visible in the field.
            row("code 4") << editing << "" << "code" << "C004" << "C004" << "Deve essere di almeno 5 caratteri";
            row("code 5") << editing << "" << "code" << "C0004" << "C0004" << "";
            row("code 50") << editing << "" << "code" << QString(50, 'C') << QString(50, 'C') << "";
            row("code 51") << editing << "" << "code" << QString(51, 'C') << QString(51, 'C') << "Troppo lungo.";
            row("phone leading plus") << editing << "" << "phone" << "+39 011/123-45" << "+3901112345" << "";
            row("phone digits") << editing << "" << "phone" << "011 12-3" << "011123" << "";
            // Filtering can leave nothing at all, and that is accepted without a message.
            row("phone no digit") << editing << "" << "phone" << "abc" << "" << "";
            // Unlike a code that is too long, a city of 256 characters does not stay: the field
            // goes back to "Alba", the text it held before.
            row("city 256") << editing << "" << "city" << QString(256, 'x') << "Alba" << "Troppo lungo.";
        }
    }
    void fieldRules()
    {
        QFETCH(bool, editing);
        QFETCH(QString, name);
        QFETCH(QString, field);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        RossiForm rossi(editing);
        QVERIFY(rossi.form);
        CompanyForm* form = rossi.form.get();
        // Set before the entry under test, because the nin check depends on the name and the
        // refused city needs an earlier text to return to.
        form->nameEdit->setText(name);
        form->cityEdit->setText("Alba");
        // Any other field name ends at the phone field, so a new field in the table needs its own
        // branch here.
        QLineEdit* edit = field == "nin"    ? form->ninEdit
                          : field == "code" ? form->codeEdit
                          : field == "city" ? form->cityEdit
                                            : form->phoneEdit;
        EveryBox boxes;
        QVERIFY(enter(edit, entry));
        QCOMPARE(edit->text(), shown);
        // A failing QCOMPARE returns from the slot, so the lines below can index boxes[0] without
        // a further check.
        QCOMPARE(boxes.boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            // The edit form shows the message as the informative text.
            QCOMPARE(editing ? boxes.boxes[0].informativeText : boxes.boxes[0].text, message);
            QCOMPARE(editing ? boxes.boxes[0].text : boxes.boxes[0].informativeText, QString());
            QCOMPARE(boxes.boxes[0].title, QStringLiteral("Testo inserito"));
        }
    }

    // Tab from the front panel goes through the form in the layout's order,
    // on both forms.
    void tabOrder_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("entry") << false;
        QTest::newRow("edit") << true;
    }
    void tabOrder()
    {
        QFETCH(bool, editing);
        RossiForm rossi(editing);
        QVERIFY(rossi.form);
        CompanyForm* form = rossi.form.get();
        CompanyForm* f = form;
        // A widget gets keyboard focus only in the active window, so activation comes before
        // setFocus.
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        const std::vector<QWidget*> order = {
            f->surnEdit,  f->nameEdit,          f->ninEdit,   f->codeEdit,     f->cityEdit,   f->provEdit,
            f->streetEdit, f->zipEdit,          f->phoneEdit, f->emailEdit,    f->installationCombo,
            f->addButton, f->removeButton,      f->saveButton, f->resetButton, f->exitButton};
        // Tab passes over disabled widgets. Save, for one, starts disabled on an untouched form,
        // so everything is enabled to bring all the stops into the walk.
        for (QWidget* w : order)
            w->setEnabled(true);
        f->surnEdit->setFocus();
        QTRY_VERIFY(f->surnEdit->hasFocus());
        // Starts at 1 because the surname already has the focus. With 16 widgets the last step
        // checks order[16 % 16], the surname again, which proves that the chain closes.
        for (std::size_t k = 1; k <= order.size(); ++k) {
            QVERIFY(pressKey(Qt::Key_Tab, f));
            QTRY_VERIFY2(order[k % order.size()]->hasFocus(), qPrintable(QString::number(k)));
        }
    }

    void entrySaveEnabling()
    {
        testkit::DataTree tree;
        InsertCompany form(nullptr);
        // Takes the boxes raised by the refused entries below, which would otherwise stay open and
        // block. Their texts are covered by fieldRules.
        EveryBox boxes;
        QVERIFY(enter(form.surnEdit, "Rossi"));
        QVERIFY(!form.saveButton->isEnabled());
        QVERIFY(enter(form.codeEdit, "C0042"));
        QVERIFY(form.saveButton->isEnabled());
        // Three characters are no valid nin, yet Save stays on, since the valid code is enough by
        // itself.
        QVERIFY(enter(form.ninEdit, "123"));
        QVERIFY(form.saveButton->isEnabled());
        // The refused text is replaced by the earlier "Rossi", but Save goes off all the same and
        // comes back only when a surname is entered again.
        QVERIFY(enter(form.surnEdit, QString(256, 'x')));
        QCOMPARE(form.surnEdit->text(), QStringLiteral("Rossi"));
        QVERIFY(!form.saveButton->isEnabled());
        QVERIFY(enter(form.surnEdit, "Rossi"));
        QVERIFY(form.saveButton->isEnabled());
        // Reset also forgets which fields were valid: the surname entered afterwards does not
        // enable Save, although a code had been accepted before.
        form.resetButton->click();
        QVERIFY(!form.saveButton->isEnabled());
        QVERIFY(enter(form.surnEdit, "Rossi"));
        QVERIFY(!form.saveButton->isEnabled());
        // The fiscal code entered first stays valid when the name follows.
        QVERIFY(enter(form.ninEdit, QString(11, 'N')));
        // Entered in the other order, this nin would be refused, as a filled name asks for 16
        // characters. A later name does not bring on a new check of the nin.
        QVERIFY(enter(form.nameEdit, "Mario"));
        QVERIFY(form.saveButton->isEnabled());
    }

    void editAndUpdate()
    {
        testkit::DataTree tree;
        writeInstallations(tree);
        // gone1 and gone2 name no installation file. The last link, followed from the installation
        // directory, leads to the company file itself, which exists, and it must still be listed
        // as Cancellato.
        QVERIFY(tree.writeFile(CompanyDir + "/rossi", "surn = Rossi\ncode = C0042\nsinst = b2\nsinst = a1\n"
                                                      "sinst = gone1\nsinst = gone2\nsinst = ../datacompany/rossi\n"));
        Company record("rossi");
        _listCompany node{};
        node.fileName = const_cast<char*>("rossi");
        EditCompany form(nullptr, &node, record.record);
        QCOMPARE(form.infoBar->titleLabel->text(), QStringLiteral("Modifica Azienda"));
        QVERIFY(!form.saveButton->isEnabled());
        // The combo lists the links in the reverse of their order in the file, which puts the
        // three unusable ones on top.
        QCOMPARE(comboTexts(form.installationCombo),
                 QStringList({"../datacompany/rossi Cancellato", "gone2 Cancellato", "gone1 Cancellato",
                              "A1 (3/4.50 )", "B2"}));
        QTRY_COMPARE(form.size(), QSize(480, 272));
        testkit::saveScreenshot(&form, "editcompany");
        // Gone installations can each be removed.
        for (int k = 0; k < 3; ++k) {
            // Each removal moves the next entry up to index 0, so three rounds at the same index
            // clear the three unusable links.
            form.installationCombo->setCurrentIndex(0);
            form.removeButton->click();
        }
        QCOMPARE(comboTexts(form.installationCombo), QStringList({"A1 (3/4.50 )", "B2"}));
        QVERIFY(enter(form.surnEdit, ""));
        QVERIFY(!form.saveButton->isEnabled());
        QVERIFY(enter(form.cityEdit, "Alba"));
        QVERIFY(form.saveButton->isEnabled());
        QVERIFY(enter(form.surnEdit, "Rossi e Figli"));
        {
            EveryBox boxes;
            // B2 is still attached after the removals, so adding it again is refused. The edit
            // form words this message differently from the entry form.
            QVERIFY(attach(form.addButton, "B2"));
            QCOMPARE(boxes.texts(), QStringList({"B2 è già presente."}));
            form.saveButton->click();
            // The collector already holds the box about B2, so the save's own box is the last one.
            QCOMPARE(boxes.texts().last(), QStringLiteral("Aggiornamento Azienda"));
            QCOMPARE(boxes.boxes.last().informativeText, QStringLiteral("Eseguito con successo."));
        }
        // The update rewrites the file named by the node. The new surname does not rename it, so
        // other references to "rossi" stay good.
        QCOMPARE(tree.files(CompanyDir), QStringList({"rossi"}));
        Company updated("rossi");
        QCOMPARE(QByteArray(updated.record->surn), QByteArray("Rossi e Figli"));
        QVERIFY(!tree.readFile(CompanyDir + "/rossi").contains("gone"));
        // Reset returns to the record the form was opened with, not to what was just saved: the
        // old surname and all five links, removed ones included. The second click proves that the
        // list is rebuilt and not added to, which would make ten.
        form.resetButton->click();
        form.resetButton->click();
        QCOMPARE(form.surnEdit->text(), QStringLiteral("Rossi"));
        QCOMPARE(form.installationCombo->count(), 5);

        // A failed rewrite keeps the form and says so.
        QVERIFY(QFile::remove(tree.path(CompanyDir + "/rossi")));
        EveryBox boxes;
        form.saveButton->click();
        QCOMPARE(boxes.texts(), QStringList({"Errore nel salvataggio."}));
        QVERIFY(form.isVisible());
    }

    void keys()
    {
        testkit::DataTree tree;
        InsertCompany form(nullptr);
        QApplication::setActiveWindow(&form);
        form.codeEdit->setFocus();
        // Down follows the layout on the screen and not the Tab order: from the code it goes to
        // the province, whereas Tab would go to the city.
        QVERIFY(pressKey(Qt::Key_Down, &form));
        QVERIFY(form.provEdit->hasFocus());
        QVERIFY(pressKey(Qt::Key_Up, &form));
        QVERIFY(form.codeEdit->hasFocus());
        form.installationCombo->setFocus();
        // On the combo, Down moves the focus on instead of changing the selected entry. From Exit
        // it wraps round to the surname.
        QVERIFY(pressKey(Qt::Key_Down, &form));
        QVERIFY(form.exitButton->hasFocus());
        QVERIFY(pressKey(Qt::Key_Down, &form));
        QVERIFY(form.surnEdit->hasFocus());
        // Reset has nothing to go to with Down, so the key is taken and the focus stays.
        form.resetButton->setFocus();
        QVERIFY(pressKey(Qt::Key_Down, &form));
        QVERIFY(form.resetButton->hasFocus());
    }

    // Two companies whose cut labels are equal: each entry edits and
    // deletes its own company; installation files stay.
    void chooserTwins_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
    }
    void chooserTwins()
    {
        QFETCH(int, entry);
        testkit::DataTree tree;
        writeInstallations(tree);
        // Both nin values are cut to "ABCDE" in the label and the codes are equal, so only the
        // details can tell the two companies apart. Only this one has an installation attached.
        QVERIFY(tree.writeFile(CompanyDir + "/rossi_1", "surn = Rossi\nnin = ABCDE11111\ncode = C1\ncity = Alba\n"
                                                        "sinst = a1\n"));
        QVERIFY(tree.writeFile(CompanyDir + "/rossi_2", "surn = Rossi\nnin = ABCDE22222\ncode = C1\ncity = Bra\n"));
        // The test does not assume which twin comes first in the combo. It reads the city from the
        // details and finds the file from that.
        const QMap<QString, QString> fileOfCity = {{"Alba", "rossi_1"}, {"Bra", "rossi_2"}};
        // The city is the fourth detail row, and its caption is cut off by length. With fewer rows
        // the result is a null string, which fileOfCity does not contain, so the check below
        // fails.
        auto cityShown = [](SelectCompany& chooser) {
            const QStringList rows = listTexts(chooser.detailList);
            return rows.size() > 3 ? rows[3].mid(QStringLiteral("Città : ").size()) : QString();
        };
        QString city;
        {
            SelectCompany open(nullptr, SELECT_OPEN);
            QCOMPARE(open.objectName(), QStringLiteral("SelectEditCompany"));
            QCOMPARE(comboTexts(open.companyCombo), QStringList({"Rossi (C1 / ABCDE)", "Rossi (C1 / ABCDE)"}));
            // Going to the other twin first (1 - entry turns 0 into 1 and 1 into 0) makes the
            // second call a real change of index, so the details have to follow the selection.
            open.companyCombo->setCurrentIndex(1 - entry);
            const QString other = cityShown(open);
            open.companyCombo->setCurrentIndex(entry);
            city = cityShown(open);
            QVERIFY(fileOfCity.contains(city) && fileOfCity.contains(other) && city != other);
            QTRY_COMPARE(open.size(), QSize(480, 272));
            testkit::saveScreenshot(&open, "selectcompany");
            QString edited;
            // The form is read and then rejected, so the files are unchanged for the deletion that
            // follows.
            auto watch = whenModal<EditCompany>([&](EditCompany* form) {
                edited = form->cityEdit->text();
                form->reject();
            });
            open.editButton->click();
            QVERIFY(*watch);
            QCOMPARE(edited, city);
        }
        {
            SelectCompany remove(nullptr, SELECT_DELETE);
            QCOMPARE(remove.objectName(), QStringLiteral("SelectDelCompany"));
            // The same index is expected to mean the same company as in the first chooser; the
            // file left over after the deletion confirms it.
            remove.companyCombo->setCurrentIndex(entry);
            {
                // Answering No must leave both files in place. The block ends this answer before
                // the next one is armed.
                auto box = answerNextBox(QMessageBox::No);
                remove.deleteButton->click();
                QVERIFY(box->shown);
                QCOMPARE(box->text, QStringLiteral("Cancella Azienda"));
            }
            QCOMPARE(tree.files(CompanyDir).size(), 2);
            auto box = answerNextBox(QMessageBox::Ok);
            remove.deleteButton->click();
            QVERIFY(box->shown);
            // The file of the other city must be the one left. For an entry showing Alba, rossi_1
            // goes and rossi_2 stays.
            QCOMPARE(tree.files(CompanyDir), QStringList({fileOfCity[city == "Alba" ? "Bra" : "Alba"]}));
            QCOMPARE(tree.files(InstallationDir), QStringList({"a1", "b2"}));
            QCOMPARE(remove.companyCombo->count(), 1);
            // The remaining company is deleted without selecting it first, since the chooser has
            // moved on to it. After that the combo and details are empty and the button is off.
            auto last = answerNextBox(QMessageBox::Ok);
            remove.deleteButton->click();
            QVERIFY(last->shown);
            QCOMPARE(remove.companyCombo->count(), 0);
            QCOMPARE(remove.detailList->count(), 0);
            QVERIFY(!remove.deleteButton->isEnabled());
        }
        // No company is left by now, so this also checks that an empty chooser offers nothing to
        // add to.
        SelectCompany add(nullptr, SELECT_ADD);
        QCOMPARE(add.objectName(), QStringLiteral("AddInstallationOnCompany"));
        QVERIFY(!add.addButton->isEnabled());
    }

    // Tab walks a chooser as it is drawn: the combo, the details, then the
    // action button drawn left of Exit, then Exit.
    void chooserTabFollowsTheScreen_data()
    {
        QTest::addColumn<QString>("kind");
        // The mode travels through the table as an int and is cast back to _selectType when the
        // chooser is made.
        QTest::addColumn<int>("mode");
        QTest::newRow("company, edit") << "company" << int(SELECT_OPEN);
        QTest::newRow("company, delete") << "company" << int(SELECT_DELETE);
        QTest::newRow("installation, edit") << "installation" << int(SELECT_OPEN);
        QTest::newRow("installation, delete") << "installation" << int(SELECT_DELETE);
        QTest::newRow("installation, add") << "installation" << int(SELECT_ADD);
    }
    void chooserTabFollowsTheScreen()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        testkit::DataTree tree;
        writeInstallations(tree);
        QVERIFY(tree.writeFile(CompanyDir + "/rossi", "surn = Rossi\ncode = C1\n"));
        std::unique_ptr<RecordChooser> chooser;
        if (kind == "company")
            chooser = std::make_unique<SelectCompany>(nullptr, static_cast<_selectType>(mode));
        else
            chooser = std::make_unique<SelectInstallation>(nullptr, static_cast<_selectType>(mode));
        QApplication::setActiveWindow(chooser.get());
        QTRY_VERIFY(chooser->combo->hasFocus());
        QVERIFY(chooser->actionButton->x() < chooser->exitButton->x());
        QList<QWidget*> walk{chooser->combo};
        // Three steps lead from the combo to Exit and the fourth must return to the combo, which
        // gives the five widgets compared below.
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(holdForPolls(Qt::Key_Tab), 1);
            // Waits for the focus to leave the last recorded widget; reading it too early would
            // record the same stop twice.
            QTRY_VERIFY(QApplication::focusWidget() != walk.last());
            walk << QApplication::focusWidget();
        }
        const QList<QWidget*> expected{chooser->combo, chooser->detailList, chooser->actionButton, chooser->exitButton,
                                       chooser->combo};
        QCOMPARE(walk, expected);
    }

    void listAndSheet()
    {
        testkit::DataTree tree;
        writeInstallations(tree);
        QVERIFY(tree.writeFile("/meridodata/datameapanel/m1", "mdata = 2011/04/03\nmtime = 09:05\nmcom = x\n"
                                                                "mnpan = 1\nmisc = 8\nmvoc = 36\n"));
        // Replaces the a1 written by the helper with one that links the measure file m1, which the
        // viewer at the end of the chain has to open.
        QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\ncity = Alba\npmea = m1\n"));
        QVERIFY(tree.writeFile(CompanyDir + "/rossi", "surn = Rossi\ncode = C0042\nsinst = a1\nsinst = b2\n"
                                                      "sinst = gone\n"));
        QVERIFY(tree.writeFile(CompanyDir + "/bianchi", "surn = Bianchi\nnin = 12345678901\ncode = C1\n"));
        ListCompany list(nullptr);
        QCOMPARE(list.infoBar->titleLabel->text(), QStringLiteral("Lista Aziende"));
        // Row 0 is the header, so companies start at row 1. Bianchi comes first although it was
        // written second, and Rossi, without a nin, gets no empty column.
        QCOMPARE(listTexts(list.itemList),
                 QStringList({"Cogn./Denom.\tCod.", "Bianchi\t12345678901\tC1", "Rossi\tC0042"}));
        QTRY_COMPARE(list.size(), QSize(480, 272));
        testkit::saveScreenshot(&list, "listcompany");

        QStringList emptyRows;
        auto emptyWatch = whenModal<ViewCompany>([&](ViewCompany* sheet) {
            emptyRows = listTexts(sheet->itemList);
            QVERIFY(!sheet->viewButton->isEnabled());
            sheet->itemList->setCurrentRow(0);
            sheet->goToEnableView();
            sheet->viewButton->click();  // the header opens nothing
            sheet->reject();
        });
        list.itemList->setCurrentRow(1);
        list.openButton->click();
        QVERIFY(*emptyWatch);
        QCOMPARE(emptyRows, QStringList({"Id\tCittà"}));

        QString viewed;
        // One click on the list opens the company sheet, from which the installation sheet and
        // then the viewer open, each inside the click of the one before. All three watchers
        // therefore have to be armed before that click.
        auto viewerWatch = whenModal<ViewMeasures>([&](ViewMeasures* viewer) {
            viewed = viewer->measureNode->fileName;
            viewer->reject();
        });
        auto installationWatch = whenModal<ViewInstallation>([&](ViewInstallation* sheet) {
            sheet->panelList->setCurrentRow(0);
            sheet->goToViewGraphPanel();
            sheet->graphButton->click();
            sheet->reject();
        });
        auto sheetWatch = whenModal<ViewCompany>([&](ViewCompany* sheet) {
            // The link to "gone" is left out here, whereas the edit form would list it as
            // Cancellato.
            QCOMPARE(listTexts(sheet->itemList), QStringList({"Id\tCittà", "A1\tAlba", "B2\tBra"}));
            testkit::saveScreenshot(sheet, "viewcompany");
            sheet->itemList->setCurrentRow(1);
            sheet->goToEnableView();
            sheet->viewButton->click();
            sheet->reject();
        });
        list.itemList->setCurrentRow(2);
        list.openButton->click();
        QVERIFY(*sheetWatch);
        QVERIFY(*installationWatch);
        // Reached through the sinst line of rossi and the pmea line of a1, so it checks the whole
        // chain of links.
        QCOMPARE(viewed, QStringLiteral("m1"));
    }

    // Screens opened by touches from the main window down to the curve
    // viewer: a short Escape closes the viewer only, the installation sheet
    // beneath is active with its focus, which Down moves; Escape held for
    // four polls then walks back the four screens to the main window.
    void escapeOnTheViewerClosesItOnly()
    {
        testkit::DataTree tree;
        loadTranslation(qTranslator, getFileTraslator(LANG_IT));
        QVERIFY(tree.writeFile("/meridodata/datameapanel/m1", "mdata = 2011/04/03\nmtime = 09:05\nmcom = x\n"
                                                                "mnpan = 1\nmisc = 8\nmvoc = 36\n"));
        QVERIFY(tree.writeFile(InstallationDir + "/a1", "id = A1\ncity = Alba\npmea = m1\n"));
        QVERIFY(tree.writeFile(CompanyDir + "/rossi", "surn = Rossi\ncode = C0042\nsinst = a1\n"));
        Orbel window(nullptr);
        QApplication::setActiveWindow(&window);
        auto touchRow = [](QListWidget* list, int row) {
            // Item rectangles are in viewport coordinates, so the touch goes to the viewport and
            // not to the list.
            touch(list->viewport(), list->visualItemRect(list->item(row)).center());
        };
        // A QPointer turns null when its widget is deleted, so the list can still be read after
        // the screens are gone.
        QList<QPointer<QWidget>> opened;
        // These results are gathered inside the nested callbacks and checked after the screens
        // have closed, because a QVERIFY failing in a callback leaves only that callback.
        bool viewerClosedAlone = false;
        bool sheetActive = false;
        bool focusMoved = false;
        int walkedBack = 0;
        auto menuWatch = whenModal<ArchiveCompany>([&](ArchiveCompany* menu) {
            opened << menu;
            touch(menu->listButton);
        });
        auto listWatch = whenModal<ListCompany>([&](ListCompany* list) {
            opened << list;
            touchRow(list->itemList, 1);
            touch(list->openButton);
        });
        auto sheetWatch = whenModal<ViewCompany>([&](ViewCompany* sheet) {
            opened << sheet;
            touchRow(sheet->itemList, 1);
            touch(sheet->viewButton);
        });
        // The viewer is left out of opened, which holds the four screens beneath it that have to
        // survive this Escape.
        auto viewerWatch = whenModal<ViewMeasures>([&](ViewMeasures*) { QCOMPARE(holdForPolls(Qt::Key_Escape), 1); });
        auto installationWatch = whenModal<ViewInstallation>([&](ViewInstallation* sheet) {
            opened << sheet;
            touchRow(sheet->panelList, 0);
            touch(sheet->graphButton);
            // Back from the viewer.
            viewerClosedAlone = std::all_of(opened.cbegin(), opened.cend(),
                                            [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
            sheetActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == sheet; }, testkit::WaitMs);
            if (!sheetActive || !sheet->graphButton->hasFocus())
                return;
            testkit::saveScreenshot(sheet, "viewinstallation-after-viewer");
            // One poll of Down moves the focus from the graph button, where the touch had left it,
            // to the string list.
            QCOMPARE(holdForPolls(Qt::Key_Down), 1);
            focusMoved = QTest::qWaitFor([&] { return sheet->stringList->hasFocus(); }, testkit::WaitMs);
            // One screen closes per poll: installation sheet, company sheet, list, then menu. A
            // poll too many would reach the main window, whose visibility is checked below.
            walkedBack = holdForPolls(Qt::Key_Escape, 4);
        });
        touch(window.archiveCompanyButton);
        QVERIFY(*menuWatch && *listWatch && *sheetWatch && *installationWatch && *viewerWatch);
        QVERIFY(viewerClosedAlone);
        QVERIFY(sheetActive);
        QVERIFY(focusMoved);
        QCOMPARE(walkedBack, 4);
        // The screens must be deleted and not merely hidden. The check is retried because deletion
        // may come later than closing.
        QTRY_VERIFY(std::none_of(opened.cbegin(), opened.cend(), [](const QPointer<QWidget>& w) { return w; }));
        QVERIFY(window.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    // In every language each archive screen is titled with the words of the
    // main-window button that opens it.
    void archiveTitlesMatchTheirButtons_data()
    {
        QTest::addColumn<int>("language");
        for (int language : {LANG_IT, LANG_EN, LANG_DE, LANG_FR, LANG_ES})
            QTest::newRow(qPrintable(QString::number(language))) << language;
    }
    void archiveTitlesMatchTheirButtons()
    {
        QFETCH(int, language);
        testkit::DataTree tree;
        QTranslator translator;
        QVERIFY(loadTranslation(&translator, getFileTraslator(language)));
        // Qt searches the translator installed last first, so this one takes precedence over the
        // shared one. It has to be in place before the window is built, as the widgets take their
        // texts then.
        qApp->installTranslator(&translator);
        {
            Orbel window(nullptr);
            testkit::saveScreenshot(&window, QStringLiteral("orbel-%1").arg(language));
            for (QPushButton* button : {window.archivePanelButton, window.archiveMeasuresButton,
                                        window.archiveInstallationButton, window.archiveCompanyButton}) {
                QString title;
                // The four buttons open screens of different types, so the match is on any other
                // window with an InfoBar. The cast below relies on all of them being dialogs.
                auto watch = whenModal(
                    [&window](QWidget* w) { return w != &window && w->findChild<InfoBar*>(); },
                    [&](QWidget* w) {
                        title = w->findChild<InfoBar*>()->titleLabel->text();
                        testkit::saveScreenshot(w, QStringLiteral("%1-%2").arg(w->objectName()).arg(language));
                        static_cast<QDialog*>(w)->reject();
                    });
                button->click();
                QVERIFY(*watch);
                // A button breaks its text over lines, while the title holds the same words on one
                // line, so line breaks count as spaces.
                QCOMPARE(title, button->text().replace('\n', ' '));
            }
        }
        // The block above has destroyed the window by now. On an early return the destructor of
        // the translator takes it out instead.
        qApp->removeTranslator(&translator);
    }

    // The whole archive from the main menu with the front-panel keys only:
    // every menu, each of its screens, and back.
    void walkWithKeys()
    {
        testkit::DataTree tree;
        loadTranslation(qTranslator, getFileTraslator(LANG_IT));
        Orbel window(nullptr);
        QApplication::setActiveWindow(&window);
        QStringList seen;
        auto tabTo = [](QWidget* screen, QWidget* target) {
            // The limit of 20 ends the search when the target cannot be reached by Tab. A target
            // that already has the focus needs no key at all.
            for (int k = 0; k < 20 && !target->hasFocus(); ++k)
                if (!pressKey(Qt::Key_Tab, screen))
                    return false;
            return target->hasFocus();
        };
        // Return on button of screen opens a screen, which Escape closes.
        auto visit = [&](QWidget* screen, QPushButton* button) {
            // The menu is itself a dialog, so it has to be excluded, or the watcher could act on
            // the screen the visit starts from.
            auto watch = whenModal([screen](QWidget* w) { return w != screen && qobject_cast<QDialog*>(w); },
                                   [&](QWidget* w) {
                                       seen << w->objectName();
                                       QVERIFY(pressKey(Qt::Key_Escape, w));
                                   });
            QVERIFY(tabTo(screen, button));
            QVERIFY(pressKey(Qt::Key_Return, screen));
            QVERIFY(*watch);
            // Active again once the screen above has closed.
            QTRY_COMPARE(QApplication::activeWindow(), screen);
        };
        // Opens a menu from the main window and runs visitMenu while the menu is still open, so
        // the watchers of visit work inside this one. visitMenu is a template parameter because
        // each menu brings its own lambda.
        auto menuWalk = [&](QPushButton* mainButton, auto visitMenu) {
            auto watch = whenModal([&window](QWidget* w) { return w != &window && qobject_cast<ArchiveMenu*>(w); },
                                   [&](QWidget* w) {
                                       seen << w->objectName();
                                       // tabTo tests for focus, which needs the menu to be the
                                       // active window.
                                       QApplication::setActiveWindow(w);
                                       visitMenu(w);
                                       // Sent only after all the visits; it closes the menu and
                                       // lets the Return that opened it come back.
                                       QVERIFY(pressKey(Qt::Key_Escape, w));
                                   });
            QVERIFY(tabTo(&window, mainButton));
            QVERIFY(pressKey(Qt::Key_Return, &window));
            QVERIFY(*watch);
            QTRY_COMPARE(QApplication::activeWindow(), &window);
        };
        menuWalk(window.archiveCompanyButton, [&](QWidget* w) {
            // The watcher checks only for an ArchiveMenu. The cast relies on the main button
            // opening the matching menu, whose object name is compared at the end.
            auto* menu = static_cast<ArchiveCompany*>(w);
            for (QPushButton* b : {menu->newButton, menu->editButton, menu->listButton, menu->deleteButton})
                visit(menu, b);
        });
        menuWalk(window.archiveInstallationButton, [&](QWidget* w) {
            auto* menu = static_cast<ArchiveInstallation*>(w);
            for (QPushButton* b : {menu->newButton, menu->editButton, menu->listButton, menu->deleteButton})
                visit(menu, b);
        });
        // This menu is walked through two buttons only, and both lead to a screen named
        // ListMeasures, so that name ends the list twice.
        menuWalk(window.archiveMeasuresButton, [&](QWidget* w) {
            auto* menu = static_cast<ArchiveMeasures*>(w);
            for (QPushButton* b : {menu->listButton, menu->deleteButton})
                visit(menu, b);
        });
        // Names are recorded on opening, so each menu comes before its own screens, in the order
        // of the buttons pressed.
        QCOMPARE(seen, QStringList({"ArchiveCompany", "InsertCompany", "SelectEditCompany", "ListCompany",
                                    "SelectDelCompany", "ArchiveInstallation", "InsertInstallation",
                                    "SelectEditInstallation", "ListInstallation", "SelectDelInstallation",
                                    "ArchiveMeasures", "ListMeasures", "ListMeasures"}));
        QVERIFY(window.isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included below, after the class.
MERIDO_SCREEN_TEST_MAIN(TestArchiveCompanies)
#include "tst_archivecompanies.moc"
