#include "debugquintor/dataview.h"

#include "debugquintor/dialoginfosave.h"
#include "screenkit/infobar.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

DebugDataView::DebugDataView(QWidget* parent, const QString& name, const QString& title, bool flatSave)
    : ServiceTool(parent, name, title)
{
    dataList = new QListWidget(this);
    saveButton = newButton(QStringLiteral("Save"));
    saveButton->setFlat(flatSave);
    exitButton = newButton(QStringLiteral("Exit"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addStretch();
    buttons->addStretch();
    buttons->addWidget(exitButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addWidget(dataList);
    layout->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, &DebugDataView::goToSave);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString DebugDataView::headerText(const QStringList& titles) { return titles.join(QStringLiteral("\t ")); }

void DebugDataView::goToSave()
{
    std::unique_ptr<DialogInfoSave> info(new DialogInfoSave(this, initialComment));
    if (info->exec() != QDialog::Accepted)
        return;
    char date[256], time[256], comment[256];
    std::memcpy(date, info->date, sizeof date);
    std::memcpy(time, info->time, sizeof time);
    std::memcpy(comment, info->comment, sizeof comment);
    switch (write(date, time, comment)) {
    case 0:
        screenkit::showNotice(this, QMessageBox::Information, tr("Misura Salvata."));
        break;
    case -3:
        screenkit::showNotice(this, QMessageBox::Information, tr("Misura"), tr("Nome della misura già presente."));
        break;
    default:
        screenkit::showNotice(this, QMessageBox::Information, tr("Misura non salvata."),
                              tr("Cartella dei dati di debug non accessibile."));
        break;
    }
}
