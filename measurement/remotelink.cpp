/*
 * Retries a remote unit's connection, where a nonzero result from connect means success; a false
 * beforeTry gives up at once, without a disconnect.
 */
#include "measurement/remotelink.h"

bool connectRemoteUnit(RemoteUnit* unit, const std::function<bool()>& beforeTry,
                       const std::function<void()>& afterFailure)
{
    for (int attempt = 0; attempt < RemoteConnectAttempts; ++attempt) {
        if (beforeTry && !beforeTry())
            return false;
        if (unit->connect() != 0)
            return true;
        unit->disconnect();
        if (afterFailure)
            afterFailure();
    }
    return false;
}
