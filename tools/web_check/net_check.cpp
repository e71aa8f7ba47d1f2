// A page of the platform's HTTP, video and device alone, for tests/web/net.test.mjs: a windowless run whose
// frames come from the browser, and the calls for the test to make. Each result goes to `Module.netResults[id]` as a
// line of text.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <set>

#include "base/error.h"
#include "base/per_run.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/video.h"

namespace fennick {
namespace {

// clang-format off
EM_JS(void, Report, (int id, const char* text), {
    (Module.netResults = Module.netResults || {})[id] = UTF8ToString(text);
});
// clang-format on

/// A clip that is shown for a number of frames, counting the different pictures that it gives.
struct Showing {
    int id = 0;
    std::unique_ptr<VideoClip> clip;
    int framesLeft = 0;
    std::set<std::vector<std::uint8_t>> pictures;
};

std::unique_ptr<Platform> platform;
/// A device that does what it is asked, as the game's does; the windowless platform's own is muted.
std::unique_ptr<Device> device;
std::vector<Showing> showing;
int nextId = 1;

void Answer(int id, const HttpResponse& response) {
    Report(id, response.error ? fmt::format("error: {}", *response.error).c_str()
                              : fmt::format("body: {}", response.body).c_str());
}

void Frame() {
    if (!platform) return;
    platform->Poll();
    for (auto clip = showing.begin(); clip != showing.end();) {
        const std::span<const std::uint8_t> picture = clip->clip->NextFrame();
        clip->pictures.emplace(picture.begin(), picture.end());
        if (--clip->framesLeft > 0) {
            ++clip;
            continue;
        }
        const glm::ivec2 size = clip->clip->GetSize();
        Report(clip->id, fmt::format("video: {}x{}, {:.4f} s a frame, {} pictures", size.x, size.y,
                                     clip->clip->GetFrameSeconds(), clip->pictures.size())
                             .c_str());
        clip = showing.erase(clip);
    }
}

}  // namespace

extern "C" {

/// Fetches `address` with a largest body of `maxBytes`, in `milliseconds`, following up to `redirects`; with `local`,
/// reads the file of that path instead.
EMSCRIPTEN_KEEPALIVE int net_fetch(const char* address, int maxBytes, int local, int milliseconds, int redirects) {
    const int id = nextId++;
    HttpRequest request{.address = local ? Http::FileAddress(address) : address,
                        .timeout = std::chrono::milliseconds(milliseconds),
                        .maxBodyBytes = static_cast<size_t>(maxBytes),
                        .maxRedirects = redirects,
                        .local = local != 0};
    Http::Send(std::move(request), *platform, [id](const HttpResponse& response) { Answer(id, response); });
    return id;
}

/// Fetches the clip at `address` and shows it for `frames` frames of the page.
EMSCRIPTEN_KEEPALIVE int net_video(const char* address, int frames) {
    const int id = nextId++;
    Http::Send({.address = address, .maxBodyBytes = 1 << 22}, *platform, [id, frames](const HttpResponse& response) {
        if (response.error) return Answer(id, response);
        try {
            showing.push_back({id, std::make_unique<VideoClip>(response.body, 32), frames});
        } catch (const Error& error) {
            Report(id, fmt::format("refused: {}", error.what()).c_str());
        }
    });
    return id;
}

/// Asks for a picture, as the shop's picture panel does, and reports the file that the game would read.
EMSCRIPTEN_KEEPALIVE int net_pick() {
    const int id = nextId++;
    const PictureAsking asking = device->PickPicture(*platform, [id](const std::optional<std::filesystem::path>& file) {
        std::error_code failure;
        Report(id, file
                       ? fmt::format("picked: {}, {} bytes", file->string(), std::filesystem::file_size(*file, failure))
                             .c_str()
                       : "picked nothing");
    });
    if (asking == PictureAsking::Drop) Report(id, "asked for a dropped file");
    return id;
}

/// Opens a link as the game's texts do, and says whether it was opened.
EMSCRIPTEN_KEEPALIVE int net_link(const char* address) { return device->OpenLink(address) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void net_vibrate(int milliseconds) { device->Vibrate(milliseconds); }

/// Ends the run, as the game's quit does, with whatever is still under way.
EMSCRIPTEN_KEEPALIVE void net_end() {
    showing.clear();
    device.reset();
    platform.reset();
    EndRun();
}

}  // extern "C"
}  // namespace fennick

int main() {
    using namespace fennick;
    platform = std::make_unique<Platform>(
        PlatformOptions{.dataFolder = "/net", .contentFolder = "/", .windowless = true, .fixedClock = true});
    device = std::make_unique<Device>(false);
    emscripten_set_main_loop([] { Frame(); }, 0, false);
}
