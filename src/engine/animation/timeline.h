#pragma once

#include "base/enum.h"
#include "engine/animation/curve.h"
#include "engine/animation/written.h"
#include "engine/scene/assets.h"

namespace fennick {

class AudioClip;

/// What a timeline does to the one object that a player binds to the track's name.
struct TimelineTrack {
    NESTED_NAMED_ENUM(Kind, Transform, Animation, Camera, Signal, Audio);

    /// Something that starts at a moment.
    struct Cue {
        float time = 0;
        /// The clip, camera, signal or sound.
        const ContentNode* name = nullptr;
        float fadeSeconds = 0;
        float speed = 1;
        bool loops = false;
        Ref<AudioClip> sound;
        float volume = 1;
    };

    std::string name;
    Kind kind = Kind::Transform;
    PoseCurve curve;
    /// In order of time.
    std::vector<Cue> cues;
    /// How long a camera track takes to hand back; without it, as long as the brain usually takes.
    std::optional<float> fadeOutSeconds;
    const ContentNode* source = nullptr;
};

/// A cutscene: tracks that run side by side. docs/animation.md has the format.
class Timeline : public DataAsset {
public:
    static void Describe(Schema<Timeline>& schema);

    std::vector<TimelineTrack> tracks;
    /// Unless content gives it, the time of the last key or cue.
    float seconds = 0;
    bool loop = false;

private:
    void ReadTracks();

    Written writtenTracks;
};

}  // namespace fennick
