#pragma once

#include "engine/scene/component.h"
#include "game/weapons/boosters/first_use_flag.h"

namespace fennick {

/// The button for a larger magazine. A hand points it out to a player who has never used it.
class BuffMagazineButton : public Component {
public:
    static void Describe(Schema<BuffMagazineButton>& schema);

    /// Spends nothing and does nothing: this booster costs no turn, and its press calls `Buff`.
    void Apply() {}
    /// A full and larger magazine for the player's gun. Without a gun nothing happens.
    void Buff();

private:
    void OnEnable() override;
    void OnFirstFrame() override { firstUse.Load(); }
    void OnFrame() override;

    Ref<SceneObject> suggestHand;
    FirstUseFlag firstUse{"BuffMagazineSuggestion"};
    float current_time = 0;
};

}  // namespace fennick
