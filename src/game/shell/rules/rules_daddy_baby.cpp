/*
 * Keeps the head count of a hide and seek level and decides who may be hunted. Init hooks the
 * rules to the event broker: entering play counts the characters and notes the time limit, each
 * finished capture counts again, and leaving play clears isCountDown.
 */
#include "game/shell/rules/rules_daddy_baby.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

CONTENT_TYPE(RulesDaddyBaby);

void RulesDaddyBaby::Init() {
    EventBroker& events = *EventBroker::GetInstance();
    events.OnEnterIngameState.Add(this, &RulesDaddyBaby::OnStartgame);
    events.OnFinishCapture.Add(this, &RulesDaddyBaby::UpdateCharacterCount);
    events.OnExitIngameState.Add(this, &RulesDaddyBaby::OnEndgame);
}

bool RulesDaddyBaby::IsAlly(const Ref<Character>& a, const Ref<Character>& b) const {
    // Tested in both directions, so the order of a and b does not matter. Two adults are allies,
    // and so are two of the prop team.
    const auto hunts = [](Role seeker, Role hider) { return EnumUti::IsAdult(seeker) && EnumUti::IsPropTeam(hider); };
    return !hunts(a->role, b->role) && !hunts(b->role, a->role);
}

void RulesDaddyBaby::UpdateCharacterCount() {
    // Counted afresh from the level's list, so repeated calls cannot drift. Empty entries and the
    // dead are skipped, and whoever is not an adult counts as a baby.
    daddyCount = babyCount = 0;
    for (const Ref<Character>& character : LevelManager::Instance->characters) {
        if (character && character->isAlive) ++(EnumUti::IsAdult(character->role) ? daddyCount : babyCount);
    }
    EventBroker::GetInstance()->EmitUpdateBabyDaddyCount(babyCount, daddyCount);
}

void RulesDaddyBaby::OnStartgame() {
    UpdateCharacterCount();
    isCountDown = true;
    currentTimeLeft = LevelManager::Instance->GetGameTime();
}

}  // namespace fennick
