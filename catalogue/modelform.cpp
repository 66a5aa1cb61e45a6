/*
 * Builds the entry form for one module model and keeps the entered values in panel.feature. The
 * ModelFormKind decides which widgets exist, the Voc bounds, the Beta decimals and the text the
 * keyboard starts with. An edit goes from editLineObject through the on-screen keyboard to
 * takeValue or takeName, which check the text, store or refuse it, and report the outcome through
 * valueEntered or nameEntered. The Fields table drives layout, formatting and checks alike, so its
 * rows must stay in the order of the field constants that index it.
 */
#include "catalogue/modelform.h"

#include "catalogue/screenparts.h"
#include "embkeyboard/embkeyboard.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {

// No finite float compares greater than this, so a maximum of NoLimit refuses nothing.
constexpr double NoLimit = std::numeric_limits<double>::infinity();
// Beta's decimals come from the screen.
constexpr int ScreenDecimals = -1;

// Everything the form needs to know about one numeric field: where it stands, which record member
// it edits, how it is rounded, what it accepts and how a refusal is worded.
struct FieldRule {
    const char* label;
    const char* unit;
    // Grid position of the label. The edit and its unit go one column to the right, so fields use
    // columns 0 and 2 only.
    int row;
    int column;
    float _panelFeature::*member;
    // Digits after the point in the shown text, or ScreenDecimals to take the count from the kind.
    int decimals;
    const char* keyboardTitle;
    // Inclusive bounds, compared with the value widened to double.
    double minimum;
    double maximum;
    // Title of the refusal notice; the prefix below is put before the rejected text in its body.
    const char* errorTitle;
    const char* prefix;
};

// Voc's bounds come from the screen.
const FieldRule Fields[ModelForm::FieldCount] = {
    {"Pmax", "W", 0, 0, &_panelFeature::pmax, 1, QT_TRANSLATE_NOOP("ModelForm", "Pmax"), 1, 1000,
     QT_TRANSLATE_NOOP("ModelForm", "Pmax"), QT_TRANSLATE_NOOP("ModelForm", "Pmax : ")},
    {"NOCT", "°C", 0, 2, &_panelFeature::noct, 1,
     QT_TRANSLATE_NOOP("ModelForm", "Temperatura Nominale della Cella - NOCT [°C]"), 0, 100,
     QT_TRANSLATE_NOOP("ModelForm", "NOCT [°C]"), QT_TRANSLATE_NOOP("ModelForm", "NOCT : ")},
    {"Vmpp", "V", 1, 0, &_panelFeature::vmpp, 2, QT_TRANSLATE_NOOP("ModelForm", "Vmpp"), 1, 300,
     QT_TRANSLATE_NOOP("ModelForm", "Vmpp"), QT_TRANSLATE_NOOP("ModelForm", "Vmpp : ")},
    {"Impp", "A", 1, 2, &_panelFeature::impp, 2, QT_TRANSLATE_NOOP("ModelForm", "Impp"), 0.1, 20,
     QT_TRANSLATE_NOOP("ModelForm", "Impp"), QT_TRANSLATE_NOOP("ModelForm", "Impp : ")},
    {"Voc", "V", 2, 0, &_panelFeature::voc, 2, QT_TRANSLATE_NOOP("ModelForm", "Voc"), 0, NoLimit,
     QT_TRANSLATE_NOOP("ModelForm", "Voc"), QT_TRANSLATE_NOOP("ModelForm", "Voc : ")},
    {"Isc", "A", 2, 2, &_panelFeature::isc, 2, QT_TRANSLATE_NOOP("ModelForm", "Isc"), 0.1, 20,
     QT_TRANSLATE_NOOP("ModelForm", "Isc"), QT_TRANSLATE_NOOP("ModelForm", "Isc : ")},
    {"Alpha", "%/°C", 3, 2, &_panelFeature::kisc, 3,
     QT_TRANSLATE_NOOP("ModelForm", "Coefficiente di Temperatura di Isc [%/°C]"), 0.0001, 1,
     QT_TRANSLATE_NOOP("ModelForm", "Coefficiente di Temperatura Isc [%/°C]"),
     QT_TRANSLATE_NOOP("ModelForm", "Alpha : ")},
    {"Beta", "%/°C", 4, 0, &_panelFeature::kvoc, ScreenDecimals,
     QT_TRANSLATE_NOOP("ModelForm", "Coefficiente di Temperatura di Voc [%/°C]"), -1, 1,
     QT_TRANSLATE_NOOP("ModelForm", "Coefficiente di Temperatura Voc [%/°C]"),
     QT_TRANSLATE_NOOP("ModelForm", "Beta : ")},
    {"Gamma", "%/°C", 4, 2, &_panelFeature::kpmax, 3,
     QT_TRANSLATE_NOOP("ModelForm", "Coefficiente di Temperatura di Pmax [%/°C]"), -1, 1,
     QT_TRANSLATE_NOOP("ModelForm", "Coefficiente di Temperatura Pmax [%/°C]"),
     QT_TRANSLATE_NOOP("ModelForm", "Gamma : ")},
    {"Toll-", "%", 5, 0, &_panelFeature::tollm, 2, QT_TRANSLATE_NOOP("ModelForm", "Tolleranza Minima [%]"), -50, 50,
     QT_TRANSLATE_NOOP("ModelForm", "Tolleranza Minima [%]"), QT_TRANSLATE_NOOP("ModelForm", "Toll- : ")},
    {"Toll+", "%", 5, 2, &_panelFeature::tollp, 2, QT_TRANSLATE_NOOP("ModelForm", "Tolleranza Massima [%]"), 0, 50,
     QT_TRANSLATE_NOOP("ModelForm", "Tolleranza Massima [%]"), QT_TRANSLATE_NOOP("ModelForm", "Toll+ : ")},
};

