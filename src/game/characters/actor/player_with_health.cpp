/*
 * Lets a character take several deadly hits: each accepted `Die` costs one point, and the base
 * class handles death only when none is left. Reviving and renewing refill the points after the
 * base class has done its part.
 */
#include "game/characters/actor/player_with_health.h"

#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"
#include "game/shell/components/cooldown_sprite.h"

namespace fennick {

void PlayerWithHealth::Describe(Schema<PlayerWithHealth>& schema) {
    schema.Extends<Character>();
    schema.Field("maxHealth", &PlayerWithHealth::maxHealth);
    schema.Required("heathBar", &PlayerWithHealth::heathBar);
    schema.Required("bloodSplashFX", &PlayerWithHealth::bloodSplashFX);
}

void PlayerWithHealth::SetCurrentHealth(int value) {
    currentHealth = value;
    // Without the casts, 4 of 5 would divide as integers and show 0 instead of 0.8.
    heathBar->SetValue(static_cast<float>(value) / static_cast<float>(maxHealth));
}

void PlayerWithHealth::Revive() {
    Character::Revive();
    SetCurrentHealth(maxHealth);
}

void PlayerWithHealth::Renew(bool isResetCollector) {
    Character::Renew(isResetCollector);
    SetCurrentHealth(maxHealth);
}

bool PlayerWithHealth::Die(const Ref<Character>& killer) {
    if (!CanDie()) return false;
    // Raised before the point is taken, so listeners still read the old count.
    OnGetHit.Raise(this);
    SetCurrentHealth(currentHealth - 1);
    if (currentHealth <= 0) return Character::Die(killer);
    if (killer) {
        bloodSplashFX->Object().SetForward(Flat(GetPosition() - killer->GetPosition()));
        bloodSplashFX->Play();
    }
    return false;
}

CONTENT_TYPE(PlayerWithHealth);

}  // namespace fennick
