#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Character;
class CharacterSpawner;
enum class Role;

/// Base of the places that each bring in one bot, through the `CharacterSpawner` beside them.
class SpawnPoint : public Component {
public:
    static void Describe(Schema<SpawnPoint>& schema);

    /// Does nothing a second time.
    void Spawn();

    bool IsSpawn = false;

protected:
    /// One of the side that the player is not on.
    virtual Role ChooseOpponentRole() const;
    virtual void OnSpawned(const Ref<Character>&) {}

private:
    bool isForceToBerole = false;
    Role role{};
};

/// Spawns when content calls it. In a family level the bot is a daddy for a baby player, and otherwise a baby.
class BotSpawnPoint : public SpawnPoint {
    Role ChooseOpponentRole() const override;
};

/// Spawns when content calls it.
class SpawnAtStartLevel : public SpawnPoint {};

/// An ambush: when the player walks into its trigger, a bot may pop up.
class InstanceBotSpawnPoint : public SpawnPoint {
public:
    /// The chance that nobody ever comes.
    static float GetEmptyChance(int displayLevel);

private:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnSpawned(const Ref<Character>& bot) override;
};

}  // namespace fennick
