#pragma once
#include "tests/kit/datatree.h"

#include "storage/catalogue.h"
#include "tests/kit/screentest.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLineEdit;
class QWidget;

// A module catalogue to test the catalogue screens on, and the entry of a
// form field through the on-screen keyboard.
namespace cataloguekit {

const QString Catalogue = QStringLiteral("/meridodata/datapanel");

// A model file with name and the twelve values given in file order.
QByteArray modelText(const QByteArray& name, float pmax, float vmpp, float impp, float voc, float isc, int type,
                     float kvoc);

// Three brands: "alfa" (Alfa Solar) with a200 "Zeta" and b100 "Alfa",
// "beta" (Beta) without models, "xyz" (Xyz) with m1 "XY 250".
bool writeFixture(const testkit::DataTree& root);
bool writeBrand(const testkit::DataTree& root, const QString& dir, const QByteArray& name);
bool writeModel(const testkit::DataTree& root, const QString& dir, const QString& file, const QByteArray& content);

// A fresh root with the fixture and its brand list, which a test may
// replace; the list then held is released with the root.
struct CatalogueRoot {
    CatalogueRoot();
    ~CatalogueRoot();
    bool isValid() const { return valid; }
    // Releases the list and reads the catalogue again.
    void readBrands();

    testkit::DataTree tree;
    _listBrand* brands = nullptr;
    bool valid = false;
};

// The catalogue screens' tests: a fresh fixture root for each test.
class CatalogueTest : public QObject {
    Q_OBJECT
protected:
    QStringList files(const QString& dir) const { return root->files(Catalogue + '/' + dir); }
    QByteArray read(const QString& path) const { return root->readFile(Catalogue + '/' + path); }

    std::unique_ptr<CatalogueRoot> fixture;
    testkit::DataTree* root = nullptr;

private slots:
    void init();
    void cleanup();
};

// Touches a button and answers the box it opens with Ok.
std::shared_ptr<screentest::BoxSeen> touchAnswered(QWidget* button);

// What the entry showed: keyboard start text and title, and the box of a
// refusal (its title and informative text; empty when none was shown).
struct Entry {
    QString start;
    QString title;
    bool boxShown = false;
    QString boxTitle;
    QString boxInformative;
};
// Touches edit, types text and touches ENTER; a refusal box is answered.
Entry enter(QLineEdit* edit, const QString& text);
// The same with the keyboard's line set at once (long texts).
Entry enterAtOnce(QLineEdit* edit, const QString& text);

}  // namespace cataloguekit
