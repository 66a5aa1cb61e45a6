// The reference-model chooser on a catalogue fixture: sorting, the
// characteristics, the buttons' states, confirmation and the catalogue
// screens it opens.
#include "catalogue/editselpanel.h"
#include "catalogue/newpanel.h"
#include "measurement/referencepanel.h"
#include "screenkit/infobar.h"
#include "tests/kit/cataloguekit.h"
#include "tests/kit/modelkit.h"
#include "tests/kit/screentest.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <memory>

using screentest::listTexts;

// Each test works on its own data tree, made in init(). It writes a catalogue there first, then
// opens the chooser, since the brand list is checked as soon as the constructor returns. Rows are
// picked by their text through choose(), and the checks read both the list texts and the chooser's
// own pointers.
class TestReferencePanel : public QObject {
    Q_OBJECT
    std::unique_ptr<testkit::DataTree> root;

    // The panel is made active so that key presses can reach its focused list. Nothing here calls
    // show(), yet nothingToConfirm() expects the panel to be visible.
    std::unique_ptr<ReferencePanel> openChooser()
    {
        auto chooser = std::make_unique<ReferencePanel>(nullptr);
        QApplication::setActiveWindow(chooser.get());
        return chooser;
    }
    // Without a matching row value(0) is null, which clears the current item, so a wrong text
    // shows up in the checks that follow.
    static void choose(QListWidget* list, const QString& text)
    {
        list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
    }

private slots:
    void init()
    {
        root = std::make_unique<testkit::DataTree>();
        QVERIFY(root->isValid());
    }
    // The chooser is a local of the test function, so it is gone before its data tree is removed.
    void cleanup() { root.reset(); }

    void sortedBrandsAndCharacteristics()
    {
        _panelFeature f{};
        f.pmax = 250;
        f.vmpp = 30.5f;
        f.impp = 8.2f;
        f.voc = 37.6f;
        f.isc = 8.8f;
        // Written in reverse, so the sorted list cannot simply be the order of writing.
        for (auto [dir, name] : {std::pair{"g", "Gamma"}, {"b", "Beta"}, {"a", "Alfa"}})
            QVERIFY(modelkit::writeModel(*root, dir, name, "m1", QByteArray(name) + " 250", f));
        auto chooser = openChooser();
        QCOMPARE(chooser->infoBar->titleLabel->text(), QString("Modulo di Riferimento"));
        QCOMPARE(listTexts(chooser->brandWidget), QStringList({"Alfa", "Beta", "Gamma"}));
        QVERIFY(!chooser->confirmButton->isEnabled() && !chooser->editButton->isEnabled());

        choose(chooser->brandWidget, "Beta");
        QCOMPARE(listTexts(chooser->modelWidget), QStringList({"Beta 250"}));
        QVERIFY(!chooser->confirmButton->isEnabled());
        choose(chooser->modelWidget, "Beta 250");
        // Power has one decimal and the other values two: 250 becomes "250.0" and 8.2 becomes
        // "8.20".
        QCOMPARE(listTexts(chooser->featureWidget),
                 QStringList({"Pmax \n250.0 W", "Vmpp \n30.50 V", "Impp \n8.20 A", "Voc \n37.60 V", "Isc \n8.80 A"}));
        QVERIFY(chooser->modelShown && chooser->confirmButton->isEnabled() && chooser->editButton->isEnabled());

        // Another brand: nothing shown, nothing to confirm.
        choose(chooser->brandWidget, "Gamma");
        QVERIFY(listTexts(chooser->featureWidget).isEmpty());
        QVERIFY(!chooser->modelShown && !chooser->confirmButton->isEnabled());
        choose(chooser->modelWidget, "Gamma 250");
        testkit::saveScreenshot(chooser.get(), "referencepanel-chosen");
        screentest::touch(chooser->confirmButton);
        QCOMPARE(chooser->result(), int(QDialog::Accepted));
        // Directory and shown name differ on purpose ("g" and "Gamma"), so a mix-up of the two
        // fields would fail here.
        QCOMPARE(QByteArray(chooser->selectedBrand->dirName), QByteArray("g"));
        QCOMPARE(QByteArray(chooser->selectedBrand->name), QByteArray("Gamma"));
        QCOMPARE(QByteArray(chooser->selectedModel->fileName), QByteArray("m1"));
        QCOMPARE(QByteArray(chooser->selectedModel->name), QByteArray("Gamma 250"));
    }

