#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace fennick {

/// Draws a line round all that is at and below its object, while it is highlighted.
class Outline : public Component {
public:
    static void Describe(Schema<Outline>& schema);

    void SetHighlighted(bool on) { highlighted = on; }

    bool highlighted = false;
    Color color{1, 0.92f, 0.3f};
    /// In pixels of a screen 720 high.
    float width = 4;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fennick
