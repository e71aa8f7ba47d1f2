#pragma once

#include "engine/scene/component.h"
#include "game/shell/sound/sound_kinds.h"

namespace fennick {

class CollectibleParameter;
class Collector;

/// A pickup that lies on the map.
class Collectible : public Component {
public:
    static void Describe(Schema<Collectible>& schema);

    /// With no collector it only goes out of sight.
    virtual void GetCollected(Collector* collector);
    virtual void Respawn();
    /// The game's states call it once a frame while the pickup is alive.
    virtual void OnUpdate() {}

    bool IsAlive() const;
    /// Stays away until this many seconds into play.
    void DelayedSpawn(float time);

    /// It has been picked up, or switched off.
    Event<Ref<Collectible>> OnDisappear;
    Ref<CollectibleParameter> parameter;
    Ref<SceneObject> model;
    /// A trigger on the layer "Collectibles", beside this component.
    Ref<Collider> collider;
    bool isAlive = true;

private:
    void OnDisable() override;
    void SetPresent(bool present);
    void AnnounceToPlayer();
    Sequence AppearInPlay(float seconds);

    TypeSoundIngame collectSFX = TypeSoundIngame::NONE;
    Ref<SceneObject> collectFX;
    JobHandle respawn;
};

}  // namespace fennick
