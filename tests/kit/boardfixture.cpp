/*
 * Makes the root and the opener in setUp, adds the board when startBoard is called, and releases
 * them in tearDown in the reverse order, the board while its root still stands.
 */
#include "tests/kit/boardfixture.h"

#include "drivers/serialport.h"
#include "platform/screen.h"

namespace testkit {

bool BoardFixture::setUp()
{
    root = std::make_unique<FreshRoot>();
    opener = std::make_unique<QWidget>();
    opener->resize(platform::ScreenWidth, platform::ScreenHeight);
    opener->show();
    return root->isValid();
}

void BoardFixture::tearDown()
{
    board.reset();
    opener.reset();
    root.reset();
}

bool BoardFixture::startBoard()
{
    board = std::make_unique<sim::PowerBoard>();
    if (!board->open(POWER_DEVICE_PORT))
        return false;
    board->start();
    return true;
}

}  // namespace testkit
