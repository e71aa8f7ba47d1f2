#pragma once

#include "engine/scene/sequence.h"
#include "game/weapons/arms/cone_fov_weapon.h"

namespace fennick {

/// The adults' weapon. Its hit picks the victim up; the captor then sits down, and lays it on a pillow to sleep.
class CaptureWeapon : public ConeFOVWeapon {
public:
    explicit CaptureWeapon(const Ref<Character>& character);

    bool isCaptured = false;
    Ref<Character> currentCaptureCharacter;

    bool CanKill(const Ref<Character>& target) const override;
    /// One hit catches a bot. The player is caught by the third, counted over all bots and past a revival.
    void Execute(const Ref<Character>& victim) override;

    /// Catching the player loses the level.
    void Capture(const Ref<Character>& victim);
    /// Frees the captor's hands, and leaves the captive where it is.
    void Uncapture();
    /// The put-down moment of the sit animation.
    void Craddle();
    void Craddle(Ref<Character> victim);
    static void SpawnKissesFX(const Ref<Character>& victim);

private:
    bool IsBusy() const override { return isCaptured; }
    void OnObjectBroken() override;

    SceneObject& GetEye() const;
    void UncaptureUnlessHolding();

    JobHandle pendingSit;
};

}  // namespace fennick
