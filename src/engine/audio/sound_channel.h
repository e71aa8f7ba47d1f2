#pragma once

#include <list>
#include <memory>
#include <unordered_map>

#include "platform/mixer.h"

namespace fennick {

class AudioClip;

/// The clips that the mixer holds whole. A short one is decoded once and kept. A long one, where the mixer holds
/// those whole too, is kept while it plays and for a while after, within a budget, so that music which starts again
/// is not decoded again.
class SoundBank {
public:
    static constexpr double kLongestShortClipSeconds = 6;
    /// How much sound of the long clips is kept while none of it plays: two pieces of music.
    static constexpr double kLongClipBudgetSeconds = 70;

    explicit SoundBank(Mixer& mixer) : mixer(mixer) {}

    std::shared_ptr<const SoundBuffer> Get(const AudioClip& clip);

private:
    void TrimLongClips();

    Mixer& mixer;
    std::unordered_map<const AudioClip*, std::shared_ptr<const SoundBuffer>> shortClips;
    /// The last one asked for first.
    std::list<std::pair<const AudioClip*, std::shared_ptr<const SoundBuffer>>> longClips;
};

/// One clip on its way through the mixer, held whole or decoded as it goes.
class SoundChannel {
public:
    SoundChannel(Mixer& mixer, SoundBank& bank, const AudioClip& clip, double startSeconds);

    /// Call in every frame. The first call starts the sound.
    void Update(const VoiceSettings& settings) { voice->Update(settings); }

private:
    /// Before the voice, which it outlives.
    std::shared_ptr<const SoundBuffer> buffer;
    std::unique_ptr<MixerVoice> voice;
};

}  // namespace fennick
