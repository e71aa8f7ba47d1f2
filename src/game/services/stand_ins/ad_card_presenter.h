#pragma once

#include "engine/ui/widget.h"

namespace fennick {

class Image;
class Text;

/// Shows the full-screen card of the ad service's stand-in. It is a widget because the game's frames stop under it.
class AdCardPresenter : public Widget {
public:
    static void Describe(Schema<AdCardPresenter>& schema);

private:
    void OnCreate() override;
    void Animate(float /*realSeconds*/) override { Refresh(); }
    void Refresh();
    void Click();

    Ref<SceneObject> card;
    /// Tells that there is a reward for watching to the end.
    Ref<SceneObject> rewardNote;
    Ref<Text> countdown;
    Ref<Image> countdownRing;
};

}  // namespace fennick
