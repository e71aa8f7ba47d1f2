/*
 * Answers whether two characters are allies under each of the simpler rule sets. The answers
 * depend on the two characters alone, with no stored state, and both references must be set except
 * under the base rules.
 */
#include "game/shell/rules/rules_manager.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"

namespace fennick {

CONTENT_TYPE(RulesManager);
CONTENT_TYPE(RulesBattleRoyale);
CONTENT_TYPE(RulesDoom);
CONTENT_TYPE(RulesCS);

bool RulesManager::IsAlly(const Ref<Character>&, const Ref<Character>&) const { return false; }

bool RulesBattleRoyale::IsAlly(const Ref<Character>& a, const Ref<Character>& b) const {
    // Two bots are allies, and the player is an ally only of a player.
    return a->IsPlayer() == b->IsPlayer();
}

bool RulesDoom::IsAlly(const Ref<Character>& a, const Ref<Character>& b) const {
    return EnumUti::IsHuman(a->role) == EnumUti::IsHuman(b->role);
}

}  // namespace fennick
