#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

class AudioClip;
class AudioSource;

/// As the music, from the object's own source, or from the hub's shared one.
NAMED_ENUM(TypeSound, BGM, SFX, UI_SFX);

/// Plays one of its clips through the `SoundController`.
class SoundPlayer : public Component {
public:
    static void Describe(Schema<SoundPlayer>& schema);

    void SetClipPool(std::vector<Ref<AudioClip>> clips) { clipPool = std::move(clips); }
    /// A random one.
    void PlaySound();
    /// Does nothing for an index outside the pool.
    void PlaySoundIndex(int index);
    void StopSound();

    TypeSound typeSound = TypeSound::SFX;
    /// By default, the one beside it.
    Ref<AudioSource> audioSource;
    bool isLoop = false;
    std::vector<Ref<AudioClip>> clipPool;
};

}  // namespace fennick
