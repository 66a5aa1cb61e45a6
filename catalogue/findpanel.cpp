/*
 * Searches the catalogue for models whose Pmax, Vmpp and Impp fit the entered values. Each
 * quantity has an exact, a minimum and a maximum field and one flag that makes it count.
 * editLineObject opens the keypad and hands the text to takeEntry, which checks it and sets the
 * flag; the search button is enabled while a flag is set. findPanelInDB then reads the fields into
 * criteria, goes through the models brand by brand and gathers the matching rows before listing
 * them.
 */
#include "catalogue/findpanel.h"

#include "catalogue/screenparts.h"
#include "embkeyboard/embkeyboard.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "screenkit/rowlist.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

namespace {

// Longest names, in characters, that a result row shows; the rest is cut off.
constexpr int BrandCut = 8;
constexpr int ModelCut = 10;

// These two enums index Criteria, Texts and the tables of fields and flags, so a new entry needs
// its place in each of them, in the same order. The Count entries give the table sizes.
enum CriterionIndex { PmaxCriterion, VmppCriterion, ImppCriterion, CriterionCount };
enum Kind { Exact, Minimum, Maximum, KindCount };

struct CriterionSpec {
    const char* name;
    const char* unit;
    // A pointer to member lets one loop read pmax, vmpp or impp from a feature by the criterion's
    // index.
    float _panelFeature::*value;
    // Pmax bounds are inclusive, the others exclusive.
    bool inclusive;
};
// QT_TRANSLATE_NOOP only marks a text for translation; tr() looks it up when it is shown.
const CriterionSpec Criteria[CriterionCount] = {
    {QT_TRANSLATE_NOOP("FindPanel", "Pmax"), "W", &_panelFeature::pmax, true},
    {QT_TRANSLATE_NOOP("FindPanel", "Vmpp"), "V", &_panelFeature::vmpp, false},
    {QT_TRANSLATE_NOOP("FindPanel", "Impp"), "A", &_panelFeature::impp, false},
};

// Keyboard and box titles, the refusals' box titles and texts, by field.
struct FieldTexts {
    const char* title;
    // Null means that the title is used for refusals as well.
    const char* refusalTitle;
    const char* notNumber;
    const char* negative;
    // Null for Exact, since takeEntry returns before it compares bounds for that kind.
    const char* conflict;
};
const FieldTexts Texts[CriterionCount][KindCount] = {
    {{QT_TRANSLATE_NOOP("FindPanel", "Pmax"), nullptr, QT_TRANSLATE_NOOP("FindPanel", "Pmax : "),
      QT_TRANSLATE_NOOP("FindPanel", "Pmax non può essere negativa : "), nullptr},
     {QT_TRANSLATE_NOOP("FindPanel", "Pmax Minima"), nullptr, QT_TRANSLATE_NOOP("FindPanel", "Pmax : "),
      QT_TRANSLATE_NOOP("FindPanel", "Pmax Minima non può essere negativa : "),
      QT_TRANSLATE_NOOP("FindPanel", "Pmax minima è maggiore di Pmax massima")},
     {QT_TRANSLATE_NOOP("FindPanel", "Pmax Massima"), nullptr, QT_TRANSLATE_NOOP("FindPanel", "Pmax : "),
      QT_TRANSLATE_NOOP("FindPanel", "Pmax Massima non può essere negativa : "),
      QT_TRANSLATE_NOOP("FindPanel", "Pmax Massima è minore di Pmax Minima.")}},
    {{QT_TRANSLATE_NOOP("FindPanel", "Vmpp"), nullptr, QT_TRANSLATE_NOOP("FindPanel", "Vmpp : "),
      QT_TRANSLATE_NOOP("FindPanel", "Vmpp non può essere negativa : "), nullptr},
     {QT_TRANSLATE_NOOP("FindPanel", "Vmpp Minima"), nullptr, QT_TRANSLATE_NOOP("FindPanel", "Vmpp : "),
      QT_TRANSLATE_NOOP("FindPanel", "Vmpp Minima non può essere negativa : "),
      QT_TRANSLATE_NOOP("FindPanel", "Vmpp Minima è maggiore di Vmpp Massima")},
     {QT_TRANSLATE_NOOP("FindPanel", "Vmpp Massima"), nullptr, QT_TRANSLATE_NOOP("FindPanel", "Vmpp : "),
      QT_TRANSLATE_NOOP("FindPanel", "Vmpp Massima non può essere negativa : "),
      QT_TRANSLATE_NOOP("FindPanel", "Vmpp Massima è minore di Vmpp Minima.")}},
    {{QT_TRANSLATE_NOOP("FindPanel", "Impp"), nullptr, QT_TRANSLATE_NOOP("FindPanel", "Impp : "),
      QT_TRANSLATE_NOOP("FindPanel", "Impp non può essere negativa : "), nullptr},
     {QT_TRANSLATE_NOOP("FindPanel", "Impp Minima"), QT_TRANSLATE_NOOP("FindPanel", "Minimum Impp"),
      QT_TRANSLATE_NOOP("FindPanel", "Impp : "), QT_TRANSLATE_NOOP("FindPanel", "Impp Minima non può essere negativa : "),
      QT_TRANSLATE_NOOP("FindPanel", "Impp Minima è maggiore di Impp Massima.")},
     {QT_TRANSLATE_NOOP("FindPanel", "Impp Massima"), nullptr, QT_TRANSLATE_NOOP("FindPanel", "Impp : "),
      QT_TRANSLATE_NOOP("FindPanel", "Impp Massima non può essere negativa : "),
      QT_TRANSLATE_NOOP("FindPanel", "Impp Massima è minore di Impp Minima.")}},
};

// A field's number; none for an empty field or a text that is no number.
std::optional<float> numberOf(const QLineEdit* edit)
{
    float value = 0;
    // The optional keeps "nothing entered" apart from a number, so a missing bound is not taken
    // for a bound of 0.
    if (edit->text().isEmpty() || !screenkit::toEntryFloat(edit->text(), &value))
        return std::nullopt;
    return value;
}

}  // namespace

