#pragma once
#include <memory>

class Orbel;
class QApplication;

// Start-up after the application object exists, in its fixed order: the
// configured language, the splash picture, the power board enabled, the
// data directories, what cut writes left there, in the debug directory and
// beside the RFCOMM configuration, that configuration in step with the
// configuration, the main window shown maximised.
std::unique_ptr<Orbel> startInstrument(QApplication& app);

// The program: start-up, then the event loop.
int meridoMain(int argc, char** argv);
