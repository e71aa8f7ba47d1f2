#pragma once

#include "engine/scene/component.h"

namespace fennick {

class BoxCollider;
class ParticleElement;
class SoundPlayer;

/// Leaves a splash object wherever something enters the water.
class WaterFX : public Component {
public:
    static void Describe(Schema<WaterFX>& schema);

    Ref<SceneObject> FX;

private:
    void OnTriggerBegin(Collider& other) override;
};

/// A pooled splash on the water's surface, as large as what fell in.
class WaterBodyEffect : public Component {
public:
    static void Describe(Schema<WaterBodyEffect>& schema);

    Ref<ParticleElement> hitParticle;
    Ref<Collider> selfCollider;
    float canShowFxTime = 0;
    /// The mean face area of a body that makes a splash of the particle's own size.
    float referenceSize = 8;

private:
    void OnTriggerBegin(Collider& other) override;
};

/// Plays a splash as soon as its object is shown.
class WaterSplashEffect : public Component {
public:
    static void Describe(Schema<WaterSplashEffect>& schema);

    Ref<SoundPlayer> soundPlayer;

private:
    void OnEnable() override;
};

/// A water volume of the chase levels, whose box sits further in for the hiders than for the seekers.
class WaterCollider : public Component {
public:
    static void Describe(Schema<WaterCollider>& schema);

    void SetWaterCollider();

    Ref<BoxCollider> m_collider;

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
