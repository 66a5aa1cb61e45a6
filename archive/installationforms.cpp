/*
 * Builds the entry and edit screens for an installation and turns what was typed back into a
 * stored record. The constructor lays out the fields and the two attached measurement lists, and a
 * non-null record switches the whole form to editing. Field handlers check an entry before it
 * reaches its line edit, so saving takes the texts as they stand. Measurements come from a chooser
 * or, when editing, from the lists of the borrowed record. Saving builds a temporary record,
 * passes it to storage and frees it, leaving the borrowed one as it was.
 */
#include "archive/installationforms.h"

#include "archive/archivekit.h"
#include "archive/listmeasures.h"
#include "screenkit/infobar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>

namespace {

// Upper bound for the number of strings; the accepted range is 1 to 131071 inclusive.
constexpr unsigned MaxStrings = 131071;
constexpr int NameSize = 256;

}  // namespace

// The name and title in the initialiser list test record itself, because the member that editing()
// reads is not set until after the base class is built.
InstallationForm::InstallationForm(QWidget* parent, _listInstallation* node, const _installation* record)
    : RecordForm(parent, record ? QStringLiteral("EditInstallation") : QStringLiteral("InsertInstallation"),
                 record ? tr("Modifica Installazione") : tr("Inserimento Installazione")),
      installationNode(node),
      installation(record)
{
    // Takes the address of the member, not its value: the handler is created before newField
    // returns the widget, so the pointer is still unset at that moment and is read when an entry
    // arrives. An entry that does not fit leaves the old text in place.
    auto text = [this](QLineEdit** edit) {
        return [this, edit](const QString& entered) {
            if (fitsField(entered))
                (*edit)->setText(entered);
        };
    };
    idEdit = newField(tr("Installazione Id"), false, text(&idEdit));
    cityEdit = newField(tr("Città"), false, text(&cityEdit));
    zipEdit = newField(tr("CAP"), true, text(&zipEdit));
    provEdit = newField(tr("Prov."), false, text(&provEdit));
    streetEdit = newField(tr("Via"), false, text(&streetEdit));
    // The two numeric fields have their own handlers, because they check a range and rewrite the
    // number as well as testing its length.
    nstriEdit = newField(tr("Numero delle stringhe"), true, [this](const QString& e) { takeNumberOfStrings(e); });
    npoweEdit = newField(tr("Potenza Nominale"), true, [this](const QString& e) { takeNominalPower(e); });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->addWidget(infoBar);
    auto* idForm = new QFormLayout;
    idForm->addRow(tr("Installazione Id"), idEdit);
    layout->addLayout(idForm);
    layout->addWidget(archive::newSunkenLine(this));
    auto* placeForm = new QFormLayout;
    placeForm->addRow(tr("Città"), cityEdit);
    placeForm->addRow(pairRow(tr("CAP"), zipEdit, tr("Prov."), provEdit));
    placeForm->addRow(tr("Via"), streetEdit);
    layout->addLayout(placeForm);
    layout->addWidget(archive::newSunkenLine(this));
    auto* plantForm = new QFormLayout;
    plantForm->addRow(pairRow(tr("Num. di stringhe"), nstriEdit, tr("Potenza Nom."), npoweEdit,
                              QStringLiteral("kW")));
    plantForm->addRow(editing() ? tr("Misure Modulo") : tr("Misure Moduli"),
                      newAttachedRow(&panelList, &panelFileMap));
    plantForm->addRow(tr("Misure Stringhe"), newAttachedRow(&stringList, &stringFileMap));
    for (QFormLayout* form : {placeForm, plantForm})
        form->setVerticalSpacing(2);
    layout->addLayout(plantForm);
    layout->addLayout(newButtonRow());
    // These members are plain copies of the widget pointers held by the two attached lists. They
    // have to be taken after newAttachedRow has handled both lists and before the connections and
    // the focus table below use them.
    panelCombo = panelList.combo;
    stringCombo = stringList.combo;
    addPanelButton = panelList.addButton;
    removePanelButton = panelList.removeButton;
    addStringButton = stringList.addButton;
    removeStringButton = stringList.removeButton;

    connect(resetButton, &QPushButton::clicked, this, &InstallationForm::resetParameters);
    connect(saveButton, &QPushButton::clicked, this, &InstallationForm::saveInstallation);
    connect(addPanelButton, &QPushButton::clicked, this, &InstallationForm::addMeaPanelToInstallation);
    connect(removePanelButton, &QPushButton::clicked, this, &InstallationForm::delMeaPanelToInstallation);
    connect(addStringButton, &QPushButton::clicked, this, &InstallationForm::addMeaStringToInstallation);
    connect(removeStringButton, &QPushButton::clicked, this, &InstallationForm::delMeaStringToInstallation);
    addReturnActions();
    // In each row the second entry leads onward through the form and the third leads back. Fields
    // sharing a line have the same neighbours: zipEdit and provEdit both go on to streetEdit and
    // back to cityEdit. A widget added to the form needs its own row here and a mention in its
    // neighbours' rows.
    keys.focusOrder = {
        {idEdit, {cityEdit}, {saveButton}},
        {cityEdit, {zipEdit}, {idEdit}},
        {zipEdit, {streetEdit}, {cityEdit}},
        {provEdit, {streetEdit}, {cityEdit}},
        {streetEdit, {nstriEdit}, {zipEdit}},
        {nstriEdit, {panelCombo}, {streetEdit}},
        {npoweEdit, {panelCombo}, {streetEdit}},
        {panelCombo, {stringCombo}, {nstriEdit}},
        {stringCombo, {saveButton}, {panelCombo}},
        {saveButton, {idEdit}, {stringCombo}},
        {resetButton, {idEdit}, {}},
        {exitButton, {}, {stringCombo}},
        {addPanelButton, {addStringButton}, {npoweEdit}},
        {addStringButton, {exitButton}, {addPanelButton}},
        {removePanelButton, {removeStringButton}, {npoweEdit}},
        {removeStringButton, {exitButton}, {removePanelButton}},
    };
    // Runs after the fields, lists and buttons exist, since it writes to them. A new installation
    // has no record to load, so this step is left out.
    if (editing())
        resetParameters();
    showScreen();
}

