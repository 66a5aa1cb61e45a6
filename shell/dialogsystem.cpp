#include "shell/dialogsystem.h"

#include "drivers/powerdevice.h"
#include "drivers/rfcomm.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/infobar.h"
#include "screenkit/smalldialogs.h"
#include "storage/dirdata.h"
#include "storage/version.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace {

constexpr int VersionDelayMs = 800;
constexpr const char* DateTimeFormat = "yyyy/MM/dd HH:mm";

// Fixed notation with two places: 7.5 gives "7.50" and 0.126 gives "0.13".
QString twoDecimals(float value) { return QString::number(value, 'f', 2); }

}  // namespace

DialogSystem::DialogSystem(_configParam* given, QWidget* parent)
    : ScreenDialog(parent, platform::FullScreenFlags), config(*given)
{
    // The probe corrections are neither shown nor handed back.
    config.kpyra = config.tmmod = config.tomod = config.tmenv = config.toenv = 0.0f;
    // Measured once, before buildRows() prints it; the figure does not follow changes made while
    // the screen is open.
    usedMemory = int(get_use_space_percentage(DATA_ROOT));

    setObjectName(QStringLiteral("Setting MERIDO"));
    infoBar = new InfoBar(this);
    infoBar->setTitle(tr("Impostazione MERIDO"));

    buildRows();

    applyButton = newButton(tr("Applica"), ":/icon/apply.png");
    dateTimeButton = newButton(tr("Conferma data e ora"), ":/icon/confirm.png");
    exitButton = newButton(tr("Exit"), ":/icon/exit.png");
    exitButton->setAutoDefault(true);
    exitButton->setDefault(true);
    connect(applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(dateTimeButton, &QPushButton::clicked, this, &DialogSystem::applyDateTime);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(applyButton);
    buttons->addWidget(dateTimeButton);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addStretch();
    layout->addWidget(scrollArea);
    layout->addLayout(buttons);

    buildKeys();
    clockCombo->setFocus();
    showScreen();
    // The version label stays blank until this fires. With the dialog as context object, Qt drops
    // the call if the dialog is destroyed first.
    QTimer::singleShot(platform::scaledMs(VersionDelayMs), this, &DialogSystem::readPWVersion);
}

void DialogSystem::buildRows()
{
    scrollArea = new QScrollArea(this);
    // No key table knows it: a touch beside the fields leaves the focus where it is.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    auto* rows = new QWidget(scrollArea);
    auto* grid = new QGridLayout(rows);
    grid->setHorizontalSpacing(33);
    grid->setVerticalSpacing(3);

    serialLabel = new QLabel(QStringLiteral("%1").arg(config.sn, 6, 10, QLatin1Char('0')), rows);
    softwareLabel = new QLabel(QStringLiteral("IV ") + QLatin1String(SoftwareVersion), rows);
    powerVersionLabel = new QLabel(rows);
    clockCombo = newCombo({tr("Data/Ora"), tr("Data"), tr("Ora")}, config.tclock);
    dateTimeEdit = new QDateTimeEdit(QDateTime::currentDateTime(), rows);
    dateTimeEdit->setDisplayFormat(QLatin1String(DateTimeFormat));
    dateTimeEdit->setMinimumDate(QDate(2011, 1, 1));
    probeCombo = newCombo({tr("Ambiente"), tr("Modulo"), tr("Auto (EN 60904-5)"), tr("Manuale")}, config.tprobe);
    userTempButton = new QPushButton(rows);
    userTempButton->setEnabled(config.tprobe == PROBE_MANUAL);
    userTempOnPushButton();
    pyranoEdit = new QLineEdit(twoDecimals(config.cpyar), rows);
    irrMinEdit = new QLineEdit(twoDecimals(config.irrmin), rows);
    remoteCombo = newCombo({tr("Locale"), tr("Rs-232 Serial Adapter"), tr("Bluetooth Adapter")}, config.remote);
    blueMacButton = new QPushButton(QString::fromUtf8(config.bluemac), rows);
    blueNameButton = new QPushButton(QString::fromUtf8(config.bluename), rows);
    blueMacButton->setEnabled(config.remote == LINK_BLUETOOTH);
    blueNameButton->setEnabled(config.remote == LINK_BLUETOOTH);
    languageCombo = newCombo({tr("Italiano"), tr("Inglese"), tr("Francese"), tr("Tedesco"), tr("Spagnolo")},
                             config.lang);
    const char* const flags[] = {":icon/flag-italy.png", ":icon/flag-england.png", ":icon/flag-france.png",
                                 ":icon/flag-germany.png", ":icon/flag-spain.png"};
    for (int i = 0; i < languageCombo->count(); ++i)
        languageCombo->setItemIcon(i, QIcon(QLatin1String(flags[i])));
    brightnessButton = new QPushButton(QString::number(config.bright) + QStringLiteral(" %"), rows);
    memoryLabel = new QLabel(QString::number(usedMemory) + QStringLiteral("%"), rows);

    const std::pair<QString, QWidget*> table[] = {
        {tr("Numero Seriale"), serialLabel},
        {tr("Versione SW"), softwareLabel},
        {tr("Versione Power"), powerVersionLabel},
        {tr("Visualizza"), clockCombo},
        {tr("Imposta data e ora"), dateTimeEdit},
        {tr("Temperatura"), probeCombo},
        {QString(), userTempButton},
        {tr("Sens. Pyra"), pyranoEdit},
        {tr("Irraggiamento Minimo"), irrMinEdit},
        {tr("Unità Remota"), remoteCombo},
        {tr("Bluetooth Address (MAC)"), blueMacButton},
        {tr("Nome Dispositivo"), blueNameButton},
        {tr("Lingua"), languageCombo},
        {tr("Luminosità"), brightnessButton},
        {tr("Memoria occupata"), memoryLabel},
    };
    // The two entries carry their unit in the same cell.
    const std::pair<QWidget*, QString> units[] = {{pyranoEdit, QStringLiteral("mV/(kW/m²)")},
                                                  {irrMinEdit, QStringLiteral("W/m² ")}};
    int row = 0;
    for (const auto& [label, control] : table) {
        grid->addWidget(new QLabel(label, rows), row, 0);
        auto* cell = new QHBoxLayout;
        cell->addWidget(control, 0, row == 14 ? Qt::AlignHCenter : Qt::Alignment());
        for (const auto& [edit, unit] : units)
            if (edit == control)
                cell->addWidget(new QLabel(unit, rows));
        grid->addLayout(cell, row, 1);
        ++row;
    }
    scrollArea->setWidget(rows);

    // Connected once the current items stand: building runs no slot.
    connect(clockCombo, &QComboBox::currentIndexChanged, this, &DialogSystem::setDisplayClock);
    connect(probeCombo, &QComboBox::currentIndexChanged, this, &DialogSystem::setProbeTemp);
    connect(remoteCombo, &QComboBox::currentIndexChanged, this, &DialogSystem::setRemoteUnitLink);
    connect(languageCombo, &QComboBox::currentIndexChanged, this, &DialogSystem::setLanguage);
    connect(userTempButton, &QPushButton::clicked, this, &DialogSystem::insertUserTemperature);
    connect(blueMacButton, &QPushButton::clicked, this, &DialogSystem::insertBlueMac);
    connect(blueNameButton, &QPushButton::clicked, this, &DialogSystem::insertBlueName);
    connect(brightnessButton, &QPushButton::clicked, this, &DialogSystem::setBrightness);
    connect(pyranoEdit, &QLineEdit::selectionChanged, this, &DialogSystem::positionScrollBarForBELO_pyranoEdit);
    connect(irrMinEdit, &QLineEdit::selectionChanged, this, &DialogSystem::positionScrollBarForBELO_IrrMinEdit);

    addEntryField({pyranoEdit, tr("Sens. Piranometro mV/(kW/m²)"), true, [this](const QString& entered) {
                       takeNumber(pyranoEdit, &config.cpyar, 0.0f, 1000000.0f, tr("Sens. Piranometro"), entered);
                   }});
    addEntryField({irrMinEdit, tr("Irraggiamento Minimo") + QStringLiteral(" W/m²"), true,
                   [this](const QString& entered) {
                       takeNumber(irrMinEdit, &config.irrmin, 1.0f, 1000.0f, tr("Irraggiamento Minimo"), entered);
                   }});
}

void DialogSystem::buildKeys()
{
    // The combos are listed although their signals are connected, because currentIndexChanged is
    // silent when the index stays the same. Return on a probe combo already at Manuale therefore
    // still opens the temperature entry.
    keys.onReturn = {
        {applyButton, [this] { accept(); }},
        {exitButton, [this] { reject(); }},
        {dateTimeButton, [this] { applyDateTime(); }},
        {languageCombo, [this] { config.lang = languageCombo->currentIndex(); }},
        {probeCombo, [this] { setProbeTemp(probeCombo->currentIndex()); }},
        {clockCombo, [this] { setDisplayClock(clockCombo->currentIndex()); }},
        {remoteCombo, [this] { setRemoteUnitLink(remoteCombo->currentIndex()); }},
        {brightnessButton, [this] { setBrightness(); }},
    };
    // The first list names the neighbours down the screen, the second those up, and exitButton and
    // clockCombo close the ring. Where two are given, the second is for when the Bluetooth buttons
    // are disabled: remoteCombo then leads to languageCombo, and back.
    keys.focusOrder = {
        {clockCombo, {dateTimeEdit}, {exitButton}},
        {dateTimeEdit, {probeCombo}, {clockCombo}},
        {probeCombo, {pyranoEdit}, {dateTimeEdit}},
        {pyranoEdit, {irrMinEdit}, {probeCombo}},
        {irrMinEdit, {remoteCombo}, {pyranoEdit}},
        {remoteCombo, {blueMacButton, languageCombo}, {irrMinEdit}},
        {blueMacButton, {blueNameButton}, {remoteCombo}},
        {blueNameButton, {languageCombo}, {blueMacButton}},
        {languageCombo, {brightnessButton}, {blueNameButton, remoteCombo}},
        {brightnessButton, {exitButton}, {languageCombo}},
        {exitButton, {clockCombo}, {brightnessButton}},
    };
    // These must stay without captures, since ScrollStep::position is a plain function pointer.
    // For a maximum of 300 they give 0, 150 and 300.
    auto minimum = [](int) { return 0; };
    auto half = [](int maximum) { return maximum / 2; };
    auto whole = [](int maximum) { return maximum; };
    // A control and key pair occurs once at most, so one key press moves the bar to one place.
    // Leaving exitButton downwards wraps to the first row, hence the jump to the top.
    scrollSteps = {
        {pyranoEdit, Qt::Key_Down, half},   {irrMinEdit, Qt::Key_Down, whole}, {irrMinEdit, Qt::Key_Up, minimum},
        {remoteCombo, Qt::Key_Up, half},    {exitButton, Qt::Key_Down, minimum},
        {exitButton, Qt::Key_Up, whole},
    };
}

QComboBox* DialogSystem::newCombo(const QStringList& items, int current)
{
    auto* combo = new QComboBox;
    combo->addItems(items);
    combo->setCurrentIndex(current);
    return combo;
}

QPushButton* DialogSystem::newButton(const QString& text, const char* icon)
{
    auto* button = new QPushButton(QIcon(QLatin1String(icon)), text, this);
    button->setIconSize(QSize(16, 16));
    return button;
}

void DialogSystem::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base handler runs, because that handler may move the focus and the steps
    // are keyed by the control being left.
    QWidget* from = focusWidget();
    ScreenDialog::keyPressEvent(event);
    // If the control kept the focus, the key was used inside it or did nothing, and the rows stay
    // where they are.
    if (!from || from->hasFocus())
        return;
    QScrollBar* bar = scrollArea->verticalScrollBar();
    for (const ScrollStep& step : scrollSteps)
        if (step.from == from && step.key == event->key())
            bar->setValue(step.position(bar->maximum()));
}

