#include "shell/startup.h"

#include "drivers/gpio.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "storage/config.h"
#include "storage/dirdata.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QSplashScreen>
#include <QTranslator>

namespace {

// What the window server showed behind every window: solid black.
void showBlackBackground()
{
    static QWidget* backdrop = nullptr;
    if (backdrop)
        return;
    backdrop = new QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                                        Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    backdrop->setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette palette = backdrop->palette();
    palette.setBrush(QPalette::Window, QBrush(QColor(0, 0, 0, 255)));
    backdrop->setPalette(palette);
    backdrop->setAutoFillBackground(true);
    backdrop->showFullScreen();
}

}  // namespace

void setupApplicationLook(QApplication& app)
{
    app.setFont(QFont(QStringLiteral("helvetica"), 38, QFont::Bold, false));
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    showBlackBackground();
}

std::unique_ptr<Orbel> startInstrument(QApplication& app)
{
    _configParam config;
    readConfigFile(&config);

    if (!qTranslator) {
        qTranslator = new QTranslator;
        loadTranslation(qTranslator, getFileTraslator(config.lang));
        app.installTranslator(qTranslator);
    } else {
        loadTranslation(qTranslator, getFileTraslator(config.lang));
    }

    auto* splash = new QSplashScreen(QPixmap());
    splash->setPixmap(QPixmap(QStringLiteral(":/image/splash.png")));
    splash->show();
    app.processEvents();

    powerDeviceStart(0);
    platform::sleepMs(4000);
    checkDirData();

    auto window = std::make_unique<Orbel>(nullptr);
    window->show();
    splash->finish(window.get());
    delete splash;
    return window;
}

int meridoMain(int argc, char** argv)
{
    platform::prepareDisplay();
    QApplication app(argc, argv);
    setupApplicationLook(app);
    std::unique_ptr<Orbel> window = startInstrument(app);
    return app.exec();
}
