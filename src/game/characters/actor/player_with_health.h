#pragma once

#include "game/characters/actor/character.h"

namespace fennick {

class CooldownSprite;
class ParticleEffect;

/// A character that survives several kills, and shows on a bar how many are left.
class PlayerWithHealth : public Character {
public:
    static void Describe(Schema<PlayerWithHealth>& schema);

    Event<Ref<PlayerWithHealth>> OnGetHit;

    int maxHealth = 5;
    Ref<CooldownSprite> heathBar;

    int GetCurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(int value);

    void Revive() override;
    void Renew(bool isResetCollector) override;
    bool Die(const Ref<Character>& killer) override;

private:
    Ref<ParticleEffect> bloodSplashFX;
    int currentHealth = 0;
};

}  // namespace fennick
