#pragma once

#include <memory>

#include "engine/scene/assets.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/behaviours/base_npc_behaviour.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/behaviours/manual_behaviour.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/control/manual_mover.h"
#include "game/characters/movers/mover_fsm.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/weapons/models/weapon_user.h"
#include "support/armoury_test.h"

// The walled lawn where the weapons and movers that no role is handed are tried, and how its fighters are armed.
namespace fennick::arena {

constexpr Vec3 kMiddle{0, 0, -300};

/// Holds the shipped level's bots still and out of the way, ends the player's first safety, and takes the player into
/// the arena, whose rules set the player against every bot.
inline void Enter(ChaseTest& test) {
    for (const Ref<Character>& character : ChaseTest::Level().characters) {
        if (character->IsPlayer()) continue;
        character->SetCanKill(false);
        character->SetCanMove(false);
        character->isFreeze = true;
        character->SetEnabled(false);
    }
    ChaseTest::Me().SetCanDie(true);
    test.LoadScene("test/armoury");
    ChaseTest::Level().rulesController = test.At<RulesManager>("Armoury/Rules");
    ChaseTest::Me().SetPosition(kMiddle + Vec3(0, 0, -12));
    test.RunFrames(3);
}

/// Turns the player's look, and so its body, towards a point, for a picture.
inline void FaceTowards(Vec3 point) {
    Character& me = ChaseTest::Me();
    ChaseTest::Game().mainCamera->Object().SetRotation(LookRotation(Flat(point - me.GetPosition())));
    dynamic_cast<ManualBehaviour&>(*me.characterFSM->activeBehaviour).mover->ApplyRotation();
}

/// A bot of this role, from the middle, turned by `yaw` degrees from +z.
inline Ref<Character> AddBot(Role role, Vec3 offset, float yaw = 0) {
    const Ref<Character> bot = ChaseTest::Level().SpawnCharacter(Role::Daddy, kMiddle + offset, false);
    bot->SetRole(role);
    // The template's tool stays in the hand of a role that has none of its own.
    bot->skinChanger->DisableAllWeapon();
    bot->Object().SetEuler({0, yaw, 0});
    return bot;
}

/// Shows the model in the fighter's hand, and puts the weapon in its slot.
template <class Kind>
Kind& Arm(const Ref<Character>& fighter, const std::string& model) {
    fighter->skinChanger->ChangeWeapon(Assets::LoadTemplate(model)->Find<WeaponUser>(), fighter->role);
    // Into the hand that is on show.
    if (fighter->IsPlayer()) fighter->SetPerspective(Perspective::FirstPerson);
    fighter->characterWeaponManager->SetWeapon(std::make_unique<Kind>(fighter));
    return dynamic_cast<Kind&>(*fighter->characterWeaponManager->weapon);
}

/// Steps a mover machine on each tick of the character's own machine.
class MoverDrive : public BaseNPCBehaviour {
public:
    MoverDrive(const Ref<Character>& character, std::unique_ptr<MoverFSM> machine)
        : BaseNPCBehaviour(character), machine(std::move(machine)) {}

    void TickFrame() override {
        if (IsFreeToMove()) machine->Move();
    }

    const std::unique_ptr<MoverFSM> machine;
};

/// Puts the character in the hands of a mover machine, in place of the behaviours of its role.
template <class Machine = MoverFSM, class... Graph>
Machine& Drive(const Ref<Character>& character, Graph&&... graph) {
    auto machine = std::make_unique<Machine>(character, std::forward<Graph>(graph)...);
    Machine& made = *machine;
    BehaviourGraph behaviours;
    behaviours.behaviours.push_back(std::make_unique<MoverDrive>(character, std::move(machine)));
    character->characterFSM = std::make_shared<CharacterFSM>(std::move(behaviours));
    return made;
}

template <class Node>
bool IsDoing(const MoverFSM& machine) {
    return dynamic_cast<const Node*>(machine.activeMoveBehaviour.Get()) != nullptr;
}

}  // namespace fennick::arena
