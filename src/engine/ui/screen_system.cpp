/*
 * Drives the canvases through the frame. The input phase routes touches, the layout phase animates
 * widgets and lays out the canvases, and the overlay painter draws what is shown, from back to
 * front.
 */
#include "engine/ui/screen_system.h"

#include "engine/render/flat_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screens.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace fennick {
namespace {

constexpr float kLongestAnimationStepSeconds = 0.1f;

void Animate() {
    // After a stall of two seconds, animations move on by 0.1 seconds instead of leaping to their
    // end.
    const float seconds = std::min(Platform::Current().GetClock().GetDelta(), kLongestAnimationStepSeconds);
    for (const ShownElement& item : Screens::GetShown()) {
        // A widget animated earlier in this loop may have destroyed the element.
        if (!item.element) continue;
        for (const Ref<Widget>& widget : item.element->Object().FindAll<Widget>()) {
            if (widget && widget->IsRunning()) Guarded(widget.GetLifeline(), [&] { widget->Animate(seconds); });
        }
    }
}

}  // namespace

ScreenSystem::ScreenSystem() {
    SetOverlayPainter(this, [](FlatMesh& mesh) {
        const float pixelsPerUnit = Screens::GetPixelsPerUnit();
        for (const ShownElement& item : Screens::GetShown()) item.Paint(mesh, pixelsPerUnit);
    });
}

void ScreenSystem::Add(Canvas& canvas) {
    std::erase(canvases, nullptr);
    canvases.emplace_back(canvas);
}

std::vector<Ref<Canvas>> ScreenSystem::GetRunningCanvases() const {
    std::vector<Ref<Canvas>> running = canvases;
    std::erase_if(running, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsRunning(); });
    // Stable, so canvases of equal order stay in the order they were added.
    std::ranges::stable_sort(running, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return running;
}

void ScreenSystem::OnPhase(Phase phase) {
    if (phase == Phase::Input) {
        // After a resize, touches must meet the elements where the new size puts them.
        if (laidOutFor != Screens::GetSize()) LayOut();
        pointers.Route(Platform::Current().GetInput());
    } else if (phase == Phase::Layout) {
        // Comes before the layout, so what the widgets change is laid out in the same frame.
        Animate();
        LayOut();
    }
}

void ScreenSystem::LayOut() {
    laidOutFor = Screens::GetSize();
    for (const Ref<Canvas>& canvas : GetRunningCanvases()) canvas->LayOut();
}

}  // namespace fennick
