#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace fennick {

/// Tints the mesh on its object, by default with a random pastel.
class MaterialModifier : public Component {
public:
    static void Describe(Schema<MaterialModifier>& schema);

private:
    /// The hue is from 0 to 1.
    static Color Pastel(float hue);

    void OnCreate() override;

    bool isRandom = true;
    Color mainColor = Pastel(0);
};

}  // namespace fennick
