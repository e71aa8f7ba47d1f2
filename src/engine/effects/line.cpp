/*
 * Paints a ribbon through a list of points, and lets a trail collect those points from its
 * object's path. After each frame Trail drops what is too old and adds the current place at the
 * front; the inherited Paint then draws the result.
 */
#include "engine/effects/line.h"

#include "engine/effects/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Line);
CONTENT_TYPE(Trail);

void Line::Describe(Schema<Line>& schema) {
    schema.Extends<FlatRenderer>();
    schema.Field("points", &Line::points);
    schema.Field("image", &Line::image);
    schema.Field("color", &Line::color);
    schema.Field("width", &Line::width);
    schema.Field("opacity", &Line::opacity);
}

void Line::Paint(FlatMesh& mesh, const Viewpoint& view) {
    std::vector<RibbonPoint> ribbon;
    for (size_t i = 0; i < points.size(); ++i) {
        // The share of the way by index, not by distance: the third of five points gets 0.5.
        const float along = InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(i));
        ribbon.push_back({points[i], width.At(along), color.WithAlpha(color.a * opacity.At(along))});
    }
    mesh.SetBlend(FlatBlend::Alpha);
    PaintRibbon(mesh, image.Get(), ribbon, view.position);
}

void Trail::Describe(Schema<Trail>& schema) {
    schema.Extends<Line>();
    schema.Field("emitting", &Trail::emitting);
    schema.Field("seconds", &Trail::seconds);
}

void Trail::Clear() {
    // Both lists are emptied together, because entry i of one belongs to entry i of the other.
    points.clear();
    birthTimes.clear();
}

void Trail::OnAfterFrame() {
    const float now = Time::GetGameTime();
    while (!birthTimes.empty() && now - birthTimes.back() > seconds) birthTimes.pop_back();
    // The oldest are at the back, so shortening to the same length drops the expired points.
    points.resize(birthTimes.size());

    const Vec3 head = Object().GetDrawMatrix()[3];
    // An object at rest adds no copies of its place.
    if (!emitting || (!points.empty() && points.front() == head)) return;
    points.insert(points.begin(), head);
    birthTimes.insert(birthTimes.begin(), now);
}

}  // namespace fennick
