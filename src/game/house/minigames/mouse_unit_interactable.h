#pragma once

#include "engine/tween/tween.h"
#include "game/household/objects/throwable_object.h"

namespace fennick {

class MoveZone;
class NavAgent;
class SoundPlayer;

/// A toy mouse of the mouse chase: it runs about the zone until the pet throws it back into its game box.
class MouseUnitInteractable : public ThrowableObject {
public:
    static void Describe(Schema<MouseUnitInteractable>& schema);

    void SetUp(const Ref<MoveZone>& zone, Vec2 interval);
    void Activate();
    void Move();
    /// Back to its slot: at once when forced, else with a hop, as a catch.
    void Return(bool forced);
    /// Completes the running tweens at once.
    void ClearTween();
    void Interact() override;

    Event<> OnCaught;
    Ref<NavAgent> agent;
    Ref<SoundPlayer> soundPlayer;
    Vec2 moveInterval{1, 3};
    float moveTime = 0;
    Ref<MoveZone> moveZone;
    /// Empty while it has nowhere to go.
    std::optional<Vec3> destination;
    Ref<SceneObject> holder;
    bool activated = false;

private:
    void OnFrame() override;
    void OnCollisionBegin(const Collision& collision) override;

    Tween jumpTween;
    Tween turnTween;
};

}  // namespace fennick
