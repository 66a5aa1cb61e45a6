#pragma once

namespace platform {

// Waits and time-outs are written in the program at their real values and
// pass through here. Only tests change the scale (MERIDO_TIME_SCALE or
// setTimeScale) to keep the suite fast; the instrument runs at 1.
double timeScale();
void setTimeScale(double scale);

int scaledMs(int ms);
unsigned int scaledMs(unsigned int ms);

void sleepMs(int ms);
void sleepUs(long us);

}  // namespace platform
