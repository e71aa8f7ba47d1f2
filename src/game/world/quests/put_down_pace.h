#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// How fast the captors of this level sit to put a captive down. A level with cribs slows them, so that a catch can be
/// carried into a crib before the put-down; elsewhere they sit at the clip's own pace.
class PutDownPace : public Component {
public:
    static void Describe(Schema<PutDownPace>& schema);

    /// The loaded level's sit speed, or 1 when it sets none.
    static float GetSitSpeed();

    float sitSpeed = 1;

private:
    static inline Ref<PutDownPace> Current;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fennick
