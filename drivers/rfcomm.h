#pragma once

#define RFCOMM_CONFIG "/etc/bluetooth/rfcomm.conf"
#define RFCOMM_DIR "/etc/bluetooth"
#define RFCOMM_NAME "rfcomm.conf"

// Writes the RFCOMM configuration of the remote unit: device mac, comment
// name. -1 (nothing written) when either is null, mac is not six two-digit
// hexadecimal pairs separated by ':', name holds '"', '\', ';', '{', '}' or
// a control character, or the file cannot be written; else the characters
// written.
int createBlueRFCOMM(const char* mac, const char* name);
// Brings the RFCOMM configuration in step with mac and name: rewritten as
// createBlueRFCOMM writes it when it is missing or differs. 0 when it was in
// step or mac is the all-zero address of settings never applied (nothing is
// written then), else createBlueRFCOMM's result.
int syncBlueRFCOMM(const char* mac, const char* name);

// Six two-digit hexadecimal pairs separated by ':'.
bool isBluetoothAddress(const char* mac);
// No character that could end the quoted comment or add a directive.
bool isSafeBluetoothName(const char* name);
