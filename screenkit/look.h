#pragma once

class QApplication;

// The look of the whole display: font, style, no mouse cursor, black
// background, and a ring round the control that has the focus, so that a
// front-panel user sees what Return will press.
void setupApplicationLook(QApplication& app);
