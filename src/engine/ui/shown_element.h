#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace fennick {

class FlatMesh;

/// An element that is being shown, and how.
struct ShownElement {
    /// The part of its rectangle that no mask cuts off, in pixels.
    Rect GetVisibleRect() const;
    /// Whether a finger would stop at it, as a control or as a cover.
    bool StopsTouches() const;
    bool Covers(Vec2 screenPoint) const;
    void Paint(FlatMesh& mesh, std::optional<float> pixelsPerUnit) const;

    Ref<Element> element;
    Appearance look;
};

/// Appends the elements at and below `root`, from back to front. Canvases inside it are left out.
void ListShown(const SceneObject& root, Appearance look, std::vector<ShownElement>& shown);

}  // namespace fennick
