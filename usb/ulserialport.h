#pragma once
#include <termios.h>

// The power board's serial line as its bootloader speaks on it: 38400 baud,
// 8 data bits, raw. Free functions on a descriptor.

// Failed one-second waits after which a reply counts as lost.
inline constexpr int UlReplyWaits = 5;

int UlOpenSerialPort();
// 1 after applying the settings (the found ones into *saved), 0 for fd < 0.
int UlSettingSerialPort(int fd, termios* saved, termios* applied);
int UlCloseSerialPort(int fd, termios* saved);
// 1 when all len bytes went out in one write.
int UlWriteSerialBlock(int fd, const char* buf, int len);
// Waits at most 1 s, then reads at most *n bytes (NUL after them); the count,
// also in *n, or -1 when nothing came.
int UlReadAtomicSerialPort(int fd, char* buf, int* n);
// 1 when count bytes arrived in buf; 0 after UlReplyWaits waits that brought
// nothing.
int UlReadSerialData(int fd, char* buf, int count);
