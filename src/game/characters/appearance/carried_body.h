#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Shows a captive's body between its captor's hands, wherever the clip takes them. The character itself stays where
/// the weapon hung it.
class CarriedBody : public Component {
public:
    static void Describe(Schema<CarriedBody>& schema);

private:
    void OnAfterFrame() override;

    /// The point that is held, in this object's space.
    Vec3 belly{0, 0.5f, 0};
    bool isCarried = false;
};

}  // namespace fennick
