#pragma once
#include "drivers/remoteunit.h"

#include <functional>

// Connecting the remote sensor unit as the measuring screens and dialogs do.

// The sensitivity a unit is made with; connecting replaces it with the
// configured one.
constexpr float RemoteUnitSensitivity = DefaultPyranometerSensitivity;
constexpr int RemoteConnectAttempts = 4;

// At most four connect attempts, stopping at the first success, each failed
// one followed by disconnect. beforeTry runs before each attempt and ends
// the attempts when it returns false; afterFailure runs after each failed
// one. True when the unit is connected.
bool connectRemoteUnit(RemoteUnit* unit, const std::function<bool()>& beforeTry = {},
                       const std::function<void()>& afterFailure = {});
