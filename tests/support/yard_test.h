#pragma once

#include "game/characters/actor/character.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/behaviours/manual_behaviour.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/control/manual_mover.h"
#include "game/shell/flow/game_manager.h"
#include "support/chase_test.h"

namespace fennick {

/// A chase round in which the player stands on a bare floor high above the home, where no one disturbs it.
class YardTest : public ChaseTest {
public:
    static constexpr Vec3 kYard{0, 100, 0};

    /// `things` is a YAML list of objects, placed from where the player stands, who looks along z.
    void StartInYard(const std::string& things = "[]", int round = kFirstHiderRound) {
        StartPlaying(round);
        LoadYaml(fmt::format(R"(
- {{name: YardFloor, at: [0, {0}, 0], layer: Floor, BoxCollider: {{size: [400, 2, 400], center: [0, -1, 0]}}}}
- {{name: Yard, at: [0, {0}, 0], children: {1}}})",
                             kYard.y, things));
        Rig().Object().SetRotation(kNoRotation);
        Mover().ApplyRotation();
        PutAt(kZero);
        RunSeconds(1);
    }

    void PutAt(Vec3 inYard) { Me().SetPosition(kYard + inYard); }
    static Vec3 Where() { return Me().GetPosition() - kYard; }
    static CameraController& Rig() { return *Game().mainCamera; }
    static ManualMover& Mover() { return *dynamic_cast<ManualBehaviour&>(*Me().characterFSM->activeBehaviour).mover; }
};

}  // namespace fennick
