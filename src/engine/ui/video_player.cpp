#include "engine/ui/video_player.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "platform/video.h"

namespace fennick {

CONTENT_TYPE(VideoPlayer);

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) { schema.Field("playOnAwake", &VideoPlayer::playOnAwake); }

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(std::string bytes) {
    Stop();
    auto prepared = std::make_unique<VideoClip>(std::move(bytes));
    texture = Texture::Blank(prepared->GetSize());
    texture->SetPixels({0, 0}, prepared->GetSize(), prepared->NextFrame());
    clip = std::move(prepared);
    prepareCompleted.Raise(*this);
    if (playOnAwake && clip) Play();
}

void VideoPlayer::Play() { playing = clip != nullptr; }

void VideoPlayer::Stop() {
    playing = false;
    shownSeconds = 0;
    clip.reset();
}

Ref<Texture> VideoPlayer::GetTexture() const { return clip ? texture.get() : nullptr; }

void VideoPlayer::OnFrame() {
    if (!playing) return;
    shownSeconds += Time::GetRealDelta();
    // A slow frame skips no more than a few pictures.
    for (int step = 0; step < 4 && shownSeconds >= clip->GetFrameSeconds(); ++step) {
        shownSeconds -= clip->GetFrameSeconds();
        texture->SetPixels({0, 0}, clip->GetSize(), clip->NextFrame());
    }
    shownSeconds = std::min(shownSeconds, clip->GetFrameSeconds());
}

}  // namespace fennick
