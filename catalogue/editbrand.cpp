/*
 * Lets the user pick a brand row, edit its name with the on-screen keyboard and store it.
 * selectBrandInList copies the row into nameEdit, editLineObject opens the keyboard and decides
 * whether saving is allowed, and saveBrand writes and then rebuilds both the brand list and the
 * rows. The chosen row stays the reference throughout: it decides between creating and renaming,
 * and an entered name equal to it does not enable saving.
 */
#include "catalogue/editbrand.h"

#include "catalogue/screenparts.h"
#include "embkeyboard/embkeyboard.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>

EditBrand::EditBrand(QWidget* parent, _listBrand* brandList)
    : ScreenDialog(parent, platform::FullScreenFlags), brandList(brandList), brandCursor(brandList)
{
    setObjectName(QStringLiteral("EditBrand"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Modifica Marca"));

    brandListWidget = new QListWidget(this);
    // Filled before the signals are connected, because selectBrandInList writes to nameEdit, which
    // does not exist yet.
    readBrandPanel();
    nameEdit = new QLineEdit(this);
    saveButton = newScreenButton(this, tr("Salva"), ":/icon/save.png");
    saveButton->setEnabled(false);
    exitButton = newScreenButton(this, tr("Exit"), ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addStretch();
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addWidget(brandListWidget);
    layout->addStretch();
    layout->addWidget(nameEdit);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(brandListWidget, &QListWidget::itemSelectionChanged, this, &EditBrand::selectBrandInList);
    connect(saveButton, &QPushButton::clicked, this, &EditBrand::saveBrand);
    addEntryField({nameEdit, tr("Modifica Marca"), false, nullptr});
    keys.onReturn = {{exitButton, [this] { reject(); }},
                     {brandListWidget, [this] { selectBrandInList(); }},
                     {saveButton, [this] { saveBrand(); }}};
    keys.focusOrder = {{exitButton, {brandListWidget}, {brandListWidget}},
                       {brandListWidget, {exitButton}, {exitButton}},
                       {saveButton, {brandListWidget}, {brandListWidget}}};
    showScreen();
}

EditBrand::~EditBrand() { delete infoBar; }

void EditBrand::readBrandPanel()
{
    brandListWidget->clear();
    brandListWidget->setSortingEnabled(true);
    fileMap.clear();
    for (brandCursor = brandList; brandCursor; brandCursor = brandCursor->next) {
        const QString name = panelText(brandCursor->name);
        fileMap.insert(name, QByteArray(brandCursor->dirName));
        brandListWidget->addItem(name);
    }
    // Sorting is on while the brands go in and off before the entry for a new brand, which would
    // otherwise be sorted in among them instead of staying at row 0.
    brandListWidget->setSortingEnabled(false);
    brandListWidget->insertItem(0, tr("<Nuova Marca>"));
    fileMap.insert(tr("<Nuova Marca>"), QByteArray(""));
    brandCursor = brandList;
}

QString EditBrand::currentEntry() const
{
    const QListWidgetItem* item = brandListWidget->currentItem();
    return item ? item->text() : QString();
}

void EditBrand::setSaveAllowed(bool allowed)
{
    saveAllowed = allowed;
    saveButton->setEnabled(allowed);
}

void EditBrand::selectBrandInList()
{
    nameEdit->setText(currentEntry());
    setSaveAllowed(false);
}

void EditBrand::editLineObject(QObject* lineObject)
{
    // An empty field, as before the first choice and after a save, does not open the keyboard.
    if (lineObject != nameEdit || nameEdit->text().isEmpty())
        return;
    const QString newBrand = tr("<Nuova Marca>");
    std::unique_ptr<EmbKeyboard> keyboard(new EmbKeyboard(this, QString(), QString()));
    keyboard->setWindowTitle(tr("Modifica Marca"));
    // The placeholder is not offered as a starting text for a new brand; a name already typed for
    // it is.
    if (!(currentEntry() == newBrand && nameEdit->text() == newBrand))
        keyboard->setInitString(nameEdit->text());
    if (keyboard->exec() != QDialog::Accepted)
        return;
    const QString entered = keyboard->stringEntered();
    if (entered.size() <= screenkit::MaxTextLength) {
        nameEdit->setText(entered);
        // For a brand listed as ABC, entering ABC again keeps Salva off and ABD turns it on; an
        // empty name keeps it off too.
        setSaveAllowed(!entered.isEmpty() && entered != currentEntry());
        return;
    }
    screenkit::showNotice(this, QMessageBox::Information, tr("Testo inserito non valido."), {}, tr("Marca Modulo"));
    nameEdit->setCursorPosition(0);
    setSaveAllowed(false);
}

void EditBrand::saveBrand()
{
    const QString entry = currentEntry();
    const QByteArray name = panelBytes(nameEdit->text());
    QString text;
    // Stays -1, and so is reported as an error, when newNameDir returns no directory name.
    int result = -1;
    if (entry == tr("<Nuova Marca>")) {
        text = tr("Inserita nuova marca");
        if (char* dir = newNameDir(name.constData())) {
            result = createDataDir(name.constData(), dir);
            std::free(dir);
        }
    } else {
        text = tr("Aggiornamento eseguito.");
        result = updateBrand(fileMap.value(entry).left(255).constData(), name.constData());
    }
    screenkit::showNotice(this, QMessageBox::Information, result == 0 ? text : tr("Errore nel salvataggio."), {},
                          tr("Modifica Marca"));

    // Done after a failure as well. The old list has to go before brandList is overwritten, and
    // readBrandPanel then renews the rows, fileMap and brandCursor, which still stem from the old
    // one.
    closeListBrandPanel(brandList);
    brandList = readListBrandPanel(parentWidget());
    readBrandPanel();
    // Emptying the rows can change the selection and refill nameEdit through selectBrandInList, so
    // the field is cleared last.
    nameEdit->clear();
    setSaveAllowed(false);
}