// The cell technologies in code order, with their Beta presets.
struct TypeSpec {
    // Serves as combo entry and, once translated, as key of typeMap, so the translated texts must
    // differ from each other.
    const char* text;
    float beta;
};
// The position in this array is the code stored in feature.type and also the combo index.
// Inserting or reordering entries would change the meaning of stored codes.
const TypeSpec Types[] = {
    {QT_TRANSLATE_NOOP("ModelForm", "Sconosciuto"), -0.35f},   {QT_TRANSLATE_NOOP("ModelForm", "Monocristallino"), -0.35f},
    {QT_TRANSLATE_NOOP("ModelForm", "Policristallino"), -0.40f}, {QT_TRANSLATE_NOOP("ModelForm", "Film Sottile"), -0.30f},
    {QT_TRANSLATE_NOOP("ModelForm", "Amorfo"), -0.30f},          {QT_TRANSLATE_NOOP("ModelForm", "MicroMorfo"), -0.30f},
};
constexpr int TypeCount = static_cast<int>(std::size(Types));

}  // namespace

// The edits and buttons are created first, because addEntryField and buildFocusChains take their
// pointers. The type combo is filled before its signal is connected, so the filling does not run
// selectPanelType and put a preset into Beta.
ModelForm::ModelForm(QWidget* parent, const ModelFormKind& kind) : ScreenDialog(parent, platform::FullScreenFlags), kind(kind)
{
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr(kind.title));

    QWidget* brand;
    if (kind.brandChoice) {
        brandCombo = new QComboBox(this);
        brandCombo->setEditable(false);
        brandCombo->setInsertPolicy(QComboBox::InsertAlphabetically);
        brand = brandCombo;
    } else {
        brandEdit = new QLineEdit(this);
        brand = brandEdit;
    }
    QWidget* model;
    if (kind.modelChoice) {
        modelCombo = new QComboBox(this);
        modelCombo->setEditable(true);
        modelCombo->setInsertPolicy(QComboBox::InsertAlphabetically);
        // The combo owns this line edit. Pointing modelEdit at it lets the rest of the form treat
        // a typed and a chosen model name alike.
        modelEdit = modelCombo->lineEdit();
        model = modelCombo;
    } else {
        modelEdit = new QLineEdit(this);
        model = modelEdit;
    }
    for (QWidget* widget : {brand, model})
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(tr("Marca"), this), 0, 0);
    rows->addWidget(brand, 0, 1);
    rows->addWidget(new QLabel(tr("Modello"), this), 1, 0);
    rows->addWidget(model, 1, 1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(1);
    for (int field = 0; field < FieldCount; ++field) {
        const FieldRule& rule = Fields[field];
        fieldEdits[field] = new QLineEdit(this);
        createLineEdit(grid, fieldEdits[field], tr(rule.label), QString::fromUtf8(rule.unit), rule.row, rule.column);
    }
    typeCombo = new QComboBox(this);
    // Row 3, column 0 is the one label cell that the Fields table leaves free.
    grid->addWidget(new QLabel(tr("Tipo"), this), 3, 0);
    grid->addWidget(typeCombo, 3, 1);
    prepareCombo();

    saveButton = newScreenButton(this, tr("Salva"), ":/icon/save.png");
    if (kind.resetButton)
        resetButton = newScreenButton(this, tr("Reset"), ":/icon/view-refresh.png");
    exitButton = newScreenButton(this, tr("Exit"), ":/icon/exit.png");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    // The button exists only for kinds that ask for it, so the pointer is tested before use.
    if (resetButton) {
        buttons->addStretch();
        buttons->addWidget(resetButton);
    }
    buttons->addStretch();
    buttons->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(rows);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    addEntryField({modelEdit, tr("Modifica Modello Modulo"), false, nullptr});
    for (int field = 0; field < FieldCount; ++field)
        addEntryField({fieldEdits[field], tr(Fields[field].keyboardTitle), true, nullptr});
    buildFocusChains(brand, model);

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(typeCombo, &QComboBox::currentIndexChanged, this, &ModelForm::selectPanelType);
}