InstallationForm::~InstallationForm() = default;

// The null record is what makes editing() false, so saving creates a file and no node is needed.
InsertInstallation::InsertInstallation(QWidget* parent) : InstallationForm(parent, nullptr, nullptr) {}

// Both pointers must stay valid while the form exists: the node supplies the file name to rewrite,
// and the record supplies the values that a reset brings back.
EditInstallation::EditInstallation(QWidget* parent, _listInstallation* node, _installation* record)
    : InstallationForm(parent, node, record)
{
}

// Recomputes whether saving is possible. The id is the one required field; the others may stay
// empty.
void InstallationForm::entryDone()
{
    saveEnabled = !idEdit->text().isEmpty();
    enableSave();
}

// Accepts a whole number from 1 to MaxStrings. On a rejected entry the field keeps its previous
// text.
void InstallationForm::takeNumberOfStrings(const QString& entered)
{
    if (!fitsField(entered))
        return;
    int n = 0;
    if (!screenkit::toEntryInt(entered, &n)) {
        showEntryError(tr("Numero non valido."));
        return;
    }
    // One unsigned comparison covers both ends of the range. For 0 the subtraction wraps to
    // 4294967295 and is refused, negative numbers become huge values and are refused too, 131071
    // gives 131070 and passes, and 131072 gives 131071 and is refused.
    if (static_cast<unsigned>(n) - 1u > MaxStrings - 1u) {
        showEntryError((editing() ? tr("Non ammesso") : tr("Numero non valido.")) + QLatin1String(" : ") +
                       entered);
        return;
    }
    nstriEdit->setText(QString::number(n));
}

// Accepts zero and positive values and stores them with two decimals, so 3.456 becomes 3.46. The
// rounded text is what gets saved.
void InstallationForm::takeNominalPower(const QString& entered)
{
    if (!fitsField(entered))
        return;
    float power = 0;
    if (!screenkit::toEntryFloat(entered, &power)) {
        showEntryError(tr("Numero non valido."));
        return;
    }
    if (power < 0) {
        showEntryError(tr("Numero non valido.") + QLatin1String(" : ") + entered);
        return;
    }
    npoweEdit->setText(QString::number(power, 'f', 2));
}

// A template because the module and string lists may have different node types; it needs just next
// and fileName. The nodes are read, not taken over.
template <class Node>
void InstallationForm::refill(AttachedList* list, const Node* head, _meaType kind)
{
    for (const Node* node = head; node; node = node->next) {
        char date[NameSize], time[NameSize], comment[NameSize];
        const QString file = shownText(node->fileName);
        QString label;
        // The buffers are used only when the call returns 0. Otherwise the entry is still
        // attached, labelled with its file name and a deleted mark, so that the user sees the
        // reference and can remove it.
        if (getDataTimeComment(node->fileName, date, NameSize, time, NameSize, comment, NameSize, kind) == 0)
            label = archive::measureLabel(shownText(date), shownText(time), shownText(comment));
        else
            label = file + QLatin1Char(' ') + InstallationForm::tr("Cancellato");
        list->attach(label, file);
    }
}

