/*
 * Builds a read-only table of measured values in which one list of rows drives the whole grid. The
 * constructor does nearly all the work: it computes both fill factors, gives each quantity a grid
 * line and lets createLabel turn the numbers into text. The STC column appears only with showStc,
 * although its values are passed in and placed in the rows either way.
 */
#include "measurement/dialogdatielettrici.h"

#include "embkeyboard/gpiokeyboard.h"
#include "measurement/electricaldata.h"
#include "platform/screen.h"
#include "screenkit/pictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The unit keeps column 4 even when column 3 stays empty, so the same indices serve with and
// without the STC values.
enum Column { NameColumn = 0, ColonColumn = 1, OpcColumn = 2, StcColumn = 3, UnitColumn = 4 };
}

DialogDatiElettrici::DialogDatiElettrici(QWidget* parent, bool showStc, _meaType type, float pmax, float vmpp,
                                         float impp, float voc, float isc, float pmaxStc, float vmppStc,
                                         float imppStc, float vocStc, float iscStc, float deltaPmax)
    : ScreenDialog(parent, platform::PopupFlags), showStc(showStc), meaType(type)
{
    setObjectName(QStringLiteral("ElectrictDataMeasures"));
    setWindowTitle(tr("Dati Elettrici Misurati"));
    gpioKeyboard = new GpioKeyboard(this);

    struct Row {
        QString name;
        float opc;
        float stc;
        QString unit;
    };
    // A deviation of zero shows as positive zero.
    const float deviation = deltaPmax == 0 ? 0.0f : deltaPmax;
    // The order here is the order on screen, and FillFactorRow depends on it. With 225 W, 37.5 V
    // and 8 A the fill factor is 225 / 300 = 0.75, shown as "0.75 (75 %)". DPmax has no value of
    // its own at operating conditions and gets 0 there.
    const Row rows[] = {
        {tr("Pmax"), pmax, pmaxStc, tr("W")},
        {tr("Vmpp"), vmpp, vmppStc, tr("V")},
        {tr("Impp"), impp, imppStc, tr("A")},
        {tr("Voc"), voc, vocStc, tr("V")},
        {tr("Isc"), isc, iscStc, tr("A")},
        {tr("FF"), fillFactor(pmax, voc, isc), fillFactor(pmaxStc, vocStc, iscStc), QString()},
        {tr("DPmax"), 0.0f, deviation, QStringLiteral("%")},
    };
    constexpr int FillFactorRow = 6;

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(30);
    table->addWidget(new QLabel(QStringLiteral("OPC"), this), 0, OpcColumn);
    if (showStc)
        table->addWidget(new QLabel(QStringLiteral("STC"), this), 0, StcColumn);
    int line = 1;
    for (const Row& row : rows) {
        const bool isFillFactor = line == FillFactorRow;
        table->addWidget(new QLabel(row.name, this), line, NameColumn);
        table->addWidget(new QLabel(QStringLiteral(":"), this), line, ColonColumn);
        table->addWidget(createLabel(row.opc, isFillFactor), line, OpcColumn);
        if (showStc)
            table->addWidget(createLabel(row.stc, isFillFactor), line, StcColumn);
        table->addWidget(new QLabel(row.unit, this), line, UnitColumn);
        ++line;
    }

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setFlat(true);
    okButton->setIcon(screenkit::resourceIcon(QStringLiteral(":/icon/exit.png")));
    okButton->setIconSize(QSize(24, 24));
    okButton->setAutoDefault(true);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::reject);
    keys.onReturn = {{okButton, [this] { reject(); }}};

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(table);
    layout->addStretch();
    layout->addWidget(rule);
    layout->addStretch();
    layout->addWidget(okButton);
    layout->addStretch();
}

QLabel* DialogDatiElettrici::createLabel(float value, bool isFillFactor)
{
    return new QLabel(electricalValueText(value, isFillFactor), this);
}
