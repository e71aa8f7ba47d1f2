#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace fennick {

/// While it is enabled, the meshes on its layers show as a silhouette wherever something else hides them.
class SeeThroughPass : public Component {
public:
    static void Describe(Schema<SeeThroughPass>& schema);

    LayerMask layers;
    Color color{1, 0.25f, 0.25f, 0.7f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fennick
