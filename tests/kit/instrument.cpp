/*
 * Sets up the simulated instrument under the measuring screens and takes it through a battery
 * lock-out. setUp() comes first and makes the root; start() then saves the configuration, starts
 * the power board and the converter and initialises the driver, giving up at the first step that
 * fails. The devices stay in members until tearDown().
 */
#include "tests/kit/instrument.h"

#include "drivers/ad7795.h"
#include "drivers/serialport.h"
#include "platform/screen.h"
#include "screenkit/powercheck.h"
#include "sim/devices.h"
#include "tests/kit/modelkit.h"
#include "tests/kit/screentest.h"

namespace testkit {

Instrument::Edit Instrument::onLink(int link)
{
    return [link](_configParam& c) {
        c.remote = link;
        qstrcpy(c.bluemac, "00:11:22:33:44:55");
    };
}

bool Instrument::setUp(bool withOpener)
{
    root = std::make_unique<DataTree>();
    if (withOpener) {
        opener = std::make_unique<QWidget>();
        opener->resize(platform::ScreenWidth, platform::ScreenHeight);
        opener->show();
    }
    return root->isValid();
}

void Instrument::tearDown()
{
    // The root goes last, so that it still exists while the window and the devices are destroyed.
    opener.reset();
    remote.reset();
    converter.reset();
    board.reset();
    root.reset();
}

bool Instrument::configure(const Edit& edit)
{
    // Reading first lets edit change a few fields and keep the rest; without an edit the
    // configuration is saved as read.
    readConfigFile(&config);
    if (edit)
        edit(config);
    if (saveConfigFile(config) <= 0)
        return false;
    setGforPyrano(config.cpyar);
    setKforPyrano(config.kpyra);
    return true;
}

bool Instrument::startConverter()
{
    converter = std::make_unique<sim::Ad7795>();
    if (!converter->open())
        return false;
    converter->setIrradiance(900.0);
    converter->setProbeTemperature(25.0);
    converter->start();
    return true;
}

bool Instrument::start(const Edit& edit)
{
    if (!configure(edit))
        return false;
    board = std::make_unique<sim::PowerBoard>();
    if (!board->open(POWER_DEVICE_PORT))
        return false;
    board->start();
    if (!startConverter())
        return false;
    // The driver is initialised once the simulated converter has its values and is running.
    init_ad7795();
    return true;
}

bool Instrument::openRemote(const std::string& node)
{
    remote = std::make_unique<sim::RemoteUnitPeer>();
    return remote->open(node);
}

// Needs the board that start() makes.
int Instrument::sweepsServed() const { return modelkit::sweepsServed(board->received()); }

}  // namespace testkit

namespace testkit {

bool Instrument::lockOut()
{
    bool lockedOut = false;
    // watch is never read, but it must live on: the search for the dialog ends when its handle is
    // dropped.
    auto watch = screentest::whenModal<DialogShutDown>([&](DialogShutDown*) {
        lockedOut = true;
        sim::setGpioLevel(sim::MainsNode, 1);
    });
    converter->setBatteryVolts(6.0);
    sim::setGpioLevel(sim::MainsNode, 0);
    // At most 200 rounds of 5 ms, about a second. A closed dialog alone proves nothing, since it
    // is closed before the lock-out too, so lockedOut must be set as well.
    for (int k = 0; k < 200 && !(lockedOut && !DialogShutDown::isOpen()); ++k)
        screentest::runFor(5);
    if (!lockedOut || DialogShutDown::isOpen())
        return false;
    screentest::runFor(20);  // the screens' own checks have seen it
    return true;
}

}  // namespace testkit
