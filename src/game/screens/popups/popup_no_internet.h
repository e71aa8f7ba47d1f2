#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace fennick {

/// Freezes the game behind a notice, its first child, while the device is offline.
class PopupNoInternet : public Component {
public:
    static void Describe(Schema<PopupNoInternet>& schema);

private:
    void OnFirstFrame() override { Run(Watch()); }
    void OnDestroy() override { Thaw(); }
    Sequence Watch();
    void Freeze();
    void Release();
    void Thaw();

    /// Real seconds between checks.
    float interval = 10;
    /// Set while the freeze is this notice's own.
    std::optional<float> scaleBeforeFreeze;
};

}  // namespace fennick
