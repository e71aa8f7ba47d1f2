/*
 * Opens a clip and decodes its frames in the background, and shows them in a texture by real time.
 * Prepare leads to OnOpened, Play asks for the second frame, and from then on OnFrame shows the
 * waiting frame when its time has come and asks for another. At most one request is under way and
 * at most one frame waits, so the clip is not decoded twice at once.
 */
#include "engine/ui/video_player.h"

#include <cmath>

#include "base/error.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "platform/background.h"
#include "platform/video.h"

namespace fennick {
namespace {

/// A slow frame skips no more than a few pictures.
constexpr int kMostFramesAtOnce = 4;

}  // namespace

/// A clip opened off the main thread, with its first frame, or why it did not open.
struct VideoPlayer::Opened {
    std::shared_ptr<VideoClip> clip;
    Frame first;
    std::string error;
};

CONTENT_TYPE(VideoPlayer);

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) { schema.Field("playOnAwake", &VideoPlayer::playOnAwake); }

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(std::string bytes) {
    Stop();
    work = std::make_unique<Tracked>();
    Background::Run<Opened>(
        *work,
        [bytes = std::move(bytes)]() mutable {
            try {
                auto opened = std::make_shared<VideoClip>(std::move(bytes));
                const std::span<const std::uint8_t> first = opened->NextFrame();
                // The pixels are copied, because the span does not own them.
                return Opened{opened, {{first.begin(), first.end()}, opened->GetFrameSeconds()}, {}};
            } catch (const Error& error) {
                return Opened{.error = error.what()};
            }
        },
        [this](Opened opened) { OnOpened(std::move(opened)); });
}

void VideoPlayer::OnOpened(Opened opened) {
    if (!opened.clip) {
        // Stopping comes before the event, so that a handler can prepare another clip without
        // losing it here.
        Stop();
        prepareFailed.Raise(opened.error);
        return;
    }
    texture = Texture::Blank(opened.clip->GetSize());
    texture->SetPixels({0, 0}, opened.clip->GetSize(), opened.first.rgba);
    frameSeconds = opened.first.seconds;
    clip = std::move(opened.clip);
    prepareCompleted.Raise(*this);
    // A handler of the event above may have stopped the player, so the clip is checked again.
    if (playOnAwake && clip) Play();
}

void VideoPlayer::Play() {
    playing = clip != nullptr;
    if (playing) AskForFrame(1);
}

void VideoPlayer::Stop() {
    playing = false;
    shownSeconds = 0;
    clip.reset();
    // This drops the answer still to come, which would have cleared the flag, so the flag is
    // cleared by hand below.
    work.reset();
    next.reset();
    asked = false;
}

// The texture outlives Stop, but is not handed out without a clip.
Ref<Texture> VideoPlayer::GetTexture() const { return clip ? texture.get() : nullptr; }

void VideoPlayer::AskForFrame(int advance) {
    if (asked || next) return;
    asked = true;
    Background::Run<Frame>(
        *work,
        [clip = clip, advance] {
            const std::span<const std::uint8_t> rgba = clip->NextFrame(advance);
            return Frame{{rgba.begin(), rgba.end()}, clip->GetFrameSeconds()};
        },
        [this](Frame frame) {
            asked = false;
            next = std::move(frame);
        });
}

void VideoPlayer::OnFrame() {
    if (!playing) return;
    shownSeconds += Time::GetRealDelta();
    if (shownSeconds < frameSeconds || !next) {
        // A frame that comes late is shown as soon as it is there, and the ones missed meanwhile are passed over.
        shownSeconds = std::min(shownSeconds, kMostFramesAtOnce * frameSeconds);
        return;
    }
    texture->SetPixels({0, 0}, texture->GetSize(), next->rgba);
    // The time of the old frame is taken off before its length is replaced by the new one's.
    shownSeconds -= frameSeconds;
    frameSeconds = next->seconds;
    next.reset();
    // With frames of 0.04 seconds and 0.09 left over, 2 more are already due: 0.01 stays and the
    // request goes 3 frames on. After a long stall, the time beyond the limit is dropped down to
    // one frame, so the clip does not race to catch up.
    const int behind = std::clamp(static_cast<int>(std::floor(shownSeconds / frameSeconds)), 0, kMostFramesAtOnce - 1);
    shownSeconds = std::min(shownSeconds - behind * frameSeconds, frameSeconds);
    AskForFrame(1 + behind);
}

}  // namespace fennick