    // "Conferma" and "Modifica" do nothing unless a model is shown.
    void nothingToConfirm()
    {
        QVERIFY(cataloguekit::writeFixture(*root));
        auto chooser = openChooser();
        choose(chooser->brandWidget, "Beta");
        // A brand without models gets the single row "Vuoto", which can be selected like a model
        // but shows none.
        QCOMPARE(listTexts(chooser->modelWidget), QStringList({"Vuoto"}));
        choose(chooser->modelWidget, "Vuoto");
        QVERIFY(!chooser->modelShown);
        // The buttons are enabled by force and the slots called directly, so that the slots' own
        // check for a shown model is tested and not just the disabled buttons.
        chooser->confirmButton->setEnabled(true);
        chooser->editButton->setEnabled(true);
        // Set up before the call, because a modal form would hold goToEditPanel() until it closes;
        // rejecting it keeps a failing test from hanging.
        auto edit = screentest::whenModal<EditSelectedPanel>([](EditSelectedPanel* e) { e->reject(); });
        chooser->goToEditPanel();
        chooser->goToConfirmPanel();
        QVERIFY(!*edit);
        QVERIFY(chooser->isVisible());
        QVERIFY(!chooser->selectedBrand && !chooser->selectedModel);
    }

    void emptyCatalogue()
    {
        auto chooser = openChooser();
        // Here "Vuoto" stands in the brand list; choosing it leaves the model list without any
        // row, not even a second "Vuoto".
        QCOMPARE(listTexts(chooser->brandWidget), QStringList({"Vuoto"}));
        choose(chooser->brandWidget, "Vuoto");
        QVERIFY(listTexts(chooser->modelWidget).isEmpty());
        QVERIFY(screentest::pressKey(Qt::Key_Escape, chooser.get()));
        QCOMPARE(chooser->result(), int(QDialog::Rejected));
    }

    // After "Nuovo Modello", even cancelled, no brand is chosen.
    void newModelCancelled()
    {
        QVERIFY(cataloguekit::writeFixture(*root));
        auto chooser = openChooser();
        choose(chooser->brandWidget, "Alfa Solar");
        choose(chooser->modelWidget, "Zeta");
        QVERIFY(chooser->modelShown);
        bool sameList = false;
        auto form = screentest::whenModal<NewPanel>([&](NewPanel* p) {
            // Compares pointers: the form must work on the chooser's own brand list, not on a
            // copy.
            sameList = p->brandList == chooser->brandList;
            p->reject();
        });
        screentest::touch(chooser->newButton);
        // The touch returns only once the modal form is closed, so both flags are final here.
        QVERIFY(*form && sameList);
        QVERIFY(listTexts(chooser->modelWidget).isEmpty() && listTexts(chooser->featureWidget).isEmpty());
        QCOMPARE(listTexts(chooser->brandWidget), QStringList({"Alfa Solar", "Beta", "Xyz"}));
        QVERIFY(!chooser->modelList && !chooser->modelShown && !chooser->confirmButton->isEnabled());
    }

    // The front-panel Return on the focused brand list reads its models.
    void returnOnTheBrandList()
    {
        QVERIFY(cataloguekit::writeFixture(*root));
        auto chooser = openChooser();
        // With its signals blocked the list changes its current row without the chooser noticing,
        // so the models read later can only come from the Return key.
        chooser->brandWidget->blockSignals(true);
        choose(chooser->brandWidget, "Xyz");
        chooser->brandWidget->blockSignals(false);
        QVERIFY(listTexts(chooser->modelWidget).isEmpty());
        chooser->brandWidget->setFocus();
        QVERIFY(screentest::pressKey(Qt::Key_Return, chooser.get()));
        QCOMPARE(listTexts(chooser->modelWidget), QStringList({"XY 250"}));
    }
};

MERIDO_SCREEN_TEST_MAIN(TestReferencePanel)
#include "tst_referencepanel.moc"
