#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace fennick {

class Texture;
class VideoClip;

/// Plays an MP4 clip, over and over, into a texture that an `Image` can show. It runs on real time.
class VideoPlayer : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Takes the clip's bytes and shows its first frame; raises `prepareCompleted` on success, and plays at once with
    /// `playOnAwake`. Bytes that are not a clip raise an `Error` and leave it stopped with nothing prepared.
    void Prepare(std::string bytes);
    void Play();
    /// Stops and lets the clip go.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Empty until a clip is prepared.
    Ref<Texture> GetTexture() const;

    bool playOnAwake = false;
    Event<VideoPlayer&> prepareCompleted;

private:
    void OnFrame() override;

    std::unique_ptr<VideoClip> clip;
    std::unique_ptr<Texture> texture;
    bool playing = false;
    double shownSeconds = 0;
};

}  // namespace fennick
