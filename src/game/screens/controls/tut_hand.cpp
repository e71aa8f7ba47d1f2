/*
 * Moves a hand along a list of points in an endless loop while the object is on, and switches it
 * off at the first move input.
 */
#include "game/screens/controls/tut_hand.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/control/input_manager.h"

namespace fennick {

CONTENT_TYPE(TutHand);

void TutHand::Describe(Schema<TutHand>& schema) {
    schema.Required("listTransPoint", &TutHand::listTransPoint);
    schema.Required("transHands", &TutHand::transHands);
    schema.Field("onMoved", &TutHand::onMoved);
}

void TutHand::OnEnable() {
    constexpr float kSwipeSeconds = 2;
    std::vector<Vec3> paths;
    // Local positions, to match the local space that the path is followed in. They are read again
    // at each enable.
    for (const Ref<SceneObject>& point : listTransPoint) paths.push_back(point->GetLocalPosition());
    tween = Tweens::FollowPath(transHands, paths, kSwipeSeconds, PathShape::Straight, Space::Local)
                .SetEase(Ease::Linear)
                .SetLoops(kLoopForever);
}

void TutHand::OnDisable() {
    // Rewind puts the hand back at the start and needs a live tween, so it comes before Kill.
    tween.Rewind();
    tween.Kill();
}

void TutHand::OnFrame() {
    if (InputManager::GetMoveInput() == Vec2(0)) return;
    // Hidden first, so listeners to onMoved find the hand already gone.
    SetActive(false);
    onMoved.Raise();
}

}  // namespace fennick