// Stores the choice only; the texts on this screen stay in the current language.
void DialogSystem::setLanguage(int index) { config.lang = index; }

void DialogSystem::applyDateTime()
{
    // Turns the display format into the dashed form handed to date: "2024/05/06 07:08" becomes
    // "2024-05-06 07:08". The replacement works on a copy of the text, so the edit keeps its
    // slashes.
    const QString text = dateTimeEdit->text().replace(QLatin1Char('/'), QLatin1Char('-'));
    const int status = platform::runProgram("date", {"-s", "+" + text.toStdString()});
    // hwclock -w copies the system clock into the hardware clock, so running it after a failed
    // date would store the old time as if it were the new one.
    if (status != 0) {
        std::fprintf(stderr, "date: setting \"%s\" failed (status %d); hardware clock left unchanged\n",
                     qPrintable(text), status);
        return;
    }
    platform::runProgram("hwclock", {"-w"});
}

void DialogSystem::setProbeTemp(int index)
{
    // Must come first: userTempOnPushButton() looks at config.tprobe, not at index. For another
    // probe the text turns to dashes, but config.utemp is kept and offered again when Manuale
    // returns.
    config.tprobe = index;
    userTempOnPushButton();
    userTempButton->setEnabled(index == PROBE_MANUAL);
    if (index != PROBE_MANUAL)
        return;
    // The entry may be cancelled or refused; Manuale then stays selected with the previous
    // config.utemp.
    insertUserTemperature();
    userTempOnPushButton();
}

