/*
 * Implements the form that enters a new company or edits a stored one, depending on whether a
 * record was given. Text entered for a field goes to a take function, which writes it to the edit
 * and updates the validity flags, and entryDone turns those flags into the state of Save. Saving
 * builds a separate record from the edits, hands it to the storage functions and frees it again.
 * The attached installations are kept beside the edits and join the record only at that moment.
 */
#include "archive/companyforms.h"

#include "archive/archivekit.h"
#include "archive/installationforms.h"
#include "archive/installationscreens.h"
#include "screenkit/infobar.h"
#include "storage/installation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>

namespace {

constexpr int MinCodeLength = 5;
constexpr int MaxCodeLength = 50;
// Which of the two lengths applies depends on whether the name field is filled.
constexpr int PersonNinLength = 16;
constexpr int CompanyNinLength = 11;

}  // namespace

// A null record selects the entry form. The node matters only when editing, where its file name
// says which file to rewrite.
CompanyForm::CompanyForm(QWidget* parent, _listCompany* node, const _company* record)
    : RecordForm(parent, record ? QStringLiteral("EditCompany") : QStringLiteral("InsertCompany"),
                 record ? tr("Modifica Azienda") : tr("Inserimento Azienda")),
      companyNode(node),
      company(record)
{
    // The handler keeps the address of the member, not its value, because the edit pointer is
    // assigned only after newField returns. Capturing the pointer itself would store an unset
    // value.
    auto text = [this](QLineEdit** edit) { return [this, edit](const QString& e) { takeText(*edit, e); }; };
    surnEdit = newField(tr("Cognome / Denominazione"), false, [this](const QString& e) { takeSurname(e); });
    nameEdit = newField(tr("Nome"), false, text(&nameEdit));
    ninEdit = newField(tr("Codice Fiscale"), false, [this](const QString& e) { takeFiscalCode(e); });
    codeEdit = newField(tr("Codice"), false, [this](const QString& e) { takeCode(e); });
    cityEdit = newField(tr("Città"), false, text(&cityEdit));
    provEdit = newField(tr("Prov."), false, text(&provEdit));
    streetEdit = newField(tr("Via"), false, text(&streetEdit));
    zipEdit = newField(tr("CAP"), true, text(&zipEdit));
    phoneEdit = newField(tr("Telefono"), true, [this](const QString& e) { takePhone(e); });
    emailEdit = newField(tr("E-mail"), false, text(&emailEdit));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->addWidget(infoBar);
    auto* nameForm = new QFormLayout;
    nameForm->addRow(tr("Cognome\nDenominazione"), surnEdit);
    nameForm->addRow(tr("Nome"), nameEdit);
    nameForm->addRow(pairRow(tr("Cod. Fisc."), ninEdit, tr("Cod."), codeEdit));
    layout->addLayout(nameForm);
    layout->addWidget(archive::newSunkenLine(this));
    auto* placeForm = new QFormLayout;
    placeForm->addRow(pairRow(tr("Città"), cityEdit, tr("Prov."), provEdit));
    placeForm->addRow(pairRow(tr("Via"), streetEdit, tr("CAP"), zipEdit));
    placeForm->addRow(pairRow(tr("Tel."), phoneEdit, tr("E-mail"), emailEdit));
    placeForm->addRow(tr("Installazione"), newAttachedRow(&installations, &fileMap));
    for (QFormLayout* form : {nameForm, placeForm})
        form->setVerticalSpacing(2);
    layout->addLayout(placeForm);
    layout->addLayout(newButtonRow());
    // These copies are taken after newAttachedRow has been given the list, and before the
    // connections and the focus table below, which use them.
    installationCombo = installations.combo;
    addButton = installations.addButton;
    removeButton = installations.removeButton;

    connect(resetButton, &QPushButton::clicked, this, &CompanyForm::resetParameters);
    connect(saveButton, &QPushButton::clicked, this, &CompanyForm::saveCompany);
    connect(addButton, &QPushButton::clicked, this, &CompanyForm::addInstallationToCompany);
    connect(removeButton, &QPushButton::clicked, this, &CompanyForm::delInstallationToCompany);
    addReturnActions();
    // Each entry names a widget, the one after it and the one before it. The paired rows form two
    // columns: fiscal code, city, street and phone on the left; code, province, postal code and
    // e-mail on the right. Both lead down to Exit, the left one by way of the installation combo.
    keys.focusOrder = {
        {surnEdit, {nameEdit}, {exitButton}},
        {nameEdit, {ninEdit}, {surnEdit}},
        {ninEdit, {cityEdit}, {nameEdit}},
        {codeEdit, {provEdit}, {nameEdit}},
        {cityEdit, {streetEdit}, {ninEdit}},
        {provEdit, {zipEdit}, {codeEdit}},
        {streetEdit, {phoneEdit}, {cityEdit}},
        {zipEdit, {emailEdit}, {provEdit}},
        {phoneEdit, {installationCombo}, {streetEdit}},
        {emailEdit, {exitButton}, {zipEdit}},
        {installationCombo, {exitButton}, {phoneEdit}},
        {exitButton, {surnEdit}, {emailEdit}},
    };
    // Filling from the record has to wait until the edits and the installation list exist.
    if (editing())
        resetParameters();
    showScreen();
}

