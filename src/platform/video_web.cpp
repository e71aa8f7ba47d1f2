// Video in a browser: the page's own decoder plays the clip in a muted, inline video element from a Blob address, and
// each frame is read back through a 2D canvas at the size the clip is shown. Nothing reaches the browser before the
// MP4's own boxes have been checked as the desktop checks them.
#include <emscripten/em_js.h>

#include <algorithm>

#include "base/error.h"
#include "platform/video.h"
#include "platform/video_track.h"

namespace fennick {
namespace {

// clang-format off
EM_JS(int, VideoCanPlay, (const char* codecs), {
    const type = 'video/mp4; codecs="' + UTF8ToString(codecs) + '"';
    return document.createElement("video").canPlayType(type) === "" ? 0 : 1;
});

// Starts playing the clip over and over, and gives its number. The element gives up (and shows nothing more) when it
// cannot decode the pictures or finds them larger than the limits.
EM_JS(int, VideoOpen, (const char* bytes, double length, int width, int height, int largestSide, int largestPixels), {
    const clips = Module.fennickVideos || (Module.fennickVideos = { next: 1, open: new Map() });
    const url = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + length)], { type: "video/mp4" }));
    const video = document.createElement("video");
    video.muted = true;
    video.defaultMuted = true;
    video.playsInline = true;
    video.setAttribute("playsinline", "");
    video.loop = true;
    video.preload = "auto";
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const clip = { video, url, context: canvas.getContext("2d", { willReadFrequently: true }), shown: -1, failed: false };
    video.addEventListener("error", () => { clip.failed = true; });
    video.addEventListener("loadedmetadata", () => {
        const w = video.videoWidth;
        const h = video.videoHeight;
        if (w > 0 && h > 0 && w <= largestSide && h <= largestSide && w * h <= largestPixels) return;
        clip.failed = true;
        video.pause();
        video.removeAttribute("src");
        video.load();
    });
    video.src = url;
    video.play()?.catch(() => {});
    const id = clips.next++;
    clips.open.set(id, clip);
    return id;
});

// Copies the picture that the element shows into `into`, scaled to the size given, unless it has none yet or still
// shows the one copied last.
EM_JS(void, VideoRead, (int id, unsigned char* into, int width, int height), {
    const clip = Module.fennickVideos?.open.get(id);
    if (!clip || clip.failed || clip.video.readyState < 2 || clip.video.currentTime === clip.shown) return;
    clip.shown = clip.video.currentTime;
    clip.context.drawImage(clip.video, 0, 0, width, height);
    HEAPU8.set(clip.context.getImageData(0, 0, width, height).data, into);
});

EM_JS(void, VideoClose, (int id), {
    const clips = Module.fennickVideos;
    const clip = clips?.open.get(id);
    if (!clip) return;
    clips.open.delete(id);
    clip.video.pause();
    clip.video.removeAttribute("src");
    clip.video.load();
    URL.revokeObjectURL(clip.url);
    clip.context.canvas.width = 0;
    clip.context.canvas.height = 0;
});
// clang-format on

constexpr int kChannels = 4;
constexpr double kUnstatedFrameSeconds = 1.0 / 30;

}  // namespace

struct VideoClip::Decoder {
    int element = 0;
    glm::ivec2 size{0};
    double frameSeconds = kUnstatedFrameSeconds;
    std::vector<std::uint8_t> pixels;

    ~Decoder() {
        if (element) VideoClose(element);
    }
};

VideoClip::VideoClip(std::string bytes, int maxSide) : decoder(std::make_unique<Decoder>()) {
    const VideoTrack track = ReadVideoTrack(bytes);
    if (!VideoCanPlay(track.codecs.c_str())) {
        throw Error("the video's pictures cannot be decoded: this browser plays no {}", track.codecs);
    }
    const double scale = std::min(1.0, static_cast<double>(maxSide) / std::max(track.coded.x, track.coded.y));
    decoder->size = {std::max(1, static_cast<int>(track.coded.x * scale)),
                     std::max(1, static_cast<int>(track.coded.y * scale))};
    if (track.frameSeconds > 0) decoder->frameSeconds = track.frameSeconds;
    // Black until the browser shows the first picture.
    decoder->pixels.assign(static_cast<size_t>(kChannels) * decoder->size.x * decoder->size.y, 0);
    for (size_t alpha = kChannels - 1; alpha < decoder->pixels.size(); alpha += kChannels) decoder->pixels[alpha] = 255;
    decoder->element = VideoOpen(bytes.data(), static_cast<double>(bytes.size()), decoder->size.x, decoder->size.y,
                                 kLargestSide, kLargestPixels);
}

VideoClip::~VideoClip() = default;

glm::ivec2 VideoClip::GetSize() const { return decoder->size; }

double VideoClip::GetFrameSeconds() const { return decoder->frameSeconds; }

std::span<const std::uint8_t> VideoClip::NextFrame(int) {
    VideoRead(decoder->element, decoder->pixels.data(), decoder->size.x, decoder->size.y);
    return decoder->pixels;
}

}  // namespace fennick
