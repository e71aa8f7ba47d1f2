#pragma once

#include <span>

#include "engine/render/flat_renderer.h"

// The flat shapes that the effects share.
namespace fennick {

/// `right` and `up` reach from the centre to the edges.
void PaintCard(FlatMesh& mesh, const Texture* texture, Vec3 center, Vec3 right, Vec3 up, Color color);

struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
};

/// A strip through the points that faces the eye. The texture runs once along it.
void PaintRibbon(FlatMesh& mesh, const Texture* texture, std::span<const RibbonPoint> points, Vec3 eye);

}  // namespace fennick
