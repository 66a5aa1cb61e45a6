/*
 * Shows a full-screen wiring picture with one button and turns the user's answer into a bool.
 * confirmWiring builds the dialog, whose constructor fills the layout and shows the screen, then
 * waits in exec for the answer. The button and Return both accept.
 */
#include "measurement/dialogcollegamenti.h"

#include "embkeyboard/gpiokeyboard.h"
#include "platform/screen.h"
#include "screenkit/infobar.h"
#include "screenkit/pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

DialogCollegamenti::DialogCollegamenti(QWidget* parent, _meaType type)
    : ScreenDialog(parent, platform::FullScreenFlags)
{
    setObjectName(QStringLiteral("Collegamenti"));
    gpioKeyboard = new GpioKeyboard(this);
    infoBar = new InfoBar(this);
    infoBar->setTitle(QString());

    pictureLabel = new QLabel(this);
    pictureLabel->setPixmap(QPixmap(pictureOf(type)));
    pictureLabel->setAlignment(Qt::AlignCenter);

    continueButton = new QPushButton(tr("Continua"), this);
    continueButton->setFlat(true);
    continueButton->setIcon(screenkit::resourceIcon(QStringLiteral(":/icon/next.png")));
    continueButton->setIconSize(QSize(32, 32));
    continueButton->setAutoDefault(true);
    continueButton->setDefault(true);
    connect(continueButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoBar);
    layout->addWidget(pictureLabel);
    layout->addWidget(continueButton);
    showScreen();
}

// Every type other than MEA_STRING gets the module picture.
QString DialogCollegamenti::pictureOf(_meaType type)
{
    return type == MEA_STRING ? QStringLiteral(":/image/schema_stringhe.png")
                              : QStringLiteral(":/image/schema_pannello.png");
}

bool DialogCollegamenti::confirmWiring(QWidget* parent, _meaType type)
{
    // The dialog is owned by this scope, so it is deleted on return instead of staying with parent
    // until that is destroyed.
    std::unique_ptr<DialogCollegamenti> wiring(new DialogCollegamenti(parent, type));
    return wiring->exec() == QDialog::Accepted;
}

// The Enter key of a numeric keypad is Qt::Key_Enter, not Key_Return, and gets no handling of its
// own here.
void DialogCollegamenti::keyPressEvent(QKeyEvent* event)
{
    // Return continues whatever has the focus.
    if (event->key() == Qt::Key_Return)
        accept();
    ScreenDialog::keyPressEvent(event);
}