void DialogSystem::setDisplayClock(int index)
{
    config.tclock = index;
    // The bar shows the new mode at once, using its own copy of the configuration. The cast relies
    // on the combo's order matching the values of _displayClock.
    infoBar->chooseDisplayClock(static_cast<_displayClock>(index));
}

void DialogSystem::setRemoteUnitLink(int index)
{
    config.remote = index;
    // Switching away from Bluetooth only disables the two buttons; address and name stay in config
    // for the next time.
    blueMacButton->setEnabled(index == LINK_BLUETOOTH);
    blueNameButton->setEnabled(index == LINK_BLUETOOTH);
}

void DialogSystem::setBrightness()
{
    auto* dialog = new DialogBrightness(this, config.bright);
    dialog->exec();
    // Taken without looking at the result of exec(), since OK rejects too, and read before the
    // dialog is deleted. The backlight already has this value.
    config.bright = dialog->value;
    delete dialog;
    brightnessButton->setText(QString::number(config.bright) + QStringLiteral(" %"));
}

void DialogSystem::insertBlueMac()
{
    QString entered;
    // A false return leaves both config and the button as they were.
    if (!screenkit::runKeyboard(this, tr("Bluetooh MAC (formato AA:BB:CC:DD:EE:FF)"), blueMacButton->text(), false, &entered))
        return;
    const QByteArray mac = entered.toUtf8();
    // Checked before the copy, so a malformed address never replaces the one in config.
    if (!isBluetoothAddress(mac.constData())) {
        screenkit::showNotice(this, QMessageBox::Information, {}, tr("MAC deve essere formato da 48 bit."),
                              tr("Bluetooth MAC"));
        return;
    }
    // The bound keeps the copy inside the field and terminated.
    std::snprintf(config.bluemac, sizeof config.bluemac, "%s", mac.constData());
    blueMacButton->setText(entered);
}

