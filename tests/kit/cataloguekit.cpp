/*
 * Builds a small module catalogue under a test's data root and drives form fields through the
 * on-screen keyboard. The write helpers lay down the brand and model files, which CatalogueRoot
 * then reads into a brand list it owns. The touch and entry helpers arm their answers before the
 * touch, because a modal window would otherwise hold the test inside it.
 */
#include "tests/kit/cataloguekit.h"

#include "embkeyboard/embkeyboard.h"
#include "tests/kit/screentest.h"

#include <QLineEdit>

namespace cataloguekit {

QByteArray modelText(const QByteArray& name, float pmax, float vmpp, float impp, float voc, float isc, int type,
                     float kvoc)
{
    auto number = [](float value, int decimals) { return QByteArray::number(double(value), 'f', decimals); };
    return "version = " MERIDO_VERSION "\nname = " + name + "\npmax = " + number(pmax, 2) + "\nnoct = 45.00\nimpp = " +
           number(impp, 2) + "\nvmpp = " + number(vmpp, 2) + "\nisc = " + number(isc, 2) + "\nvoc = " +
           number(voc, 2) + "\ntype = " + QByteArray::number(type) + "\nkisc = 0.0500\nkvoc = " + number(kvoc, 4) +
           "\nkpmax = -0.4500\ntollp = 3.00\ntollm = 0.00\n";
}

bool writeBrand(const testkit::DataTree& root, const QString& dir, const QByteArray& name)
{
    return root.writeFile(Catalogue + '/' + dir + "/iname", name + '\n');
}

bool writeModel(const testkit::DataTree& root, const QString& dir, const QString& file, const QByteArray& content)
{
    return root.writeFile(Catalogue + '/' + dir + '/' + file, content);
}

// In "alfa" the file names and model names sort in opposite orders (a200 is Zeta, b100 is Alfa),
// so a test can tell which one a list is sorted by.
bool writeFixture(const testkit::DataTree& root)
{
    return writeBrand(root, "alfa", "Alfa Solar") && writeBrand(root, "beta", "Beta") &&
           writeBrand(root, "xyz", "Xyz") &&
           writeModel(root, "alfa", "a200", modelText("Zeta", 200, 30.5f, 6.56f, 37.6f, 7.1f, 1, -0.35f)) &&
           writeModel(root, "alfa", "b100", modelText("Alfa", 100, 18.2f, 5.5f, 22.1f, 5.9f, 2, -0.33f)) &&
           writeModel(root, "xyz", "m1", modelText("XY 250", 250, 30.5f, 8.2f, 37.6f, 8.8f, 3, -0.3f));
}

CatalogueRoot::CatalogueRoot()
{
    valid = tree.isValid() && writeFixture(tree);
    brands = readListBrandPanel(nullptr);
}

CatalogueRoot::~CatalogueRoot() { closeListBrandPanel(brands); }

// Pointers into the earlier list dangle after this call.
void CatalogueRoot::readBrands()
{
    closeListBrandPanel(brands);
    brands = readListBrandPanel(nullptr);
}

void CatalogueTest::init()
{
    fixture = std::make_unique<CatalogueRoot>();
    QVERIFY(fixture->isValid());
    root = &fixture->tree;
}

// Releases the root before the next init, whose assignment would otherwise build the new root
// while the old one still lived.
void CatalogueTest::cleanup() { fixture.reset(); }

std::shared_ptr<screentest::BoxSeen> touchAnswered(QWidget* button)
{
    auto box = screentest::answerNextBox(QMessageBox::Ok);
    screentest::touch(button);
    return box;
}

namespace {

Entry run(QLineEdit* edit, const std::function<void(EmbKeyboard*)>& answer)
{
    Entry entry;
    auto box = screentest::answerNextBox(QMessageBox::Ok);
    auto keyboard = screentest::whenModal<EmbKeyboard>([&](EmbKeyboard* shown) {
        // Start text and title are taken first, since answer changes the line and closes the
        // keyboard.
        entry.start = shown->lineEdit->text();
        entry.title = shown->windowTitle();
        answer(shown);
    });
    screentest::touch(edit);
    entry.boxShown = box->shown;
    entry.boxTitle = box->title;
    entry.boxInformative = box->informativeText;
    return entry;
}

}  // namespace

Entry enter(QLineEdit* edit, const QString& text)
{
    return run(edit, [text](EmbKeyboard* keyboard) {
        // Without this, the typed text would join the field's start text.
        screentest::clearText(keyboard);
        screentest::typeText(keyboard, text);
        screentest::touchKey(keyboard, QString::fromLatin1(EmbKeyboard::EnterName));
    });
}

Entry enterAtOnce(QLineEdit* edit, const QString& text)
{
    return run(edit, [text](EmbKeyboard* keyboard) {
        keyboard->lineEdit->setText(text);
        screentest::touchKey(keyboard, QString::fromLatin1(EmbKeyboard::EnterName));
    });
}

}  // namespace cataloguekit
