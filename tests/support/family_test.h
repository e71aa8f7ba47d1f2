#pragma once

#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"
#include "support/house_test.h"

namespace fennick {

/// The shipped house, in which a test may put the cat and the family where it needs them.
class FamilyTest : public HouseTest {
public:
    using State = Human::BehaviorState;

    void StartAtLevel(int level) {
        SaveReturningPlayer(level);
        StartAtHome();
    }

    static FamilyController& Family() { return *House().roomManager->familyController; }
    AiController& Member(const std::string& name) const { return *At<AiController>("Rooms/**/" + name); }

    static void PutCat(Vec3 place) { Cat().Object().SetPosition(place); }
    /// Leaves the member standing there until something happens to it.
    static void Stand(AiController& member, Vec3 place) {
        member.human->ChangeState(State::Blank);
        member.agent->Warp(place);
    }
    [[nodiscard]] bool Reaches(const AiController& member, State state, float seconds = 10) {
        return RunUntil([&] { return member.human->IsInState(state); }, seconds);
    }
};

}  // namespace fennick