void InstallationForm::resetParameters()
{
    // The test on editing() in each row keeps a null installation from being dereferenced on the
    // entry form.
    const std::pair<QLineEdit*, const char*> fields[] = {
        {idEdit, editing() ? installation->id : nullptr},         {cityEdit, editing() ? installation->city : nullptr},
        {zipEdit, editing() ? installation->zip : nullptr},       {provEdit, editing() ? installation->prov : nullptr},
        {streetEdit, editing() ? installation->street : nullptr}, {nstriEdit, editing() ? installation->nstri : nullptr},
        {npoweEdit, editing() ? installation->npowe : nullptr}};
    for (auto [edit, value] : fields)
        edit->setText(shownText(value));
    resetCursorPosition();
    // Emptied first, or a reset while editing would attach the record's measurements a second
    // time.
    panelList.clear();
    stringList.clear();
    if (editing()) {
        refill(&panelList, installation->pmea, MEA_PANEL);
        refill(&stringList, installation->smea, MEA_STRING);
    }
    // The id has just been replaced, so the state of the save button must be worked out again.
    entryDone();
}

// Returns a new record that the caller must release with freeInstallation. Zeroed memory leaves
// members not assigned here at zero.
_installation* InstallationForm::buildRecord() const
{
    auto* record = static_cast<_installation*>(std::calloc(1, sizeof(_installation)));
    // The converted bytes are a temporary that ends with this statement, so the record needs its
    // own copy.
    record->id = strdup(idEdit->text().toLocal8Bit().constData());
    record->city = storedText(cityEdit);
    record->zip = storedText(zipEdit);
    record->prov = storedText(provEdit);
    record->street = storedText(streetEdit);
    record->nstri = storedText(nstriEdit);
    record->npowe = storedText(npoweEdit);
    // Head and cursor both start at the first node of the newly built list; the same holds for the
    // string list below.
    record->pmea = record->pmeaCursor = panelList.fileList(addItemOnListFileMeaPanel);
    record->smea = record->smeaCursor = stringList.fileList(addItemOnListFileMeaString);
    return record;
}

// Editing counts 0 as success, while creating counts 0 and above. When creating, -3 means that the
// installation name is already taken and has its own message. The outcomes all meet at the single
// release of the record at the end.
void InstallationForm::saveInstallation()
{
    _installation* record = buildRecord();
    if (editing()) {
        const int result = updateDataInstallation(installationNode->fileName, record);
        if (result == 0)
            showSaveResult(tr("Aggiornameno Installazione"), tr("Eseguito con successo."));
        else
            showSaveFailed();
    } else {
        const int result = saveDataInstallation(record);
        if (result >= 0)
            showSaveResult(tr("Installazione Salvata."));
        else if (result == -3)
            showSaveResult(tr("Installazione"), tr("Nome dell'installazione già presente."));
        else
            showSaveFailed();
    }
    freeInstallation(record);
}

// Lets the user pick a measurement of the given kind and attaches it unless its label is already
// listed. Cancelling changes nothing.
void InstallationForm::addMeasure(AttachedList* list, _meaType kind)
{
    std::unique_ptr<ListMeasures> chooser(new ListMeasures(this, kind, SELECT_ADD));
    if (chooser->exec() != QDialog::Accepted || !chooser->selectedMeasure)
        return;
    // The node belongs to the chooser's list and dies with the chooser, so the label and file name
    // are copied into strings before the reset below.
    const _listMeasures* node = chooser->selectedMeasure;
    const QString label = archive::measureLabel(shownText(node->mdata), shownText(node->mtime), shownText(node->mcom));
    const QString file = shownText(node->fileName);
    chooser.reset();
    // Duplicates are recognised by the label of date, time and comment, not by the file name.
    if (!list->contains(label)) {
        list->attach(label, file);
        return;
    }
    const bool strings = kind == MEA_STRING;
    const QString title = strings && editing() ? tr("Misure inserita") : tr("Misura inserita");
    const QString info = strings && !editing() ? tr(" già presente.") : tr("Già presente.");
    screenkit::showNotice(this, QMessageBox::Information, label, info, title);
}

void InstallationForm::addMeaPanelToInstallation() { addMeasure(&panelList, MEA_PANEL); }
void InstallationForm::delMeaPanelToInstallation() { panelList.removeCurrent(); }
void InstallationForm::addMeaStringToInstallation() { addMeasure(&stringList, MEA_STRING); }
void InstallationForm::delMeaStringToInstallation() { stringList.removeCurrent(); }
