#pragma once

#include "engine/scene/assets.h"

namespace fennick {

/// How fast and how far the look pad turns the view.
class CameraConfig : public DataAsset {
public:
    static void Describe(Schema<CameraConfig>& schema);

    /// The limits of the pitch in degrees, upwards.
    float minimumY = -90;
    float maximumY = 22;
    /// A scope is up, which slows the look.
    bool isScope = false;

    /// Degrees for a swipe of one percent of the screen.
    float GetSensitivityX() const { return sensitivityX * GetScopeFactor(); }
    float GetSensitivityY() const { return sensitivityY * GetScopeFactor(); }
    void SetScope(bool isUp) { isScope = isUp; }

private:
    float GetScopeFactor() const { return isScope ? 0.4f : 1; }

    float sensitivityX = 50;
    float sensitivityY = 3.6f;
};

}  // namespace fennick
