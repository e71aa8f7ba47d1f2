#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/window_event.h"

namespace fennick {

class EventTranslator;
class GlSurface;

/// A picture of a frame: opaque RGBA, top row first.
struct FramePixels {
    PixelSize size;
    std::vector<std::uint8_t> rgba;

    bool SavePng(const std::filesystem::path& file) const;
};

/// The largest size of the same shape as `wanted` that fits inside `room`; `wanted` itself when it fits already.
PixelSize FitWithin(PixelSize wanted, PixelSize room);

/// The game's window and its OpenGL ES 3.0 context (depth 24, stencil 8; multisampled on hardware only).
/// A windowless one has a size and no more until `EnsureContext` gives it a surface off screen.
class Window {
public:
    /// Raises an `Error` of one plain sentence when there is no display or no ES 3.
    Window(PixelSize wanted, bool fullscreen, bool windowless);
    ~Window();

    /// In pixels; never zero.
    PixelSize GetSize() const { return size; }

    /// Call before drawing. The context then lasts as long as the window.
    void EnsureContext();
    bool HasContext() const { return surface != nullptr; }
    /// Whether GL draws on the processor. False until there is a context.
    bool IsSoftwareRenderer() const;
    void Present();
    /// What has been drawn since the last `Present`.
    FramePixels ReadFrame();

    /// A hidden pointer still shows while it is moved with no button down, so that it can always find a button.
    void SetPointerVisible(bool visible) { pointerVisible = visible; }
    /// A confined pointer moves freely inside the window, and stays there while the window has the focus.
    void SetPointerConfined(bool confined);

    /// While it is on, typing reaches the input snapshot and a phone shows its keyboard.
    void SetTextInput(bool on);
    bool IsTextInputOn() const { return textInput; }

private:
    friend class Platform;

    void CollectEvents(std::vector<WindowEvent>& events);
    void UpdatePointer(float deltaSeconds);
    void Resize(PixelSize newSize);

    PixelSize size;
    bool windowless;
    std::unique_ptr<GlSurface> surface;
    std::unique_ptr<EventTranslator> translator;
    bool pointerVisible = true;
    float pointerRevealSeconds = 0;
    bool textInput = false;
};

}  // namespace fennick
