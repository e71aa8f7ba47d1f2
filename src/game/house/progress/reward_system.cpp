/*
 * Splits one reward among the systems that keep its parts: experience to the level, gold to the
 * cookie counter, and training to the stat. Experience and gold are skipped when zero or negative.
 */
#include "game/house/progress/reward_system.h"

#include "engine/scene/schema.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/progress/level_system.h"
#include "game/house/progress/stats_system.h"
#include "game/house/screens/ui_brain.h"

namespace fennick {

CONTENT_TYPE(RewardSystem);

void InfoReward::Describe(Schema<InfoReward>& schema) {
    schema.Field("expAmount", &InfoReward::expAmount);
    schema.Field("goldAmount", &InfoReward::goldAmount);
    schema.Field("isStatRewarded", &InfoReward::isStatRewarded);
    schema.Field("typeStat", &InfoReward::typeStat);
    schema.Field("expStatAmount", &InfoReward::expStatAmount);
}

void RewardSystem::GrantReward(const InfoReward& infoReward) {
    if (infoReward.expAmount > 0) LevelSystem::Instance->AddExp(static_cast<float>(infoReward.expAmount));
    if (infoReward.goldAmount > 0) UiBrain::Instance->uiCurrency->AddCookieWithAnim(infoReward.goldAmount);
    // Decided by the flag and not the amount, so `typeStat` must be set whenever the flag is.
    if (infoReward.isStatRewarded) StatsSystem::Instance->AddStatExp(infoReward.typeStat, infoReward.expStatAmount);
}

}  // namespace fennick
