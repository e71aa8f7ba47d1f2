#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace fennick {

class Character;
class NavObstacle;

/// The box that a stealthy character carries over its head, and drops over itself to hide.
class StealthBox : public Component {
public:
    static void Describe(Schema<StealthBox>& schema);

    static Ref<StealthBox> Equip(const Ref<Character>& character);
    void Appear(const Ref<Character>& character);
    void EnterStealthMode();
    void DisableStealthMode();
    /// Flies off, and goes back to the pool.
    void Despawn();

    Ref<Character> User;
    bool isInStealthMode = false;

private:
    void OnFrame() override;
    void MoveTo(Vec3 localPosition, float playerLift, Ease ease);
    void SetHiding(bool on);

    // Relative to the user's eye.
    Vec3 stealthPosition;
    Vec3 normalPosition;
    float scaleOnStealth = 1.38f;
    float scaleOnNormal = 1.08f;
    Ref<NavObstacle> obstacle;
};

}  // namespace fennick
