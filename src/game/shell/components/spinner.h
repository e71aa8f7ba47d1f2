#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Keeps its object turning about its own axes.
class Spinner : public Component {
public:
    static void Describe(Schema<Spinner>& schema);

    /// Degrees a second.
    Vec3 rotationSpeed{0, 120, 0};

private:
    void OnFrame() override { Object().TurnBy(rotationSpeed * Time::GetDelta()); }
};

}  // namespace fennick
