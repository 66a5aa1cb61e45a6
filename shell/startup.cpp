/*
 * Takes the program from main to its event loop. The translator is installed before the main
 * window is built, so the window's texts come out in the configured language, and the window is
 * handed back to meridoMain, which keeps it until the loop ends.
 */
#include "shell/startup.h"

#include "debugquintor/debugdir.h"
#include "drivers/gpio.h"
#include "drivers/rfcomm.h"
#include "platform/screen.h"
#include "platform/timescale.h"
#include "screenkit/look.h"
#include "shell/orbel.h"
#include "shell/translator.h"
#include "storage/config.h"
#include "storage/dirdata.h"

#include <QApplication>
#include <QSplashScreen>
#include <QTranslator>

std::unique_ptr<Orbel> startInstrument(QApplication& app)
{
    _configParam config;
    const bool configured = readConfigFile(&config) == 0;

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
    // The event loop is not running yet; without this the splash might not be painted before the
    // long sleep below.
    app.processEvents();

    powerDeviceStart(0);
    platform::sleepMs(4000);
    checkDirData();
    removeTemporaryFilesIn(DIR_DEBUG);
    removeTemporaryFileOf(RFCOMM_DIR, RFCOMM_NAME);
    // A cut between the two files of the settings leaves them apart.
    if (configured)
        syncBlueRFCOMM(config.bluemac, config.bluename);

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
    // Declared after app, so the window is destroyed first, as Qt needs.
    std::unique_ptr<Orbel> window = startInstrument(app);
    return app.exec();
}
