#pragma once
#include <Qt>
#include <QString>

class QProgressDialog;
class QWidget;

namespace platform {

// The instrument's display.
constexpr int ScreenWidth = 480;
constexpr int ScreenHeight = 272;
// Logical resolution at which the point sizes written in the screens render
// as they did on the instrument's panel.
constexpr int ScreenDpi = 25;

// Called before the application object is made: fixes the logical DPI and,
// on the offscreen platform, a screen of the instrument's size.
void prepareDisplay();

// The two kinds of window.
constexpr Qt::WindowFlags FullScreenFlags = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags PopupFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

enum class ProgressColour { Blue, Green };
QString progressStyleSheet(ProgressColour colour);

// A window-modal progress dialog with the pop-up flags and the style sheet of
// its colour; a null cancelText gives a dialog without a cancel button. It
// stays hidden until it is shown or its first value is set.
QProgressDialog* newProgressDialog(const QString& label, const QString& cancelText, int minimum,
                                   int maximum, QWidget* parent, ProgressColour colour);

}  // namespace platform
