#pragma once

#include "game/characters/behaviours/base_npc_behaviour.h"

namespace fennick {

class ManualMover;
class SkinProper;

/// The player's only behaviour: it moves by touch, and keeps the rules of the player's disguise.
class ManualBehaviour : public BaseNPCBehaviour {
public:
    explicit ManualBehaviour(const Ref<Character>& character);
    ~ManualBehaviour() override;

    const std::unique_ptr<ManualMover> mover;

    void TickFrame() override;
    void TickPhysics() override;
    void OnStart() override;

    void PlayerProp();
    void PlayerUnprop();
    /// The chance that a disguised player who keeps still here is noticed: none near a safe zone.
    float CalculateSafetyDegree() const;

private:
    void UpdateSafety();
    void UpdateDisguise();
    void ForgetDisguise();

    /// Empty for a character that cannot disguise itself.
    Ref<SkinProper> skinProper;
    bool isProp = false;
    /// Seconds spent in this disguise.
    float propCountDown = 0;
    /// The disguised player has moved since its safety was last worked out.
    bool movePropBit = false;
};

}  // namespace fennick
