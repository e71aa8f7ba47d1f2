#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Keeps the first-person limbs exactly where the main camera is drawn from, although the camera belongs to the rig and
/// the limbs to the character.
class HeldInView : public Component {
public:
    /// After whatever moves the camera.
    static constexpr int kOrder = 1000;

    static void Describe(Schema<HeldInView>& schema);

private:
    void OnAfterFrame() override;
};

}  // namespace fennick
