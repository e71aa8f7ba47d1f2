#pragma once

#include "game/characters/actor/character.h"
#include "game/characters/behaviours/nested_fsm_behaviour.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "support/chase_test.h"

namespace fennick {

/// The behaviour that runs, looking into a nested machine.
inline CharacterBehaviour& GetInnermostBehaviour(const Character& character) {
    const Ref<CharacterBehaviour> outer = character.characterFSM->activeBehaviour;
    const Ref<NestedFSMBehaviour> nested = outer.As<NestedFSMBehaviour>();
    return nested ? *nested->NestedFSM->activeBehaviour : *outer;
}

template <class Behaviour>
bool IsDoing(const Ref<Character>& character) {
    return dynamic_cast<Behaviour*>(&GetInnermostBehaviour(*character)) != nullptr;
}

/// The shipped level in its lobby, where nothing happens but what the test's own cast does. Machines tick once a frame.
class BotTest : public ChaseTest {
protected:
    void SetUp() override {
        StartInLobby();
        // Every bot needs a player to take sides by.
        AddStatue(Role::Cat, {500, 0, 0}, true);
    }

    static void SetDisplayLevel(int level) { Game().dataLevel->displayLevel = level; }

    static Ref<Character> AddBot(Role role, Vec3 position) { return Level().SpawnCharacter(role, position, false); }

    /// In the air high above the home, facing +z, with its machine at rest.
    static Ref<Character> AddStatue(Role role, Vec3 offset = kZero, bool isPlayer = false);
    static void Place(const Ref<Character>& statue, Vec3 offset) { statue->Object().SetPosition(kSky + offset); }
    /// A slab across the statues' line of sight, this far ahead of the middle.
    Ref<SceneObject> AddSlab(std::string_view layer, float ahead);

    static constexpr Vec3 kSky{0, 200, 0};
};

}  // namespace fennick
