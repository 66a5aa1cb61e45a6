/*
 * Supplies the parts from which a derived form's constructor assembles itself, and the steps that
 * follow each entry. An entry passes through editLineObject to the derived entryDone, which
 * settles saveEnabled, and enableSave copies that flag to the button. Attached records live twice,
 * as combo rows and as entries of a map owned by the form, and AttachedList changes both together.
 * The button row and the attached rows must exist before addReturnActions runs, because it copies
 * their pointers.
 */
#include "archive/recordform.h"

#include "archive/archivekit.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <memory>

namespace {
constexpr int AttachIconSize = 14;
}  // namespace

bool AttachedList::contains(const QString& label) const { return fileMap->contains(label); }

// With an equal label the map still holds one entry while the combo gains another row; contains
// lets a caller test for that first.
void AttachedList::attach(const QString& label, const QString& fileName)
{
    fileMap->insert(label, fileName);
    combo->addItem(label);
}

void AttachedList::removeCurrent()
{
    const QString label = combo->currentText();
    // An empty combo has an empty current text, so this also keeps index -1 away from removeItem.
    if (label.isEmpty())
        return;
    fileMap->remove(label);
    combo->removeItem(combo->currentIndex());
}

void AttachedList::clear()
{
    fileMap->clear();
    combo->clear();
}

RecordForm::RecordForm(QWidget* parent, const QString& objectName, const QString& title)
    : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(objectName);
    infoBar = new InfoBar(this);
    infoBar->setTitle(title);
}

// The bar is deleted while the QWidget base still exists, so it leaves the child list and is not
// deleted a second time there.
RecordForm::~RecordForm() { delete infoBar; }

QLineEdit* RecordForm::newField(const QString& title, bool keypad, std::function<void(const QString&)> take)
{
    auto* edit = new QLineEdit(this);
    // This limit counts characters only; the length in stored bytes is checked by fitsField.
    edit->setMaxLength(screenkit::MaxTextLength);
    addEntryField({edit, title, keypad, std::move(take)});
    return edit;
}

// Both pointers are kept, so the list and the map must live as long as the form uses them. The two
// buttons are not connected here.
QHBoxLayout* RecordForm::newAttachedRow(AttachedList* list, QMap<QString, QString>* map)
{
    list->fileMap = map;
    list->combo = new QComboBox(this);
    list->combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->addButton = archive::newIconButton(this, QString(), ":/icon/add.png", AttachIconSize);
    list->removeButton = archive::newIconButton(this, QString(), ":/icon/remove.png", AttachIconSize);
    // Together with the size policy below, this makes the combo's width hint independent of its
    // labels, so a long label does not widen the form.
    list->combo->setMinimumContentsLength(1);
    list->combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* row = new QHBoxLayout;
    row->addWidget(list->combo);
    row->addWidget(list->addButton);
    row->addWidget(list->removeButton);
    attachedLists.push_back(list);
    return row;
}

QHBoxLayout* RecordForm::newButtonRow()
{
    saveButton = archive::newIconButton(this, tr("Salva"), ":/icon/save.png");
    resetButton = archive::newIconButton(this, tr("Reset"), ":/icon/view-refresh.png");
    exitButton = archive::newExitButton(this, tr("Exit"));
    // Matches the initial false of saveEnabled; the button changes only through enableSave.
    saveButton->setEnabled(false);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {saveButton, resetButton, exitButton})
        row->addWidget(button);
    return row;
}

QGridLayout* RecordForm::pairRow(const QString& leftLabel, QWidget* left, const QString& rightLabel,
                                 QWidget* right, const QString& unit)
{
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, 40);
    grid->addWidget(new QLabel(leftLabel, this), 0, 0);
    grid->addWidget(left, 0, 1);
    grid->addWidget(new QLabel(rightLabel, this), 0, 2);
    grid->addWidget(right, 0, 3);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, this), 0, 4);
    return grid;
}

// Apart from Exit, the actions go through click(), which does nothing on a disabled button, so
// Return cannot save while Save is disabled.
void RecordForm::addReturnActions()
{
    keys.onReturn.push_back({exitButton, [this] { reject(); }});
    for (QPushButton* button : {resetButton, saveButton})
        keys.onReturn.push_back({button, [button] { button->click(); }});
    for (AttachedList* list : attachedLists)
        for (QPushButton* button : {list->addButton, list->removeButton})
            keys.onReturn.push_back({button, [button] { button->click(); }});
}

void RecordForm::editLineObject(QObject* lineObject)
{
    // The base class handles the entry first, because entryDone judges the form as that entry left
    // it.
    ScreenDialog::editLineObject(lineObject);
    entryDone();
    resetCursorPosition();
}

bool RecordForm::fitsField(const QString& entered)
{
    // Bytes can exceed characters: in a UTF-8 locale 200 accented letters of two bytes each pass
    // the first test but make 400 bytes and are refused.
    if (entered.size() <= screenkit::MaxTextLength && entered.toLocal8Bit().size() <= screenkit::MaxTextLength)
        return true;
    showFieldMessage(tr("Troppo lungo."));
    return false;
}

void RecordForm::showEntryError(const QString& text, const QString& informativeText)
{
    screenkit::showNotice(this, QMessageBox::Information, text, informativeText, tr("Testo inserito"));
}

void RecordForm::showSaveResult(const QString& text, const QString& informativeText)
{
    screenkit::showNotice(this, QMessageBox::Information, text, informativeText);
}

void RecordForm::showSaveFailed()
{
    screenkit::showNotice(this, QMessageBox::Warning, tr("Errore nel salvataggio."));
}

char* RecordForm::storedText(const QLineEdit* edit)
{
    if (edit->text().isEmpty())
        return nullptr;
    // The caller owns the copy and releases it with free. The temporary byte array lives until
    // strdup has finished copying.
    return strdup(edit->text().toLocal8Bit().constData());
}

QString RecordForm::shownText(const char* stored) { return stored ? QString::fromLocal8Bit(stored) : QString(); }

void RecordForm::resetCursorPosition()
{
    for (const screenkit::EntryField& field : entryFields)
        field.edit->setCursorPosition(0);
}

void RecordForm::enableSave() { saveButton->setEnabled(saveEnabled); }
