#pragma once
#include "sim/powerboard.h"
#include "tests/kit/testkit.h"

#include <QWidget>
#include <memory>

namespace testkit {

// What a test of the power-board screens stands on: a fresh root, an
// opener window of the screen's size, and the simulated board on its line
// once started (no board until then).
class BoardFixture {
public:
    bool setUp();
    void tearDown();
    bool startBoard();
    QByteArray sent() const { return QByteArray::fromStdString(board->received()); }

    std::unique_ptr<FreshRoot> root;
    std::unique_ptr<sim::PowerBoard> board;
    std::unique_ptr<QWidget> opener;
};

}  // namespace testkit
