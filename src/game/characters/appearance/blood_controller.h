#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class ParticleEffect;
class Sprite;

/// The pooled effect of a hit: a burst of stars, then a mark on the floor that fades.
class BloodController : public Component {
public:
    static void Describe(Schema<BloodController>& schema);

    float size = 1;

    void SplashBlood();

private:
    void OnDisable() override;
    Sequence Splash();
    void Finish();
    Sequence FadeDecal();
    void SetDecalAlpha(float alpha);

    Ref<ParticleEffect> bloodSplashFX;
    Ref<SceneObject> decal;
    std::vector<Ref<Sprite>> images;
    bool isSplashing = false;
};

}  // namespace fennick
