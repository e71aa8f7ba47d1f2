// The bench in a browser: the page (bench.html) calls main once, with the scenes to measure, and reads what it prints.
// The loops are the desktop's own and run as one long call; every drawn frame ends with glFinish, as there.

#include <emscripten.h>
#include <emscripten/heap.h>
#include <malloc.h>

#include "base/error.h"
#include "bench.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr double kMegabyte = 1e6;

// clang-format off
EM_JS(int, GetCanvasWidth, (), { return Module.canvas.width; });
EM_JS(int, GetCanvasHeight, (), { return Module.canvas.height; });
// clang-format on

constexpr std::pair<std::string_view, void (*)(Bench&)> kScenes[] = {
    {"playroom", BenchPlayroom}, {"chase", BenchChase}, {"office", BenchOffice},
    {"house", BenchHouse},       {"trips", BenchTrips}, {"digging", BenchDigging},
};

/// What a page cannot do: it starts no process of its own and serves nothing.
constexpr std::pair<std::string_view, std::string_view> kLeftOut[] = {
    {"startup", "launches a process of its own, which a page cannot"},
    {"promotion", "serves its creatives over HTTP on loopback, which a page cannot"},
};

bool Measure(const std::vector<std::string_view>& chosen) {
    for (const std::string_view name : chosen) {
        if (std::ranges::none_of(kScenes, [name](const auto& scene) { return scene.first == name; }) &&
            std::ranges::none_of(kLeftOut, [name](const auto& scene) { return scene.first == name; })) {
            throw Error("there is no scene '{}' to measure", name);
        }
    }
    for (const auto& [name, why] : kLeftOut) {
        if (chosen.empty() || std::ranges::count(chosen, name) != 0) fmt::print("# {} is left out: it {}\n", name, why);
    }
    Bench bench;
    // What the frames are drawn at, to match the desktop's window.
    fmt::print("# canvas: {} x {}\n", GetCanvasWidth(), GetCanvasHeight());
    for (const auto& [name, measure] : kScenes) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        Preferences::DeleteAll();
        measure(bench);
    }
    // The WebAssembly memory only grows, so its size now is its peak; the page adds what lives outside it.
    fmt::print("wasm_memory_mb {:.1f} -\n", static_cast<double>(emscripten_get_heap_size()) / kMegabyte);
    // Of that, what the allocator has taken for itself so far: the rest was never touched, and holds no page.
    fmt::print("wasm_heap_taken_mb {:.1f} -\n", static_cast<double>(mallinfo().arena) / kMegabyte);
    // The limits printed beside the figures are the desktop's; the web's own are applied by tests/web/bench.mjs. So
    // only a scene that failed fails the run.
    return !Bench::HasFailure();
}

}  // namespace
}  // namespace fennick

int main(int argc, char** argv) {
    try {
        return fennick::Measure({argv + 1, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
