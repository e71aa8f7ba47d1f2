#include "platform/gl_surface.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "base/error.h"
#include "base/log.h"
#include "platform/gl_attributes.h"
#include "platform/window.h"

namespace fennick {
namespace {

constexpr int kHardwareSamples = 4;
constexpr PixelSize kSmallestWindow{320, 180};

std::string GetEnvironment(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string ChooseVideoDrivers() {
    if (std::string asked = GetEnvironment("SDL_VIDEODRIVER"); !asked.empty()) return asked;
    const bool x11 = !GetEnvironment("DISPLAY").empty();
    const bool wayland = !GetEnvironment("WAYLAND_DISPLAY").empty();
    if (x11 && wayland) return "x11,wayland";
    return x11 ? "x11" : wayland ? "wayland" : "";
}

SDL_Window* MakeHiddenWindow(PixelSize size) {
    return SDL_CreateWindow("Fennick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// A window larger than the screen's free area would open with its edges, and the controls that sit there, out of
/// sight. It is made smaller in the same shape instead.
PixelSize FitOnScreen(PixelSize wanted) {
    // The off-screen driver's display is made up, and nobody looks at it.
    if (const char* driver = SDL_GetCurrentVideoDriver(); !driver || SDL_strcmp(driver, "offscreen") == 0)
        return wanted;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return wanted;
    return FitWithin(wanted, {usable.w, usable.h});
}

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                                       [name](const char* mark) { return SDL_strstr(name, mark) != nullptr; });
}

/// A software rasteriser takes and frees megabytes in every frame. Left alone, the C library may hand them back to the
/// system each time, and fetching them again can make a frame several times as long. What is kept is held to a frame's
/// worth, and the worker threads share one more heap instead of each growing one of its own that keeps what they freed
/// long after the loads that made them busy.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

GlSurface::Video::Video(Kind kind) {
    const std::string drivers = kind == Kind::Offscreen ? "offscreen" : ChooseVideoDrivers();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (drivers.empty() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error("Fennick needs a display to open its window, and none was found.");
    }
}

GlSurface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlSurface::GlSurface(PixelSize size, Kind kind)
    : kind(kind), video(kind), window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
    if (kind == Kind::Windowed) size = FitOnScreen(size);
    // Only a context can tell what the renderer is, so hardware opens a second time for its samples.
    bool opened = Open(size, 0);
    software = opened && IsSoftwareRenderer();
    if (software) KeepFreedMemory();
    if (opened && !software) opened = Open(size, kHardwareSamples) || Open(size, 0);
    if (!opened) {
        Log::Debug("No GL context: {}", SDL_GetError());
        throw Error("Fennick needs OpenGL ES 3.0, which this machine's graphics driver does not offer.");
    }
    if (kind == Kind::Offscreen) return;

    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    if (kind == Kind::Fullscreen) SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(window.get());
    SDL_GL_SetSwapInterval(software ? 0 : 1);
}

bool GlSurface::Open(PixelSize size, int samples) {
    context.reset();
    window.reset();
    SetContextAttributes(samples);
    window.reset(MakeHiddenWindow(size));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
}

PixelSize GlSurface::GetSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

void GlSurface::Resize(PixelSize size) {
    if (kind != Kind::Offscreen) return SDL_SetWindowSize(window.get(), size.x, size.y);

    // An off-screen buffer keeps the size that it was made with.
    WindowHandle replacement(MakeHiddenWindow(size), &SDL_DestroyWindow);
    if (!replacement || SDL_GL_MakeCurrent(replacement.get(), context.get()) != 0) {
        throw Error("could not resize the off-screen surface: {}", SDL_GetError());
    }
    window = std::move(replacement);
}

}  // namespace fennick
