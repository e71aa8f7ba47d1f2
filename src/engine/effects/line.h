#pragma once

#include <vector>

#include "engine/effects/ramp.h"
#include "engine/render/flat_renderer.h"

namespace fennick {

/// A band through points in the world.
class Line : public FlatRenderer {
public:
    static void Describe(Schema<Line>& schema);

    void Paint(FlatMesh& mesh, const Viewpoint& view) override;

    std::vector<Vec3> points;
    Ref<Texture> image;
    Color color;
    /// Both run from the first point to the last.
    Ramp width{{0.1f}};
    Ramp opacity;
};

/// A line that its object leaves behind as it moves, newest point first.
class Trail : public Line {
public:
    static void Describe(Schema<Trail>& schema);

    void Clear();

    bool emitting = true;
    float seconds = 0.3f;

private:
    void OnAfterFrame() override;

    std::vector<float> birthTimes;
};

}  // namespace fennick