void DialogSystem::insertBlueName()
{
    QString entered;
    if (!screenkit::runKeyboard(this, tr("Nome Dispositivo Remoto"), blueNameButton->text(), false, &entered))
        return;
    // The length is compared in UTF-8 bytes, not characters: an "è" counts as two.
    const QByteArray name = entered.toUtf8();
    QString refusal;
    if (name.isEmpty())
        refusal = tr("Il nome non può essere nullo.");
    else if (name.size() > BlueNameMaxLength)
        refusal = tr("Nome troppo lungo.");
    else if (!isSafeBluetoothName(name.constData()))
        refusal = tr("Carattere non ammesso nel nome.");
    // An empty refusal means that the three checks passed; otherwise the first one that failed
    // supplied the text.
    if (!refusal.isEmpty()) {
        screenkit::showNotice(this, QMessageBox::Information, {}, refusal, tr("Bluetooth Nome Dispositivo Remoto"));
        return;
    }
    // The name goes in as an argument to "%s", so a percent sign in it is not taken for a format.
    std::snprintf(config.bluename, sizeof config.bluename, "%s", name.constData());
    blueNameButton->setText(entered);
}

void DialogSystem::readPWVersion()
{
    auto* device = new PowerDevice;
    device->getVersion();
    // The fields are filled by getVersion() and copied out because the device object is deleted
    // before the text is built.
    const int major = device->versionMajor;
    const int minor = device->versionMinor;
    const bool proto = device->versionProto == 1;
    delete device;
    const QString version = QStringLiteral("%1.%2").arg(major).arg(minor);
    // For 1.4 the label reads "1.4 PR" when versionProto is 1 and "FP 1.4" otherwise.
    powerVersionLabel->setText(proto ? version + QStringLiteral(" PR") : QStringLiteral("FP ") + version);
}

