/*
 * Checks the connection at intervals of real time, which still passes while the game is frozen,
 * and stops watching for good once the remote setting is off.
 */
#include "game/screens/popups/popup_no_internet.h"

#include "engine/scene/schema.h"
#include "game/services/config/zephyl_remote_config.h"
#include "platform/services/reachability_service.h"
#include "platform/services/services.h"

namespace fennick {

CONTENT_TYPE(PopupNoInternet);

void PopupNoInternet::Describe(Schema<PopupNoInternet>& schema) {
    schema.Field("interval", &PopupNoInternet::interval);
}

Sequence PopupNoInternet::Watch() {
    while (true) {
        co_await RealSeconds(interval);
        if (!ZephylRemoteConfig::GetBoolConfig("config_check_internet", true)) break;
        Services::Current().reachability.IsOnline() ? Release() : Freeze();
    }
    Release();
}

void PopupNoInternet::Freeze() {
    // Freeze runs again at each failed check. The first call saves a scale of 1, say, and the next
    // sees 0 and keeps that 1. If something else had already stopped time, nothing is saved and
    // Thaw leaves the scale alone.
    if (Time::GetScale() > 0) scaleBeforeFreeze = Time::GetScale();
    Time::SetScale(0);
    Object().GetChild(0).SetActive(true);
}

void PopupNoInternet::Release() {
    Thaw();
    Object().GetChild(0).SetActive(false);
}

void PopupNoInternet::Thaw() {
    if (scaleBeforeFreeze) Time::SetScale(*scaleBeforeFreeze);
    scaleBeforeFreeze.reset();
}

}  // namespace fennick
