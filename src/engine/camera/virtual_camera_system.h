#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace fennick {

class CameraBrain;
class VirtualCamera;

/// The running virtual cameras and brains, in the order enabled.
class VirtualCameraSystem : public System {
public:
    void OnPhase(Phase phase) override;
    Ref<VirtualCamera> FindHighest() const;

    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Ref<CameraBrain>> brains;
};

}  // namespace fennick
