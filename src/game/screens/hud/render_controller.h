#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class SeeThroughPass;

/// Switches the level's see-through passes on while enemies are revealed, and the target passes on otherwise.
class RenderController : public Component {
public:
    static void Describe(Schema<RenderController>& schema);

    void SetSeeThrough(bool isOn);
    void Init() { SetSeeThrough(false); }
    void ShowTarget() { SetSeeThrough(true); }
    void HideTarget() { SetSeeThrough(false); }

    std::vector<Ref<SeeThroughPass>> SeeThroughFeatures;
    std::vector<Ref<SeeThroughPass>> TargetFeatures;

private:
    void OnFirstFrame() override;
    Sequence SubscribeAfterAFrame();
};

}  // namespace fennick