ModelForm::~ModelForm()
{
    // These strings are released with free, so whatever fills them must allocate with malloc or
    // its relatives, or leave them null.
    for (char* text : {panel.brandName, panel.brandDir, panel.name, panel.modelFile})
        std::free(text);
}

// Puts the label in the given column and the edit with its unit in the next one. The nested layout
// keeps the unit beside its edit while both share a single grid cell.
void ModelForm::createLineEdit(QGridLayout* grid, QLineEdit* lineEdit, QString label, QString unit, int row,
                               int column)
{
    grid->addWidget(new QLabel(label, this), row, column);
    auto* line = new QHBoxLayout;
    line->addWidget(lineEdit);
    auto* unitLabel = new QLabel(unit, this);
    unitLabel->adjustSize();
    line->addWidget(unitLabel);
    grid->addLayout(line, row, column + 1);
}

void ModelForm::prepareCombo()
{
    typeCombo->clear();
    typeMap.clear();
    // Combo entries are added in the same order as the codes, so index and code agree; showFeature
    // relies on this when it sets the index straight from feature.type.
    for (int code = 0; code < TypeCount; ++code)
        typeMap.insert(tr(Types[code].text), code);
    for (const TypeSpec& type : Types)
        typeCombo->addItem(tr(type.text));
    typeCombo->setCurrentIndex(typeMap.value(tr(Types[CELL_UNKNOWN].text)));
}

// Choosing a type overwrites Beta with the preset of that type, whatever was entered before.
// Policristallino, for example, is code 2 and sets kvoc to -0.40. A text that is not in the map
// counts as CELL_UNKNOWN.
void ModelForm::selectPanelType()
{
    const int code = typeMap.value(typeCombo->currentText(), CELL_UNKNOWN);
    panel.feature.type = code;
    panel.feature.kvoc = Types[code].beta;
    typeChosen();
    // The text is written after typeChosen, so it also shows a kvoc changed there.
    fieldEdits[Beta]->setText(valueText(Beta, panel.feature.kvoc));
}

