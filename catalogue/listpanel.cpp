/*
 * Shows one brand's models in a table and rebuilds it whenever another brand is chosen. A choice
 * runs through selectBrandOnCombo, which finds the brand by its shown text, closes the previous
 * model list, reads the new one and fetches each model's values by brand directory and file name.
 * A single feature record is refilled for each row. The panel keeps the current model list until
 * the next choice or its destruction, while brandList stays with the opener.
 */
#include "catalogue/listpanel.h"

#include "catalogue/screenparts.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One value column: the header is the translated name plus the unit, and the member pointer picks
// the value from the record. With 1 decimal, 250 is shown as "250.0".
struct Column {
    const char* name;
    const char* unit;
    float _panelFeature::*value;
    int decimals;
};
// The names are only marked for translation here, as tr() runs when the headers are built. Table
// column k + 1 shows entry k, so reordering entries moves header and values together.
const Column ValueColumns[] = {
    {QT_TRANSLATE_NOOP("ListPanel", "Pmax"), " W", &_panelFeature::pmax, 1},
    {QT_TRANSLATE_NOOP("ListPanel", "Vmpp"), " (V)", &_panelFeature::vmpp, 2},
    {QT_TRANSLATE_NOOP("ListPanel", "Impp"), " (A)", &_panelFeature::impp, 2},
    {QT_TRANSLATE_NOOP("ListPanel", "Voc"), " (V)", &_panelFeature::voc, 2},
    {QT_TRANSLATE_NOOP("ListPanel", "Isc"), " (A)", &_panelFeature::isc, 2},
    {QT_TRANSLATE_NOOP("ListPanel", "Beta"), " (%/°C)", &_panelFeature::kvoc, 4},
};
// The model name plus the six values, 7 columns.
constexpr int ColumnCount = 1 + static_cast<int>(std::size(ValueColumns));

}  // namespace

ListPanel::ListPanel(QWidget* parent, _listBrand* brandList)
    : ScreenDialog(parent, platform::FullScreenFlags), brandList(brandList), brand(brandList)
{
    setObjectName(QStringLiteral("ListPanel"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Lista Moduli"));
    brandCombo = new QComboBox(this);
    brandCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table = new QTableWidget(this);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    exitButton = newScreenButton(this, tr("Exit"), ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);

    auto* brandRow = new QHBoxLayout;
    brandRow->addWidget(new QLabel(tr("Marca"), this));
    brandRow->addWidget(brandCombo);
    auto* exitRow = new QHBoxLayout;
    exitRow->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addLayout(brandRow);
    layout->addStretch();
    layout->addWidget(table);
    layout->addStretch();
    layout->addLayout(exitRow);
    layout->addStretch();

    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before insertBrandOnCombo fills the combo: the first entry added becomes current
    // and emits this signal, which fills the table for the first brand. With no brands there is no
    // signal and the table stays empty.
    connect(brandCombo, &QComboBox::currentIndexChanged, this, &ListPanel::selectBrandOnCombo);
    keys.onReturn = {{exitButton, [this] { reject(); }}, {brandCombo, [this] { selectBrandOnCombo(); }}};
    keys.focusOrder = {{exitButton, {brandCombo}, {brandCombo}}, {brandCombo, {exitButton}, {exitButton}}};
    insertBrandOnCombo();
    showScreen();
}

ListPanel::~ListPanel()
{
    // Deleting a child widget early takes it out of its parent, so the base destructor does not
    // delete it again.
    delete infoBar;
    delete table;
    closeListModelBrand(modelList);
}

void ListPanel::insertBrandOnCombo() { insertBrandNames(brandCombo, brandList); }

void ListPanel::clearTable()
{
    // Drops the items and headers but keeps the row and column counts, hence the loops. They run
    // from the end, so the indexes still to be removed stay valid.
    table->clear();
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    for (int column = table->columnCount() - 1; column >= 0; --column)
        table->removeColumn(column);
}

void ListPanel::selectBrandOnCombo()
{
    brand = brandOfText(brandList, brandCombo->currentText());
    closeListModelBrand(modelList);
    // Cleared before the early return below, else the next choice or the destructor would close
    // the same list again.
    modelList = nullptr;
    clearTable();
    // No brand of that name shows no models.
    if (!brand)
        return;
    modelList = readListModelPanel(brand->dirName);
    // Keyed by file name, so the rows come out in byte order of the files, not of the display
    // names. Models with the same file name share one row, which shows the last one's name.
    QMap<QByteArray, QString> byFile;
    for (_listModel* model = modelList; model; model = model->next)
        byFile.insert(QByteArray(model->fileName), panelText(model->name));

    table->setRowCount(static_cast<int>(byFile.size()));
    table->setColumnCount(ColumnCount);
    QStringList headers{tr("Model")};
    for (const Column& column : ValueColumns)
        headers << tr(column.name) + QString::fromUtf8(column.unit);
    table->setHorizontalHeaderLabels(headers);
    int row = 0;
    for (auto entry = byFile.cbegin(); entry != byFile.cend(); ++entry, ++row) {
        addItemToTable(row, 0, entry.value());
        getPanelFeature(brand->dirName, entry.key().constData(), &feature);
        for (int k = 0; k < ColumnCount - 1; ++k)
            addItemToTable(row, k + 1,
                           QString::number(static_cast<double>(feature.*ValueColumns[k].value), 'f',
                                           ValueColumns[k].decimals));
    }
    // Sized to their contents, with a gap so that the header texts stand apart.
    for (int column = 1; column < ColumnCount; ++column) {
        // Measured only now that the rows are filled, since the width depends on the cell texts.
        table->resizeColumnToContents(column);
        table->setColumnWidth(column, table->columnWidth(column) + SectionGap);
    }
    // The names take the width the values leave.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void ListPanel::addItemToTable(int row, int column, QString text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, column, item);
}
