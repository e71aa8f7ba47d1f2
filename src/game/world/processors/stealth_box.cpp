/*
 * Runs the box that a character wears to hide in, from the pool and back to it. Equip spawns it
 * and Appear hangs it on the user's camera; from then on EnterStealthMode and DisableStealthMode
 * move it between its two poses, with the sitting animation and the navigation obstacle switched
 * to match. Despawn lets it fly up, shrink and return to the pool. MoveTo and SetHiding need User,
 * so Appear has to come first.
 */
#include "game/world/processors/stealth_box.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {
namespace {

constexpr float kMoveSeconds = 0.3f;

// The player's box is held higher than a bot's, to be out of its view.
constexpr float kPlayerLiftOnAppearing = 0.5f;
constexpr float kPlayerLiftHiding = 0.1f;
constexpr float kPlayerLiftMoving = 2.5f;

}  // namespace

CONTENT_TYPE(StealthBox);

void StealthBox::Describe(Schema<StealthBox>& schema) {
    schema.Field("stealthPosition", &StealthBox::stealthPosition);
    schema.Field("normalPosition", &StealthBox::normalPosition);
    schema.Field("scaleOnStealth", &StealthBox::scaleOnStealth);
    schema.Field("scaleOnNormal", &StealthBox::scaleOnNormal);
    schema.Required("obstacle", &StealthBox::obstacle);
}

Ref<StealthBox> StealthBox::Equip(const Ref<Character>& character) {
    const SceneObject& wearer = character->Object();
    const Ref<StealthBox> box =
        SimplePool::Spawn(PrefabStorage::Instance->StealthBox, wearer.GetPosition(), wearer.GetRotation())
            ->Find<StealthBox>();
    box->Appear(character);
    return box;
}

void StealthBox::Appear(const Ref<Character>& character) {
    constexpr float kGrowSeconds = 0.5f;
    // The box may have served another user before, so its mode, parent and pose are all set anew.
    isInStealthMode = false;
    User = character;
    Object().SetParent(character->perspectiveCamera->Object());
    Object().SetLocalPosition(stealthPosition);
    Object().SetLocalRotation(kNoRotation);
    // It starts at no size in the hiding position, then grows while it moves to the normal one.
    Object().SetLocalScale(kZero);
    // MoveTo kills the tweens on the object, so the scaling has to be started after it.
    MoveTo(normalPosition, kPlayerLiftOnAppearing, Ease::InCubic);
    Tweens::Scale(Object(), scaleOnNormal, kGrowSeconds).SetEase(Ease::OutQuart);
}

void StealthBox::EnterStealthMode() {
    // Repeated calls do nothing, so the move is not restarted while the box is already hiding.
    if (isInStealthMode) return;
    // MoveTo comes before SetHiding for the same reason as in Appear: it would kill the scaling
    // that SetHiding starts.
    MoveTo(stealthPosition, kPlayerLiftHiding, Ease::InBack);
    SetHiding(true);
}

void StealthBox::DisableStealthMode() {
    if (!isInStealthMode) return;
    MoveTo(normalPosition, kPlayerLiftMoving, Ease::OutBack);
    SetHiding(false);
}

void StealthBox::MoveTo(Vec3 localPosition, float playerLift, Ease ease) {
    // The position is a copy, so the lift does not add up over calls. With a normal height of 1,
    // the player's box ends at 1.5 on appearing and at 3.5 on leaving stealth, and a bot's at 1
    // both times.
    if (User->IsPlayer()) localPosition.y += playerLift;
    // A move still under way, say from a quick change of mode, would otherwise pull against the
    // new one.
    Tweens::Kill(Object());
    Tweens::Move(Object(), localPosition, kMoveSeconds, Space::Local).SetEase(ease);
}

void StealthBox::SetHiding(bool on) {
    isInStealthMode = on;
    Tweens::Scale(Object(), on ? scaleOnStealth : scaleOnNormal, kMoveSeconds).SetEase(Ease::OutQuad);
    User->GetCharacterAnimator()->SetBool("Sit", on);
    // The box blocks navigation only while its user hides in it.
    obstacle->SetEnabled(on);
}

void StealthBox::Despawn() {
    constexpr float kRise = 5;
    constexpr float kRiseSeconds = 0.5f;
    constexpr float kShrinkSeconds = 1;
    isInStealthMode = false;
    // Counted from the user's floor, or downstairs it would fly through the ceiling.
    const float floor = User ? User->GetPosition().y : 0;
    // With the floor at 3 and a normal height of 1 it rises to 9.
    Tweens::MoveY(Object(), floor + normalPosition.y + kRise, kRiseSeconds).SetEase(Ease::InBack);
    // Shrinking waits for the rise to end, so the box goes back to the pool 1.5 seconds after the
    // call and must stay alive until then.
    Tweens::Scale(Object(), 0.f, kShrinkSeconds).SetDelay(kRiseSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        SimplePool::Despawn(Object());
    });
}

void StealthBox::OnFrame() {
    // Set anew each frame from the camera's own transform, which replaces whatever turn the parent
    // gives it.
    if (User) Object().SetRotation(User->perspectiveCamera->GetCameraTransform()->GetRotation());
}

}  // namespace fennick
