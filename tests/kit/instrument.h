#pragma once
#include "sim/ad7795.h"
#include "sim/powerboard.h"
#include "sim/remoteunit.h"
#include "storage/config.h"
#include "tests/kit/datatree.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace testkit {

// What the tests of the measuring screens and their dialogs stand on: a
// fresh root with its data tree, the configuration as the test edits it,
// the AD7795 at 900 W/m2 and 25 C, the power board and a remote unit.
class Instrument {
public:
    using Edit = std::function<void(_configParam&)>;

    // The remote unit's link and a Bluetooth address.
    static Edit onLink(int link);

    // The root, and an opener window of the screen's size when asked for.
    bool setUp(bool withOpener = false);
    void tearDown();
    // Saves the configuration with edit applied; the pyranometer input
    // takes its sensitivity and gain.
    bool configure(const Edit& edit = {});
    bool startConverter();
    // The configuration, the board on its line and the converter, set up by
    // the driver.
    bool start(const Edit& edit = {});
    // A remote unit on node, open but not yet started.
    bool openRemote(const std::string& node);
    int sweepsServed() const;
    // A lock-out on a battery at 6 V without the mains, ended by plugging
    // the mains back in; true once the open screens' checks have seen it.
    bool lockOut();

    std::unique_ptr<DataTree> root;
    std::unique_ptr<QWidget> opener;
    _configParam config{};
    std::unique_ptr<sim::PowerBoard> board;
    std::unique_ptr<sim::Ad7795> converter;
    std::unique_ptr<sim::RemoteUnitPeer> remote;
};

}  // namespace testkit
