#pragma once

#include "engine/scene/component.h"

namespace fennick {

class AudioSource;
class CollectibleParameter;
class ParticleEffect;

/// A fire that flares up now and then. One who stands in it long enough puts it out for good, and it leaves gold.
class Fire : public Component {
public:
    static void Describe(Schema<Fire>& schema);

    bool IsBeingExtinguished() const { return isBeingExtinguished && !isExtinguished; }
    /// Only takes hold while some putting out is still needed.
    void SetBeingExtinguished(bool on);
    bool CanBurstIntoFlames() const;
    float StartTime() const { return startTime; }
    bool IsExtinguished() const { return isExtinguished; }
    bool IsBurning() const;
    void ExtinguishFire();
    void StopFire();

    float chanceToBurstIntoFlames = 0.3f;
    float timeBetweenCheck = 2;
    float timeToExtinguish = 1;
    Ref<CollectibleParameter> goldParameter;
    int goldAmount = 0;

private:
    static constexpr float kNever = -1;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;
    static bool IsPlayer(Collider& other);
    Ref<AudioSource> GetCrackle() const;

    Ref<ParticleEffect> particleSystem;
    /// Hisses as the flames go out.
    Ref<AudioSource> audioSource;
    float startTime = kNever;
    bool isBeingExtinguished = false;
    bool isExtinguished = false;
    float lastCheckTime = 0;
};

}  // namespace fennick
