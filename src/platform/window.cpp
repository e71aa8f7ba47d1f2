/*
 * Owns the drawing surface and passes on what SDL reports as the game's own window events. A
 * windowed instance creates its surface and translator at once, while a windowless one holds only
 * a size until `EnsureContext` makes an offscreen surface, so the calls that need SDL's window do
 * nothing for it. A change of size first leaves `CollectEvents` as an event, and `size` itself
 * changes later, through `Resize`.
 */
#include "platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb_image_write.h>

#include "platform/event_translator.h"
#include "platform/files.h"
#include "platform/gl_surface.h"
#include "platform/screen_keyboard.h"

namespace fennick {
namespace {

constexpr int kChannels = 4;
constexpr PixelSize kSmallestSize{1, 1};
/// How long a hidden pointer stays in sight after it was last moved.
constexpr float kPointerRevealSeconds = 2;

}  // namespace

bool FramePixels::SavePng(const std::filesystem::path& file) const {
    std::string png;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    // Encodes in memory first, so a failed encoding, which returns 0, never reaches the file.
    return stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, rgba.data(), size.x * kChannels) != 0 &&
           Files::Write(file, png);
}

PixelSize FitWithin(PixelSize wanted, PixelSize room) {
    if (wanted.x <= room.x && wanted.y <= room.y) return wanted;
    // The tighter side decides: 4000x1000 in a room of 1000x1000 scales by 0.25 to 1000x250. A
    // thin 4000x1 would be cut to 1000x0, so its height is raised to 1.
    const float scale = std::min(static_cast<float>(room.x) / wanted.x, static_cast<float>(room.y) / wanted.y);
    return glm::max(PixelSize(Vec2(wanted) * scale), kSmallestSize);
}

Window::Window(PixelSize wanted, bool fullscreen, bool windowless)
    : size(glm::max(wanted, kSmallestSize)), windowless(windowless) {
    if (windowless) return;
    surface = std::make_unique<GlSurface>(size, fullscreen ? GlSurface::Kind::Fullscreen : GlSurface::Kind::Windowed);
    translator = std::make_unique<EventTranslator>(surface->GetHandle());
    size = surface->GetSize();
    SetTextInput(false);
}

// Defined here because the unique pointers can delete their objects only where both classes are
// complete.
Window::~Window() = default;

void Window::EnsureContext() {
    if (!surface) surface = std::make_unique<GlSurface>(size, GlSurface::Kind::Offscreen);
}

bool Window::IsSoftwareRenderer() const { return surface && surface->IsSoftware(); }

void Window::Present() {
    if (!windowless) SDL_GL_SwapWindow(surface->GetHandle());
}

FramePixels Window::ReadFrame() {
    EnsureContext();
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.x} * kChannels;
    FramePixels frame{size, std::vector<std::uint8_t>(rowBytes * size.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());

    const auto row = [&](int y) { return frame.rgba.begin() + y * rowBytes; };
    // GL gives the bottom row first, so rows trade places from the outside in; with an odd height
    // the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (size_t alpha = kChannels - 1; alpha < frame.rgba.size(); alpha += kChannels) frame.rgba[alpha] = 255;
    return frame;
}

void Window::SetPointerConfined(bool confined) {
    if (!windowless) SDL_SetWindowMouseGrab(surface->GetHandle(), confined ? SDL_TRUE : SDL_FALSE);
}

void Window::SetTextInput(bool on) {
    textInput = on;
    if (windowless) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
    ScreenKeyboard::SetShown(on);
}

void Window::CollectEvents(std::vector<WindowEvent>& events) {
    if (windowless) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_MOUSEMOTION && event.motion.state == 0) pointerRevealSeconds = kPointerRevealSeconds;
        if (auto translated = translator->Translate(event)) events.push_back(std::move(*translated));
    }
    // `size` still holds the old value, so the event repeats at every call until `Resize` adopts
    // the new one.
    if (surface->GetSize() != size) events.emplace_back(ResizeEvent{surface->GetSize()});
}

void Window::UpdatePointer(float deltaSeconds) {
    if (windowless) return;
    // Tested before the countdown, so that a reveal lasts at least one update however long the
    // frame was.
    SDL_ShowCursor(pointerVisible || pointerRevealSeconds > 0 ? SDL_ENABLE : SDL_DISABLE);
    pointerRevealSeconds -= deltaSeconds;
}

void Window::Resize(PixelSize newSize) {
    size = glm::max(newSize, kSmallestSize);
    if (surface && surface->GetSize() != size) surface->Resize(size);
}

}  // namespace fennick
