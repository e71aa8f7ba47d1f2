#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fennick {

class Image;

/// The short break, with a little gold, that comes before an interstitial ad.
class InterIngame : public Component {
public:
    static inline Ref<InterIngame> Instance;

    static void Describe(Schema<InterIngame>& schema);

    /// Does nothing unless an ad is ready.
    void ShowInter(const std::string& placement);
    void CancelShowInter();

private:
    void OnCreate() override;
    Sequence TakeBreak(std::string placement);

    Ref<SceneObject> panel;
    Ref<Image> progress;
    Ref<SceneObject> reward;
};

}  // namespace fennick
