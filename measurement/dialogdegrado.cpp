/*
 * Collects two ageing figures, checks them and keeps the last valid ones in public members for the
 * opener. Each entry field hands its text to takeNumber, which alone changes years and percent
 * after construction. Applying becomes possible once a valid number of years was taken, and the
 * dialog result tells the opener whether to use the figures.
 */
#include "measurement/dialogdegrado.h"

#include "platform/screen.h"
#include "pvcalc/ageing.h"
#include "screenkit/pictures.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The years field starts empty, while the percentage starts at 10 and shows as 10.00, so the user
// may apply after entering the years alone.
DialogDegrado::DialogDegrado(QWidget* parent, _meaType type)
    : ScreenDialog(parent, platform::PopupFlags), years(0), percent(10.0f), yearsEntered(false)
{
    setObjectName(QStringLiteral("DialogDegrado"));
    setWindowTitle(type == MEA_PANEL ? tr("Degrado Modulo") : tr("Degrado Stringa"));

    yearsEdit = new QLineEdit(this);
    percentEdit = new QLineEdit(QString::number(percent, 'f', 2), this);
    auto* percentRow = new QHBoxLayout;
    percentRow->addWidget(percentEdit);
    percentRow->addStretch();
    percentRow->addWidget(new QLabel(QStringLiteral("%"), this));
    auto* form = new QFormLayout;
    form->addRow(tr("Anni : "), yearsEdit);
    form->addRow(tr("Degrado : "), percentRow);

    applyButton = newButton(tr("Applica"), ":/icon/apply.png");
    applyButton->setEnabled(false);
    noApplyButton = newButton(tr("Non Applicare"), ":/icon/exit.png");
    noApplyButton->setAutoDefault(true);
    noApplyButton->setDefault(true);
    connect(applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noApplyButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(applyButton);
    buttons->addStretch();
    buttons->addWidget(noApplyButton);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    addEntryField({yearsEdit, tr("Degrado Modulo : Anni"), true, [this](const QString& entered) {
                       // A later invalid entry leaves the button enabled, because years still
                       // holds the last valid value.
                       if (takeNumber(entered, validAgeingYears, tr("Degrado Anni"), yearsEdit, 0, &years)) {
                           yearsEntered = true;
                           applyButton->setEnabled(true);
                       }
                   }});
    addEntryField({percentEdit, tr("Degrado Modulo : Degrado %"), true, [this](const QString& entered) {
                       takeNumber(entered, validAgeingPercent, tr("Degrado Percentuale"), percentEdit, 2, &percent);
                   }});
}

QPushButton* DialogDegrado::newButton(const QString& text, const char* icon)
{
    auto* button = new QPushButton(screenkit::resourceIcon(QString::fromLatin1(icon)), text, this);
    button->setFlat(true);
    button->setIconSize(QSize(24, 24));
    return button;
}

bool DialogDegrado::takeNumber(const QString& entered, bool (*valid)(float), const QString& errorTitle, QLineEdit* edit,
                               int decimals, float* member)
{
    float value = 0;
    // The text must convert before valid sees the number. On failure neither member nor edit
    // changes, so the two stay in step.
    if (!screenkit::toEntryFloat(entered, &value) || !valid(value)) {
        screenkit::showInvalidNumber(this, errorTitle, entered);
        return false;
    }
    *member = value;
    // Only the shown text is rounded: an entered 0.756 with two decimals shows 0.76, while member
    // keeps 0.756.
    edit->setText(QString::number(value, 'f', decimals));
    return true;
}
