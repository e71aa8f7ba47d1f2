#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"

namespace fennick {

class Texture;
class VideoClip;

/// Plays an MP4 clip, over and over, into a texture that an `Image` can show. It runs on real time. The clip is opened
/// and decoded off the main thread, a frame ahead of the one shown and only while it plays, so a slow clip shows
/// fewer frames and never holds up the game.
class VideoPlayer : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Takes the clip's bytes and, on a later frame, shows its first frame and raises `prepareCompleted`, then plays
    /// at once with `playOnAwake`. Bytes that are not a clip it plays raise `prepareFailed` with the reason instead,
    /// and leave it stopped with nothing prepared.
    void Prepare(std::string bytes);
    void Play();
    /// Stops and lets the clip go, with any clip still being prepared.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Empty until a clip is prepared.
    Ref<Texture> GetTexture() const;

    bool playOnAwake = false;
    Event<VideoPlayer&> prepareCompleted;
    Event<const std::string&> prepareFailed;

private:
    /// A frame decoded off the main thread.
    struct Frame {
        std::vector<std::uint8_t> rgba;
        double seconds = 0;
    };
    struct Opened;

    void OnFrame() override;
    void OnOpened(Opened opened);
    /// Has the frame `advance` frames on decoded, unless one is on its way already.
    void AskForFrame(int advance);

    /// Shared with the work under way on the clip, which may end after the player has let it go.
    std::shared_ptr<VideoClip> clip;
    std::unique_ptr<Texture> texture;
    /// Owns the answers of the work under way on this clip: replacing it drops them.
    std::unique_ptr<Tracked> work;
    std::optional<Frame> next;
    bool asked = false;
    bool playing = false;
    double shownSeconds = 0;
    double frameSeconds = 1.0 / 30;
};

}  // namespace fennick
