/*
 * Collects small independent routines: zero-padded time texts, a random gold amount, a check for a
 * new day and a layer change for a whole object tree.
 */
#include "game/shell/utilities/helper.h"

#include "base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace fennick::Helper {

std::string FormatTime(int minute, int second, bool isSpaceSpecial) {
    return isSpaceSpecial ? fmt::format("{:02}M {:02}S", minute, second) : fmt::format("{:02}:{:02}", minute, second);
}

std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial) {
    return isSpaceSpecial ? fmt::format("{:02}H {:02}M", hour, minute) : fmt::format("{:02}:{:02}", hour, minute);
}

int GetRandomGoldReward() {
    constexpr int kLeastGold = 100;
    constexpr int kGoldLimit = 250;
    return Random::Range(kLeastGold, kGoldLimit);
}

bool CheckNewDay(std::string_view stringTimeCheck, bool /*isUnbiasedTime*/) {
    const std::optional<DateTime> stored = DateTime::Parse(stringTimeCheck);
    // Measured from the start of the stored day, not from the stored moment: after a time of 23:50
    // the answer turns true ten minutes later. A stored time in the future gives false.
    return !stored || Time::GetNow() - stored->GetDate() >= std::chrono::days(1);
}

void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Ref<SceneObject>& child : object.GetChildren()) SetLayerRecursively(*child, layer);
}

}  // namespace fennick::Helper
