#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class D_TypeEmoji;
class EffectThrowableObject;
class InteractManager;
class Text;

/// Base of those that put a used-up thing back at its place after a while.
class EffectRespawner : public Component {
public:
    static void Describe(Schema<EffectRespawner>& schema);

    void Initialize();

protected:
    /// Advances the wait by a frame. The seconds that were left, while the thing is used up.
    std::optional<float> CountDown(const Ref<EffectThrowableObject>& watched, float respawnTime);

private:
    Ref<InteractManager> cachedInteractManager;
    Ref<SceneObject> spawnPoint;
    float currentTimer = 0;
};

/// Brings back one of the baby's things, and shows how long that will take.
class BabySupplySpawner : public EffectRespawner {
public:
    static void Describe(Schema<BabySupplySpawner>& schema);

    void UpdateInGame();

private:
    virtual std::string GetCaption() const { return {}; }

    float respawnTime = 120;
    Ref<EffectThrowableObject> currentBottle;
    Ref<SceneObject> objRespawnTime;
    Ref<Text> txtRespawnTime;
};

/// Brings back the bottle.
class BottleMilkSpawner : public BabySupplySpawner {
    std::string GetCaption() const override { return "New bottle in:\n"; }
};

/// Brings back the diaper.
class CleanDiaperSpawner : public BabySupplySpawner {};

/// Runs the spawners of the baby's things.
class SpawningManager : public Component {
public:
    static void Describe(Schema<SpawningManager>& schema);

    void Initialize();

private:
    void OnFrame() override;

    Ref<BottleMilkSpawner> bottleMilkSpawner;
    Ref<CleanDiaperSpawner> cleanDiaperSpawner;
};

/// The throwable of each kind of emoji.
class D_EmojiSpawner : public DataAsset {
public:
    static void Describe(Schema<D_EmojiSpawner>& schema);

    /// Raises an error for a kind that is not listed.
    Ref<EffectThrowableObject> GetEmojiPrefab(const Ref<D_TypeEmoji>& emoji) const;

    float respawnTime = 120;

private:
    std::map<Ref<D_TypeEmoji>, Ref<EffectThrowableObject>> dictEmojiPrefabs;
};

/// Makes emoji to throw, and brings back the one that it looks after.
class EmojiSpawner : public EffectRespawner {
public:
    static void Describe(Schema<EmojiSpawner>& schema);

    void UpdateInGame();
    Ref<EffectThrowableObject> SpawnEmoji(const Ref<D_TypeEmoji>& typeEmoji, Vec3 position);

private:
    Ref<D_EmojiSpawner> data;
    Ref<EffectThrowableObject> currentObject;
};

}  // namespace fennick
