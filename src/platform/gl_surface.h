#pragma once

#include <memory>

#include "platform/window_event.h"

struct SDL_Window;

namespace fennick {

/// The SDL side of `Window`: the video driver, one native window and its current context.
class GlSurface {
public:
    enum class Kind { Windowed, Fullscreen, Offscreen };

    GlSurface(PixelSize size, Kind kind);

    SDL_Window* GetHandle() const { return window.get(); }
    bool IsSoftware() const { return software; }
    PixelSize GetSize() const;
    /// The context, and all that was made in it, stays.
    void Resize(PixelSize size);

private:
    using WindowHandle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    /// Keeps SDL's video driver running.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    bool Open(PixelSize size, int samples);

    /// Only the desktop's reads it: a page has its one canvas.
    [[maybe_unused]] Kind kind;
    Video video;
    WindowHandle window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool software = false;
};

}  // namespace fennick
