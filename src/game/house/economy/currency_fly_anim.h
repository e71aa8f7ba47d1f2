#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

class Image;
class Text;

/// Shows a gain: a "+5" label, and a handful of icons that fly into a counter. Its listeners do the storing.
class CurrencyFlyAnim : public Component {
public:
    static void Describe(Schema<CurrencyFlyAnim>& schema);

    /// A gain during a run is stored and counted at once, with no show of its own.
    void CurrencyFly(int amount, const Ref<SceneObject>& flyInPos);

    bool isAnimating = false;
    Event<> OnSetPreValue;
    /// The counter should now move to the stored value.
    Event<> OnSetResultValue;
    Event<int> OnAddInData;

private:
    void ShowLabel(int amount);
    void ScatterIcons(int amount);
    void FlyIcons(Vec3 target);
    void HideLabel();
    void PlaceLabel(float y) const;

    float txtPendingPosY = 0;
    float txtActivePosY = 0;
    Ref<Text> txtAddedAmount;
    Ref<Image> iconAddedAmount;
    std::vector<Ref<SceneObject>> arrMovingCookies;
    std::vector<Ref<SceneObject>> arrPresetPos;
};

}  // namespace fennick
