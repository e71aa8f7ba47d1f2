#pragma once

#include "engine/scene/sequence.h"
#include "engine/tween/tween.h"
#include "game/household/objects/throwable_object.h"

namespace fennick {

class Animator;
class Buoyancy;
class FishTank;
class RespawnableObject;
class SoundPlayer;

/// A fish that swims about its tank, flops when the pet takes it out, revives in water, and is lost a minute after
/// being thrown anywhere else.
class FishInteractable : public ThrowableObject {
public:
    static constexpr float kLostAfterSeconds = 60;

    static void Describe(Schema<FishInteractable>& schema);

    void Respawn();
    void Resucitate(const Ref<FishTank>& tank);
    void Caught();
    Sequence WaitResucitate(Ref<FishTank> tank);
    void Interact() override;
    void Trigger(Vec3 force) override;

    Ref<RespawnableObject> respawnCtrl;
    Ref<Animator> animator;
    Ref<Buoyancy> buoyancyCtrl;
    Ref<SoundPlayer> soundPlayer;
    Ref<FishTank> tank;
    Ref<FishTank> originTank;
    Vec3 destination = kZero;
    bool swimming = false;
    /// A time; none while -1 or less.
    float despawnTime = -1;
    float activeTime = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void Swim();
    void Rest();

    JobHandle revive;
    Tween levelTurn;
    Tween slowDown;
};

}  // namespace fennick
