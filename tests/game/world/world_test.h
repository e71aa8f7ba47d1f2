#pragma once

#include "engine/physics/collider.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "support/chase_test.h"

namespace fennick {

/// A round in play, with the bots held still and the player taken to an empty yard.
class WorldTest : public ChaseTest {
public:
    static constexpr Vec3 kYard{300, 0, 0};

    void StartInYard(int round = kFirstHiderRound) {
        StartPlaying(round);
        for (const Ref<Character>& character : Level().characters) {
            if (character->IsPlayer()) continue;
            character->SetCanKill(false);
            character->SetCanMove(false);
            character->isFreeze = true;
            character->SetEnabled(false);
        }
        // This ends the immortality with which play begins.
        Me().SetCanDie(true);
        LoadScene("test/yard");
        PutPlayer(kZero);
    }

    /// From the yard's middle.
    void PutPlayer(Vec3 offset) {
        Me().SetPosition(kYard + offset);
        RunFrames(3);
    }

    static Character& Bot() { return *Level().characters.back(); }
    static EventBroker& Events() { return *EventBroker::GetInstance(); }
};

}  // namespace fennick