// One criterion of a search as read from its fields.
struct FindPanel::Criterion {
    bool active;
    bool inclusive;
    std::optional<float> exact;
    std::optional<float> minimum;
    std::optional<float> maximum;

    // An inactive criterion accepts everything, so it does not narrow the search. With bounds 200
    // and 250, an inclusive criterion takes both 200 and 250, while an exclusive one takes only
    // values strictly between them.
    bool accepts(float x) const
    {
        if (!active)
            return true;
        // An exact hit is enough by itself; the bounds are looked at only after a miss.
        if (exact && x == *exact)
            return true;
        // Without this test two missing bounds would both count as met below, and a missed exact
        // value would still be accepted.
        if (!minimum && !maximum)
            return false;
        const bool aboveMinimum = !minimum || (inclusive ? x >= *minimum : x > *minimum);
        const bool belowMaximum = !maximum || (inclusive ? x <= *maximum : x < *maximum);
        return aboveMinimum && belowMaximum;
    }
};

FindPanel::FindPanel(QWidget* parent, _listBrand* brandList)
    : ScreenDialog(parent, platform::FullScreenFlags), brandCursor(brandList), brandList(brandList)
{
    setObjectName(QStringLiteral("FindPanel"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Ricerca Modulo"));

    // Holds the addresses of the member pointers because the fields are made only in the loop
    // below; edit() can be used once that loop is done.
    QLineEdit** edits[CriterionCount][KindCount] = {{&pmaxEdit, &pmaxMinEdit, &pmaxMaxEdit},
                                                    {&vmppEdit, &vmppMinEdit, &vmppMaxEdit},
                                                    {&imppEdit, &imppMinEdit, &imppMaxEdit}};
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    for (int c = 0; c < CriterionCount; ++c) {
        const QString name = tr(Criteria[c].name);
        const QString unit = QString::fromLatin1(Criteria[c].unit);
        for (int k = 0; k < KindCount; ++k)
            *edits[c][k] = new QLineEdit(this);
        // Stands between the two bounds and reads "W < Pmax <" for the first row. The rich text
        // format is what turns the entities into signs.
        auto* between = new QLabel(unit + QStringLiteral(" &lt; ") + name + QStringLiteral(" &lt;"), this);
        between->setTextFormat(Qt::RichText);
        grid->addWidget(new QLabel(name, this), c, 0);
        grid->addWidget(*edits[c][Exact], c, 1);
        grid->addWidget(new QLabel(unit, this), c, 2);
        grid->addWidget(*edits[c][Minimum], c, 4);
        grid->addWidget(between, c, 5);
        grid->addWidget(*edits[c][Maximum], c, 6);
        grid->addWidget(new QLabel(unit, this), c, 7);
    }
    // Column 3 holds no widget; its stretch keeps the exact value apart from the bounds.
    grid->setColumnStretch(3, 8);

    findList = new QListWidget(this);
    screenkit::useUniformRows(findList);
    countLabel = new QLabel(this);
    findButton = newScreenButton(this, tr("Cerca"), ":/icon/find-panel.png");
    // Nothing can be searched until an entry has set a flag.
    findButton->setEnabled(false);
    resetButton = newScreenButton(this, tr("Reset"), ":/icon/view-refresh.png");
    exitButton = newScreenButton(this, tr("Exit"), ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Modello trovato : "), this));
    countRow->addWidget(countLabel);
    countRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(findButton);
    buttons->addWidget(resetButton);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(infoBar);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(findList);
    layout->addLayout(countRow);
    layout->addLayout(buttons);

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(resetButton, &QPushButton::clicked, this, &FindPanel::resetParameters);
    connect(findButton, &QPushButton::clicked, this, &FindPanel::findPanelInDB);
    for (int c = 0; c < CriterionCount; ++c)
        for (int k = 0; k < KindCount; ++k)
            addEntryField({edit(c, k), tr(Texts[c][k].title), true, nullptr});
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {resetButton, [this] { resetParameters(); }},
                     {findButton, [this] { findPanelInDB(); }}};
    // Three columns, each wrapping round: the fields of one kind and a button.
    QPushButton* columnButtons[KindCount] = {findButton, resetButton, exitButton};
    for (int k = 0; k < KindCount; ++k) {
        const std::vector<QWidget*> column = {edit(PmaxCriterion, k), edit(VmppCriterion, k), edit(ImppCriterion, k),
                                              columnButtons[k]};
        // For n = 0 of 4 the neighbours are 1 and (0 + 4 - 1) % 4 = 3, so the first field and the
        // button are joined. Adding the size before taking 1 away keeps the unsigned index from
        // dropping below zero.
        for (size_t n = 0; n < column.size(); ++n)
            keys.focusOrder.push_back(
                {column[n], {column[(n + 1) % column.size()]}, {column[(n + column.size() - 1) % column.size()]}});
    }
    showScreen();
}

FindPanel::~FindPanel()
{
    delete infoBar;
    // modelList is filled only during a search, which releases it after each brand. brandList is
    // not released here because it belongs to the opener.
    closeListModelBrand(modelList);
    modelList = nullptr;
    modelCursor = nullptr;
    brandCursor = brandList;
}

// Zero gives an empty text, in a field as well as in a result column. The search reads the fields
// back, so it works with two decimals: an entry of 7.456 is searched as 7.46.
QString FindPanel::floatToString(float value)
{
    return value == 0 ? QString() : QString::number(static_cast<double>(value), 'f', 2);
}

QLineEdit* FindPanel::edit(int criterion, int kind) const
{
    QLineEdit* const edits[CriterionCount][KindCount] = {{pmaxEdit, pmaxMinEdit, pmaxMaxEdit},
                                                         {vmppEdit, vmppMinEdit, vmppMaxEdit},
                                                         {imppEdit, imppMinEdit, imppMaxEdit}};
    return edits[criterion][kind];
}

// Returns a pointer so that takeEntry can set or clear the flag without knowing which quantity it
// handles.
bool* FindPanel::flagOf(int criterion)
{
    bool* flags[CriterionCount] = {&findPmax, &findVmpp, &findImpp};
    return flags[criterion];
}

void FindPanel::refreshFindButton() { findButton->setEnabled(findPmax || findVmpp || findImpp); }

// Finds the field by its address, which also gives the indexes for its texts and flag. An object
// that is none of the nine fields is ignored.
void FindPanel::editLineObject(QObject* lineObject)
{
    for (int c = 0; c < CriterionCount; ++c) {
        for (int k = 0; k < KindCount; ++k) {
            QLineEdit* field = edit(c, k);
            if (field != lineObject)
                continue;
            std::unique_ptr<EmbKeyboard> keyboard(new EmbKeyboard(this, QString(), QString()));
            keyboard->setWindowTitle(tr(Texts[c][k].title));
            keyboard->toKeyPad();
            if (field->text() != QLatin1String("0.0"))
                keyboard->setInitString(field->text());
            // Closing the keypad without accepting leaves both the field and its flag as they
            // were.
            if (keyboard->exec() == QDialog::Accepted)
                takeEntry(c, k, keyboard->stringEntered());
            refreshFindButton();
            return;
        }
    }
}

// The checks run from the plainest to the most specific: empty, not a number, negative, then the
// clash with the other bound. A text refused as not a number or as negative leaves the field
// unchanged.
void FindPanel::takeEntry(int criterion, int kind, const QString& entered)
{
    const FieldTexts& texts = Texts[criterion][kind];
    QLineEdit* field = edit(criterion, kind);
    bool* flag = flagOf(criterion);
    auto refuse = [&](const QString& title, const QString& informative) {
        screenkit::showNotice(this, QMessageBox::Information, tr("Testo inserito non valido."), informative, title);
    };
    const QString refusalTitle = tr(texts.refusalTitle ? texts.refusalTitle : texts.title);
    if (entered.isEmpty()) {
        field->clear();
        if (kind == Exact)
            *flag = false;
        return;
    }
    float value = 0;
    if (!screenkit::toEntryFloat(entered, &value)) {
        refuse(refusalTitle, tr(texts.notNumber) + entered);
        return;
    }
    if (value < 0) {
        refuse(refusalTitle, tr(texts.negative) + entered);
        return;
    }
    if (kind == Exact) {
        field->setText(floatToString(value));
        *flag = true;
        return;
    }
    // Equal bounds are allowed. With a maximum of 250 a minimum of 250 is kept, while 300 is
    // refused and becomes 0, which empties its field.
    const std::optional<float> other = numberOf(edit(criterion, kind == Minimum ? Maximum : Minimum));
    if (other && (kind == Minimum ? value > *other : value < *other)) {
        refuse(tr(texts.title), tr(texts.conflict));
        value = 0;
    }
    *flag = value != 0;
    field->setText(floatToString(value));
    // A bound replaces an exact value entered earlier, which accepts() would otherwise still
    // match.
    edit(criterion, Exact)->clear();
}

void FindPanel::findPanelInDB()
{
    std::unique_ptr<QProgressDialog> progress(platform::newProgressDialog(
        tr("Ricerca Modulo..."), tr("Cancella..."), 0, 0, this, platform::ProgressColour::Blue));
    progress->setMinimumDuration(10);
    // A first pass only counts the brands, because the progress bar advances by one for each brand
    // read.
    int brands = 0;
    for (brandCursor = brandList; brandCursor; brandCursor = brandCursor->next)
        ++brands;
    progress->setMaximum(brands);
    progress->setValue(0);

    const bool active[CriterionCount] = {findPmax, findVmpp, findImpp};
    Criterion criteria[CriterionCount];
    // The fields are parsed once here instead of for each model.
    for (int c = 0; c < CriterionCount; ++c)
        criteria[c] = {active[c], Criteria[c].inclusive, numberOf(edit(c, Exact)), numberOf(edit(c, Minimum)),
                       numberOf(edit(c, Maximum))};

    findList->clear();
    headerFindList();
    foundRows.clear();
    progress->show();
    int found = 0;
    int done = 0;
    for (brandCursor = brandList; brandCursor; brandCursor = brandCursor->next) {
        // Checked between brands, so a brand already started is finished, and the rows found up to
        // then are still listed.
        if (progress->wasCanceled())
            break;
        std::vector<_panelFeature> features;
        modelList = readListModelPanel(brandCursor->dirName, &features);
        size_t k = 0;
        for (modelCursor = modelList; modelCursor; modelCursor = modelCursor->next) {
            // features runs parallel to the model list: entry k belongs to node k. The index
            // therefore has to advance for each node, matching or not.
            _panelFeature feature = features[k++];
            bool match = true;
            // A model must satisfy all three criteria; after the first refusal the others are no
            // longer evaluated.
            for (int c = 0; c < CriterionCount; ++c)
                match = match && criteria[c].accepts(feature.*Criteria[c].value);
            if (match) {
                addPanelInFindList(brandCursor, modelCursor, &feature);
                ++found;
            }
        }
        // Released before the next brand is read, so only one brand's models are held at a time.
        // The rows have already copied the texts they need.
        closeListModelBrand(modelList);
        modelList = nullptr;
        modelCursor = nullptr;
        progress->setValue(++done);
        // Lets the progress dialog repaint and a press on its cancel button arrive before the next
        // wasCanceled test.
        QCoreApplication::processEvents();
    }
    // All rows go in with one call, below the header added at the start.
    findList->addItems(foundRows);
    foundRows.clear();
    brandCursor = brandList;
    countLabel->setText(QString::number(found));
    // This line follows the header, which stays in the list.
    if (found == 0)
        findList->addItem(tr("Nessun risultato trovato."));
}

// The column order has to match the one in addPanelInFindList, as only the tabs tie a value to its
// title.
void FindPanel::headerFindList()
{
    findList->addItem(tr("Marca") + QStringLiteral("\t ") + tr("Modello") +
                      QStringLiteral("\t Pmax(W)\t Vmpp(V)\t Impp(A)\t Voc(V)\t Isc(A)"));
}

void FindPanel::addPanelInFindList(_listBrand* brand, _listModel* model, _panelFeature* feature)
{
    // A brand "Abcdefghij" appears as "Abcdefgh". The row goes to foundRows, not to the widget,
    // and a value of 0 leaves its column blank between the tabs.
    QString row = panelText(brand->name).left(BrandCut) + QLatin1Char('\t') + panelText(model->name).left(ModelCut);
    for (float value : {feature->pmax, feature->vmpp, feature->impp, feature->voc, feature->isc})
        row += QLatin1Char('\t') + floatToString(value);
    foundRows.append(row);
}

void FindPanel::resetParameters()
{
    for (int c = 0; c < CriterionCount; ++c)
        for (int k = 0; k < KindCount; ++k)
            edit(c, k)->clear();
    // Cleared before the refresh, which reads the flags and so disables the search button.
    findPmax = findVmpp = findImpp = false;
    refreshFindButton();
    findList->clear();
    countLabel->clear();
}
