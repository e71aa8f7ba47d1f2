#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Rocks a chair.
class ChairOscillation : public Component {
    void OnFirstFrame() override;
    void OnFrame() override;

    Quat defaultRotation = kNoRotation;
};

}  // namespace fennick
