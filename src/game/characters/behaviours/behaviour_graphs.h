#pragma once

#include "game/characters/behaviours/base_npc_behaviour.h"

namespace fennick {

/// The nodes of one machine.
struct BehaviourGraph {
    /// The machine begins in the first, and passes on the moving events of all.
    std::vector<std::unique_ptr<BaseNPCBehaviour>> behaviours;
    /// Nodes that only a transition knows of.
    std::vector<std::unique_ptr<BaseNPCBehaviour>> unlisted;
};

/// Chooses by the character's role, and by the level as it stands now.
BehaviourGraph GetCharacterBehaviours(const Ref<Character>& character);

BehaviourGraph GetBehaviorsForPlayer(const Ref<Character>& character);
/// Patrols, chases whoever it notices, and looks into closets.
BehaviourGraph GetBehavioursForEvil(const Ref<Character>& character);
/// Patrols for a while, and then closes in on the player wherever that is.
BehaviourGraph GetBehavioursSurroundPlayer(const Ref<Character>& character);
BehaviourGraph GetBehavioursForRangeEvil(const Ref<Character>& character);
BehaviourGraph GetBehavioursForGunner(const Ref<Character>& character);
/// Only wanders.
BehaviourGraph GetBehavioursForHuman(const Ref<Character>& character);
/// Runs the machine below, and breaks off to flee.
BehaviourGraph GetBehavioursForBaby(const Ref<Character>& character);
/// Wanders and hides by turns: always as a prop, or always in a closet.
BehaviourGraph GetBehavioursForBabySubMachine(const Ref<Character>& character);

}  // namespace fennick