CompanyForm::~CompanyForm() = default;

InsertCompany::InsertCompany(QWidget* parent) : CompanyForm(parent, nullptr, nullptr) {}

EditCompany::EditCompany(QWidget* parent, _listCompany* node, _company* record) : CompanyForm(parent, node, record)
{
}

// When entering, a surname plus one valid code is enough: a surname with code "AB123" enables Save
// even if the fiscal code is still empty. When editing, the flag set by the take functions is used
// as it stands.
void CompanyForm::entryDone()
{
    if (!editing())
        saveEnabled = surnValid && (ninValid || codeValid);
    enableSave();
}

void CompanyForm::showFieldMessage(const QString& message)
{
    if (editing())
        showEntryError(QString(), message);
    else
        showEntryError(message);
}

// Text that fitsField refuses changes neither the field nor the Save flag.
void CompanyForm::takeText(QLineEdit* edit, const QString& entered)
{
    if (!fitsField(entered))
        return;
    edit->setText(entered);
    if (editing())
        saveEnabled = true;
}

// Unlike the other fields, refused text also makes the surname invalid, although the edit keeps
// its earlier content. An accepted but empty surname is invalid too.
void CompanyForm::takeSurname(const QString& entered)
{
    if (!fitsField(entered)) {
        surnValid = false;
        if (editing())
            saveEnabled = false;
        return;
    }
    surnEdit->setText(entered);
    surnValid = !entered.isEmpty();
    if (editing())
        saveEnabled = surnValid;
}

// The required length is taken from the name field at this moment: 11 without a name, 16 with one.
// So 11 characters pass while the name is empty, but bring up the message asking for 16 once it is
// filled. The text is put into the edit before the check, so a wrong length stays visible for
// correction.
void CompanyForm::takeFiscalCode(const QString& entered)
{
    if (!fitsField(entered))
        return;
    ninEdit->setText(entered);
    const int required = nameEdit->text().isEmpty() ? CompanyNinLength : PersonNinLength;
    if (entered.size() == required) {
        ninValid = true;
        if (editing())
            saveEnabled = true;
        return;
    }
    ninValid = false;
    showFieldMessage(tr("Deve essere di ") + QString::number(required) + QLatin1Char(' ') + tr("caratteri"));
}

// Both limits are inclusive: 5 and 50 characters are valid, 4 and 51 are not. An invalid code
// remains in the edit along with its message.
void CompanyForm::takeCode(const QString& entered)
{
    if (!fitsField(entered))
        return;
    codeEdit->setText(entered);
    codeValid = entered.size() >= MinCodeLength && entered.size() <= MaxCodeLength;
    if (editing())
        saveEnabled = codeValid;
    if (entered.size() < MinCodeLength)
        showFieldMessage(tr("Deve essere di almeno 5 caratteri"));
    else if (entered.size() > MaxCodeLength)
        showFieldMessage(tr("Troppo lungo."));
}

// Keeps the digits and a plus sign that is the very first character: "+39 012-345" becomes
// "+39012345", and "012+34" becomes "01234". The length check sees the text as entered, before
// anything is removed.
void CompanyForm::takePhone(const QString& entered)
{
    if (!fitsField(entered))
        return;
    QString digits = entered;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (entered.startsWith(QLatin1Char('+')))
        digits.prepend(QLatin1Char('+'));
    phoneEdit->setText(digits);
    if (editing())
        saveEnabled = true;
}

QString CompanyForm::createStrForInstallCombo(const char* id, const char* nstri, const char* npowe) const
{
    return archive::installationLabel(shownText(id), shownText(nstri), shownText(npowe));
}

