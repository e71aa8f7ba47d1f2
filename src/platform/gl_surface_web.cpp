#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <array>
#include <string>

#include "base/error.h"
#include "base/log.h"
#include "platform/gl_attributes.h"
#include "platform/gl_surface.h"

namespace fennick {
namespace {

/// WebGL names itself ("WebKit WebGL") where a context names its renderer; the renderer beneath comes through
/// WEBGL_debug_renderer_info, where the browser has it and once it is turned on.
std::string GetRendererName() {
    constexpr GLenum kUnmaskedRenderer = 0x9246;
    if (emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(), "WEBGL_debug_renderer_info")) {
        if (const auto* name = reinterpret_cast<const char*>(glGetString(kUnmaskedRenderer))) return name;
        // One that gives no name records an error, which is not the game's.
        glGetError();
    }
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

/// A rasteriser in software, as the desktop tells one: the browser translates WebGL for it and keeps its name.
bool IsSoftwareRenderer() {
    const std::string name = GetRendererName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&name](const char* mark) { return name.find(mark) != std::string::npos; });
}

}  // namespace

// On a page the window is the page's canvas, which its style sheet sizes: SDL keeps its drawing buffer at that size
// times the device's pixel ratio, and reports a change of either as a resize.

GlSurface::Video::Video(Kind /*kind*/) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("Fennick could not reach the page's canvas.");
}

GlSurface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlSurface::GlSurface(PixelSize size, Kind kind)
    : kind(kind), video(kind), window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
    // Multisampling is left out: a phone's canvas has three or so pixels to each of the page's already, and a WebGL
    // canvas cannot be opened twice to try.
    if (!Open(size, 0)) {
        Log::Debug("No WebGL 2 context: {}", SDL_GetError());
        throw Error("Fennick needs WebGL 2, which this browser does not offer.");
    }
    software = IsSoftwareRenderer();
    // The page's own loop paces the frames (platform/main_loop_web.cpp).
    SDL_GL_SetSwapInterval(0);
}

bool GlSurface::Open(PixelSize size, int samples) {
    SetContextAttributes(samples);
    window.reset(SDL_CreateWindow("Fennick", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
}

PixelSize GlSurface::GetSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, PixelSize{1, 1});
}

// The page decides the canvas's size; the game follows it.
void GlSurface::Resize(PixelSize /*size*/) {}

}  // namespace fennick
