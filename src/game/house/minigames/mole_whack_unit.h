#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

class ParticleEffect;
class TweenPlayer;

/// One hole of the whack-a-mole. Its retract animation takes the mole down, and played backwards brings it up.
class MoleWhackUnit : public Component {
public:
    static void Describe(Schema<MoleWhackUnit>& schema);

    void PopOut(float time);
    void Retract(bool isHit);

    Ref<TweenPlayer> retractAnimation;
    Ref<ParticleEffect> hitParticle;
    /// For the pop's sound.
    Event<> onPopOut;
    /// When a mole that is out goes down by itself.
    float retractTime = 0;
    /// Until its retraction has finished, so that a mole on its way down can still be whacked.
    bool isOut = false;
    bool busy = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The hammer of the whack-a-mole: it strikes at a point that moves to the mole, and swings back after.
class MoleWhackHammer : public Component {
public:
    static void Describe(Schema<MoleWhackHammer>& schema);

    void Target(const Ref<MoleWhackUnit>& unit);
    void Return();

    Ref<SceneObject> targetTranform;
    Ref<SceneObject> hammerTranform;
    Ref<TweenPlayer> hitAnimation;

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    Tween returnMove;
    Tween returnTurn;
};

}  // namespace fennick
