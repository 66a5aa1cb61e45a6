#include "screenkit/smalldialogs.h"

#include "drivers/backlight.h"
#include "embkeyboard/gpiokeyboard.h"
#include "platform/screen.h"
#include "screenkit/pictures.h"
#include "storage/dirdata.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int ButtonIconSize = 24;
constexpr int LeastModules = 2;

QPushButton* newButton(QWidget* parent, const QString& text, const char* icon)
{
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    if (icon) {
        button->setIcon(screenkit::resourceIcon(QString::fromLatin1(icon)));
        button->setIconSize(QSize(ButtonIconSize, ButtonIconSize));
    }
    return button;
}

}  // namespace

OkDialog::OkDialog(QWidget* parent, const QString& objectName, const QString& title, const QString& okText,
                   const char* okIcon)
    : ScreenDialog(parent, platform::PopupFlags)
{
    setObjectName(objectName);
    setWindowTitle(title);
    okButton = newButton(this, okText, okIcon);
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    // OK and Escape both end as Rejected, so the result code cannot tell an opener whether to take
    // a value.
    connect(okButton, &QPushButton::clicked, this, &QDialog::reject);
    keys.onReturn = {{okButton, [this] { reject(); }}};
    gpioKeyboard = new GpioKeyboard(this);
}

DialogBrightness::DialogBrightness(QWidget* parent, int value)
    : OkDialog(parent, QStringLiteral("Brightness"), tr("Luminosità"), tr("OK"), ":/icon/exit.png"), value(value)
{
    valueLabel = new QLabel(this);
    slider = new QSlider(Qt::Horizontal, this);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(10);
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    // Set before it is connected: opening does not touch the backlight.
    slider->setValue(value);
    connect(slider, &QSlider::valueChanged, this, &DialogBrightness::setValue);
    // The slot was not connected when the slider got its first value, so the label is filled by
    // hand.
    viewValue();

    auto* labelRow = new QHBoxLayout;
    labelRow->addStretch();
    labelRow->addWidget(valueLabel);
    labelRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(labelRow);
    layout->addWidget(slider);
    layout->addWidget(okButton);
    layout->addStretch();
}

void DialogBrightness::setValue(int newValue)
{
    // Coming from the slider, newValue is already its position; Qt then emits no second
    // valueChanged, which ends the recursion. A direct call moves the slider through the same
    // line.
    slider->setValue(newValue);
    value = newValue;
    viewValue();
    monitor_set_value(value);
}

void DialogBrightness::viewValue() { valueLabel->setText(QString::number(value) + QStringLiteral(" %")); }

DialogFreeSpace::DialogFreeSpace(QWidget* parent, int percent)
    : OkDialog(parent, QStringLiteral("FreeSpace"), tr("Memoria occupata"), tr("OK"), nullptr), percent(percent)
{
    // The parameter hides the field, hence this->. Zero stands for "not known yet", so a caller
    // passing a real 0 also triggers a measurement; int() drops any fraction, 41.9 becoming 41.
    if (this->percent == 0)
        this->percent = int(get_use_space_percentage("/meridodata"));
    bar = new QProgressBar(this);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, 100);
    bar->setValue(this->percent);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(bar);
    layout->addStretch();
    layout->addWidget(okButton);
    layout->addStretch();
}

DialogNumber::DialogNumber(QWidget* parent, int n) : ScreenDialog(parent, platform::PopupFlags), numberOfPanel(n)
{
    setObjectName(QStringLiteral("NumberOfPanel"));
    setWindowTitle(tr("Numero di Moduli"));
    numberEdit = new QLineEdit(QString::number(n), this);
    applyButton = newButton(this, tr("Applica"), ":/icon/exit.png");
    applyButton->setDefault(true);
    applyButton->setAutoDefault(true);
    cancelButton = newButton(this, tr("Annulla"), ":/icon/cancel.png");
    // Apply reads nothing from the edit: numberOfPanel holds the opening value n until the entry
    // callback below replaces it.
    connect(applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Numero di Moduli : "), numberEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    addEntryField({numberEdit, tr("Numero di Moduli"), true, [this](const QString& entered) {
                       int count = 0;
                       // Text that is no integer and a count below LeastModules are refused alike:
                       // 1 brings the notice and leaves numberOfPanel alone, 2 is stored.
                       if (!screenkit::toEntryInt(entered, &count) || count < LeastModules)
                           return screenkit::showInvalidNumber(this, tr("Numero di Moduli"), entered);
                       numberOfPanel = count;
                       numberEdit->setText(QString::number(count));
                   }});
}

// Goes past ScreenDialog's handler straight to QDialog's, where Return clicks the default button
// and Escape rejects.
void DialogNumber::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }

void takeScreenShot(QString name)
{
    // A bare name only: nothing outside the working directory.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return;
    // Qt returns null here when no screen is connected.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Window 0 means the whole screen, not one window. The suffix is added here, so "shot" becomes
    // "shot.png".
    screen->grabWindow(0).save(name + QStringLiteral(".png"), "png");
}
