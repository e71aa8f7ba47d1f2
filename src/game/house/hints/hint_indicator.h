#pragma once

#include <optional>

#include "game/house/hints/hint_provider.h"

namespace fennick {

class Text;

/// A marker that floats over a task trigger and tells how far it is. It goes when the thing is used.
class HintIndicator : public Component {
public:
    using ReturnAction = CallbackWith<Ref<HintIndicator>>;

    static void Describe(Schema<HintIndicator>& schema);

    void Init(ReturnAction action) { returnAction = std::move(action); }
    void SetTo(const HintProvider::HintObject& hintObject);
    void Return();

    HintProvider::HintObject targetHintObject;

private:
    void OnAfterFrame() override;

    float FindHeight() const;

    ReturnAction returnAction;
    float height = 0;
    Ref<Text> distanceDisplay;
    std::optional<float> lastDistance;
};

}  // namespace fennick
