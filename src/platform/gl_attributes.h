#pragma once

#include <SDL.h>

#include <utility>

namespace fennick {

/// Asks SDL for the context that the game draws into, on the desktop and on a page alike: OpenGL ES 3.0 (WebGL 2 in a
/// browser) with 8 bits a colour, a 24-bit depth and an 8-bit stencil buffer, and `samples` samples a pixel, none for
/// 0.
inline void SetContextAttributes(int samples) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
        {SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0},
        {SDL_GL_MULTISAMPLESAMPLES, samples},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
}

}  // namespace fennick
