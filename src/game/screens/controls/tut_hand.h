#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

/// A hand that traces a swipe over and over, until the player moves.
class TutHand : public Component {
public:
    static void Describe(Schema<TutHand>& schema);

    Event<> onMoved;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Siblings of the hand, so that the path holds when the window changes size.
    std::vector<Ref<SceneObject>> listTransPoint;
    Ref<SceneObject> transHands;
    Tween tween;
};

}  // namespace fennick