void DialogSystem::positionScrollBarForBELO_IrrMinEdit()
{
    QScrollBar* bar = scrollArea->verticalScrollBar();
    // Driven by the edit's selectionChanged signal. With a maximum of 300 the bar goes to 200
    // while the edit has the focus and to 300 once it has lost it.
    bar->setValue(irrMinEdit->hasFocus() ? bar->maximum() * 2 / 3 : bar->maximum());
}

void DialogSystem::positionScrollBarForBELO_pyranoEdit()
{
    // Scrolls to the top only while the edit has the focus; a selection change as the focus leaves
    // must not undo the position set for the next control.
    if (pyranoEdit->hasFocus())
        scrollArea->verticalScrollBar()->setValue(scrollArea->verticalScrollBar()->minimum());
}

void DialogSystem::userTempOnPushButton()
{
    // Shows the stored temperature only under Manuale, so the button does not suggest that it
    // counts for the other probes.
    userTempButton->setText(config.tprobe == PROBE_MANUAL ? twoDecimals(config.utemp) + QStringLiteral(" °C")
                                                         : QStringLiteral("--.-- °C"));
}

void DialogSystem::insertUserTemperature()
{
    QString entered;
    if (!screenkit::runKeyboard(this, tr("Temperatura Manuale (°C)"), twoDecimals(config.utemp), true, &entered))
        return;
    float value = 0.0f;
    // Both ends are allowed: -20 and 100 pass, 100.5 is refused. A refusal returns before
    // config.utemp is touched.
    if (!screenkit::toEntryFloat(entered, &value) || value < -20.0f || value > 100.0f) {
        screenkit::showNotice(this, QMessageBox::Information, {}, tr("Numero non valido."), tr("Temperatura manuale"));
        return;
    }
    config.utemp = value;
    userTempButton->setText(twoDecimals(value) + QStringLiteral(" °C"));
}

void DialogSystem::takeNumber(QLineEdit* edit, float* field, float low, float high, const QString& title,
                              const QString& entered)
{
    float value = 0.0f;
    // Shared check of the two number entries. The comparison includes low and high, and on failure
    // neither the field nor the edit is written.
    if (!screenkit::toEntryFloat(entered, &value) || value < low || value > high) {
        screenkit::showNotice(this, QMessageBox::Information, {}, tr("Numero non valido."), title);
        return;
    }
    *field = value;
    // Rewrites the edit from the parsed number, so "7.5" turns into "7.50". The field keeps the
    // full value, while the text is rounded to two places.
    edit->setText(twoDecimals(value));
}
