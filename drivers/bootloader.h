#pragma once

// The greeting word that the power board's bootloader sends after power-up,
// behind a zero byte; compared without regard to letter case.
inline constexpr char BLMERIDO[5] = "MRBL";
