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
#include <QProxyStyle>
#include <QSplashScreen>
#include <QTranslator>

namespace {

// The style's own sizes scale with the display's low logical DPI; these keep
// the pixel sizes the widgets had on the panel (message-box icon, scroll
// bars, check and radio marks, small and button icons, slider handles).
class InstrumentStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MessageBoxIconSize:
            return 32;
        case PM_ScrollBarExtent:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_SliderThickness:
        case PM_SliderLength:
            return 16;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

void setupApplicationLook(QApplication& app)
{
    if (!dynamic_cast<InstrumentStyle*>(app.style()))
        app.setStyle(new InstrumentStyle);
    app.setFont(QFont(QStringLiteral("helvetica"), 38, QFont::Bold, false));
    // No pointer on a touch screen. Behind the windows the display shows
    // black: the framebuffer's own background (and Xephyr's -br in scripts/run).
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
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