// Rounds for display only; the record keeps the full float. With three decimals, -0.35 becomes
// -0.350.
QString ModelForm::valueText(int field, float value) const
{
    const int decimals = Fields[field].decimals == ScreenDecimals ? kind.betaDecimals : Fields[field].decimals;
    return QString::number(static_cast<double>(value), 'f', decimals);
}

// Returns a reference into the record, so assigning to the result changes panel.feature directly.
float& ModelForm::value(int field) { return panel.feature.*Fields[field].member; }

void ModelForm::showFeature()
{
    for (int field = 0; field < FieldCount; ++field)
        fieldEdits[field]->setText(valueText(field, value(field)));
    // Without the blocker, the index change would run selectPanelType and replace the Beta of the
    // record with the preset of its type.
    const QSignalBlocker blocker(typeCombo);
    typeCombo->setCurrentIndex(panel.feature.type);
}

// With the cursor at 0, a text wider than its field shows its beginning instead of its end.
void ModelForm::resetCursors()
{
    for (QLineEdit* edit : {modelEdit, fieldEdits[Pmax], fieldEdits[Vmpp], fieldEdits[Impp], fieldEdits[Voc],
                            fieldEdits[Isc]})
        edit->setCursorPosition(0);
}

QString ModelForm::nameStart() const { return modelEdit->text(); }

// Chooses the text the keypad opens with. The cases differ when a value is tiny: a stored Pmax of
// 0.04 shows as 0.0, so RecordFirst and FieldText start empty, while EmptyWhenZero tests the
// stored number and starts with 0.0.
QString ModelForm::numericStart(int field) const
{
    const QString shown = fieldEdits[field]->text();
    const float stored = panel.feature.*Fields[field].member;
    // Relies on the constants from Pmax to Isc coming first, as their rows do in Fields. These
    // fields start from the record, the later ones from the text on screen.
    const bool firstSix = field <= Isc;
    switch (kind.startText) {
    case ModelFormKind::EmptyWhenZero:
        if (stored == 0)
            return {};
        return firstSix ? valueText(field, stored) : shown;
    case ModelFormKind::RecordFirst:
        if (field == Pmax && shown == QLatin1String("0.0"))
            return {};
        return firstSix ? valueText(field, stored) : shown;
    case ModelFormKind::FieldText:
        break;
    }
    return field == Pmax && shown == QLatin1String("0.0") ? QString() : shown;
}

// Opens the keyboard for a field of this form. Objects that are neither a numeric edit nor
// modelEdit are ignored, and a cancelled keyboard changes nothing.
void ModelForm::editLineObject(QObject* lineObject)
{
    // Stays -1 for the model name, which has no row in Fields.
    int field = -1;
    for (int k = 0; k < FieldCount; ++k)
        if (fieldEdits[k] == lineObject)
            field = k;
    if (field < 0 && lineObject != modelEdit)
        return;

    // The unique_ptr deletes the dialog on each return path; otherwise it would live on as a child
    // of the form.
    std::unique_ptr<EmbKeyboard> keyboard(new EmbKeyboard(this, QString(), QString()));
    if (field < 0) {
        keyboard->setWindowTitle(tr("Modifica Modello Modulo"));
        keyboard->setInitString(nameStart());
    } else {
        keyboard->setWindowTitle(tr(Fields[field].keyboardTitle));
        keyboard->toKeyPad();
        keyboard->setInitString(numericStart(field));
    }
    if (keyboard->exec() != QDialog::Accepted)
        return;
    const QString entered = keyboard->stringEntered();
    if (field < 0)
        takeName(entered);
    else
        takeValue(field, entered);
    // Runs after refused entries too, but not after a cancelled keyboard.
    keyboardDone();
}

