#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class AudioClip;

/// The noises of a loose thing's knocks, and the sounds and effects that content binds to its events. These outlast the
/// thing being hidden.
class ThingEffects : public Component {
public:
    static void Describe(Schema<ThingEffects>& schema);

    void PlaySound(const Ref<AudioClip>& clip) const;
    /// Takes it from the pool, to which its `FxController` returns it.
    void ShowEffect(const Ref<SceneObject>& effect) const;
    /// Sets the thing spinning end over end, the way that it is flying.
    void Tumble() const;

private:
    void OnCollisionBegin(const Collision& collision) override;
    void Play(const Ref<AudioClip>& clip, float volume) const;

    Ref<AudioClip> knockSound;
    /// Shown at a hard knock.
    Ref<SceneObject> knockEffect;
    float quietUntil = 0;
};

}  // namespace fennick