// Puts the record's values back when editing and blanks the form when entering; no file is
// written.
void CompanyForm::resetParameters()
{
    // Pairs each edit with its record member. A new field has to be added here and in buildRecord,
    // or it will be saved without being loaded, or the reverse.
    const std::pair<QLineEdit*, char* _company::*> fields[] = {
        {surnEdit, &_company::surn}, {nameEdit, &_company::name},     {ninEdit, &_company::nin},
        {codeEdit, &_company::code}, {cityEdit, &_company::city},     {zipEdit, &_company::zip},
        {provEdit, &_company::prov}, {streetEdit, &_company::street}, {phoneEdit, &_company::phone},
        {emailEdit, &_company::email}};
    for (auto [edit, field] : fields)
        edit->setText(editing() ? shownText(company->*field) : QString());
    resetCursorPosition();
    // Without this, every reset would attach the same installations again.
    installations.clear();
    if (editing()) {
        for (const _listFileInstallation* node = company->sinst; node; node = node->next) {
            char id[IdStringPowerSize], nstri[IdStringPowerSize], npowe[IdStringPowerSize];
            // The three buffers are read only when getIdStringPower returns 0. Otherwise the label
            // falls back to the file name.
            const QString file = shownText(node->fileName);
            // An installation whose file is gone can still be removed.
            const QString label = getIdStringPower(node->fileName, id, nstri, npowe) == 0
                                      ? createStrForInstallCombo(id, nstri, npowe)
                                      : file + QLatin1Char(' ') + InstallationForm::tr("Cancellato");
            installations.attach(label, file);
        }
    } else {
        surnValid = ninValid = codeValid = saveEnabled = false;
    }
    enableSave();
}

// The caller owns the result and releases it with freeCompany. calloc leaves members not set here
// at zero or null. The surname is copied directly, so an empty one becomes an empty string and not
// null.
_company* CompanyForm::buildRecord() const
{
    auto* record = static_cast<_company*>(std::calloc(1, sizeof(_company)));
    record->surn = strdup(surnEdit->text().toLocal8Bit().constData());
    record->name = storedText(nameEdit);
    record->nin = storedText(ninEdit);
    record->code = storedText(codeEdit);
    record->city = storedText(cityEdit);
    record->zip = storedText(zipEdit);
    record->prov = storedText(provEdit);
    record->street = storedText(streetEdit);
    record->phone = storedText(phoneEdit);
    record->email = storedText(emailEdit);
    // Both pointers start at the head of the same list.
    record->sinst = record->sinstCursor = installations.fileList(addItemOnListInstallation);
    return record;
}

// Writes a fresh record and leaves company alone, so a later reset returns to the values the form
// was opened with.
void CompanyForm::saveCompany()
{
    _company* record = buildRecord();
    if (editing()) {
        if (updateDataCompany(companyNode->fileName, record) == 0)
            showSaveResult(tr("Aggiornamento Azienda"), tr("Eseguito con successo."));
        else
            showSaveFailed();
    } else {
        // Zero or more means saved, and -3 means the name is already taken; other negative results
        // are reported as a plain failure.
        const int result = saveDataCompany(record);
        if (result >= 0)
            showSaveResult(tr("Azienda Salvata."));
        else if (result == -3)
            showSaveResult(tr("Azienda"), tr("Nome dell'azienda già presente."));
        else
            showSaveFailed();
    }
    freeCompany(record);
}

void CompanyForm::addInstallationToCompany()
{
    std::unique_ptr<SelectInstallation> chooser(new SelectInstallation(this, SELECT_ADD));
    if (chooser->exec() != QDialog::Accepted || !chooser->selectedInstallation)
        return;
    // Label and file name are copied out first, because the selection is reached through the
    // chooser, which is destroyed below.
    const QString label = chooser->selectedLabel;
    const QString file = shownText(chooser->selectedInstallation->fileName);
    chooser.reset();
    // Duplicates are recognised by label, not by file name.
    if (installations.contains(label)) {
        screenkit::showNotice(this, QMessageBox::Information,
                              label + (editing() ? tr(" è già presente.") : tr(" già presente.")), {},
                              tr("Installazione inserita"));
        return;
    }
    installations.attach(label, file);
    // The entry form needs no update here, since its Save rule does not depend on installations.
    if (editing()) {
        saveEnabled = true;
        enableSave();
    }
}

void CompanyForm::delInstallationToCompany() { installations.removeCurrent(); }
