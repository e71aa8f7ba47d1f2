/*
 * Keeps a hint from coming back by storing a 1 in the preferences under its key, which OnEnable
 * reads whenever the hint is switched on.
 */
#include "game/screens/controls/one_time_hints.h"

#include "engine/scene/schema.h"
#include "platform/preferences.h"

namespace fennick {

CONTENT_TYPE(ShowUntil);
CONTENT_TYPE(ShowFirstTime);

void ShowUntil::Describe(Schema<ShowUntil>& schema) { schema.Operation("MarkAsShowed", &ShowUntil::MarkAsShowed); }

void ShowUntil::OnEnable() {
    showed = Preferences::GetInt(GetKey()) == 1;
    if (showed) SetActive(false);
}

void ShowUntil::MarkAsShowed() {
    // The exchange lets only the first call write. Objects with the same name share one mark.
    if (!std::exchange(showed, true)) Preferences::SetInt(GetKey(), 1);
}

}  // namespace fennick