// Checks the text and stores it only if it lies within the bounds; a refused entry leaves both the
// record and the shown text as they were. For Pmax, 1000 is taken and 1000.5 is refused.
void ModelForm::takeValue(int field, const QString& entered)
{
    const FieldRule& rule = Fields[field];
    // The kind's limits replace those in the Voc row, which are therefore not used for checking.
    const double minimum = field == Voc ? kind.vocMin : rule.minimum;
    const double maximum = field == Voc ? kind.vocMax : rule.maximum;
    float number = 0;
    // A number that is no finite float (nan, inf, overflow) is out of range.
    if (!screenkit::toEntryFloat(entered, &number) || static_cast<double>(number) < minimum ||
        static_cast<double>(number) > maximum) {
        screenkit::showNotice(this, QMessageBox::Information, tr("Testo inserito non valido."),
                              tr(rule.prefix) + entered, tr(rule.errorTitle));
        valueEntered(field, false);
        return;
    }
    // The record gets the number as entered and the edit gets it rounded: 230.26 for Pmax is
    // stored unrounded and shown as 230.3.
    value(field) = number;
    fieldEdits[field]->setText(valueText(field, number));
    valueEntered(field, true);
}

// Accepts or refuses a model name. An accepted name goes only into the edit here; nameEntered is
// told the outcome and the text in both cases.
void ModelForm::takeName(const QString& entered)
{
    QString refusal;
    // The size counts UTF-16 units, not bytes.
    if (entered.size() > screenkit::MaxTextLength)
        refusal = tr("Troppo lungo.");
    else if (entered.isEmpty() && !kind.emptyNameAllowed)
        refusal = tr("Modello vuoto.");
    if (!refusal.isEmpty()) {
        screenkit::showNotice(this, QMessageBox::Information, tr("Testo inserito non valido."), refusal,
                              tr("Modello Modulo"));
        nameEntered(false, entered);
        return;
    }
    modelEdit->setText(entered);
    nameEntered(true, entered);
}

// Registers for each control the ordered candidates for moving down and up. The left column wraps
// around on itself, while the right one leaves its ends for the brand below and the model above.
void ModelForm::buildFocusChains(QWidget* brand, QWidget* model)
{
    // Down runs each column of the form; the right one ends at the brand.
    const std::vector<QWidget*> left = {brand,
                                        model,
                                        fieldEdits[Pmax],
                                        fieldEdits[Vmpp],
                                        fieldEdits[Voc],
                                        typeCombo,
                                        fieldEdits[Beta],
                                        fieldEdits[TollMinus],
                                        saveButton};
    const std::vector<QWidget*> right = {fieldEdits[Noct],  fieldEdits[Impp],  fieldEdits[Isc],  fieldEdits[Alpha],
                                         fieldEdits[Gamma], fieldEdits[TollPlus], exitButton};
    // A disabled control is passed over to the next of the chain.
    auto after = [](const std::vector<QWidget*>& chain, size_t from, int step, QWidget* end) {
        // Lists the candidates from nearest to farthest, starting beside the control and leaving
        // the control itself out. The step is 1 for down and -1 for up.
        std::vector<QWidget*> next;
        const size_t n = chain.size();
        for (size_t k = 1; k < n; ++k) {
            const long index = static_cast<long>(from) + step * static_cast<long>(k);
            // A chain with an end widget does not wrap: from exitButton downwards the first index
            // is already 7 of 7, so the brand is the only candidate.
            if (end && (index < 0 || index >= static_cast<long>(n)))
                break;
            // Adding n before the remainder keeps a negative index usable. From the brand upwards
            // the index is -1, and (-1 + 9) % 9 gives 8, the save button.
            next.push_back(chain[static_cast<size_t>((index + static_cast<long>(n)) % static_cast<long>(n))]);
        }
        if (end)
            next.push_back(end);
        return next;
    };
    for (size_t k = 0; k < left.size(); ++k)
        keys.focusOrder.push_back({left[k], after(left, k, 1, nullptr), after(left, k, -1, nullptr)});
    for (size_t k = 0; k < right.size(); ++k)
        keys.focusOrder.push_back({right[k], after(right, k, 1, brand), after(right, k, -1, model)});
    // The model combo's line edit stands for its combo.
    if (modelCombo)
        keys.focusOrder.push_back({modelEdit, after(left, 1, 1, nullptr), after(left, 1, -1, nullptr)});
}
