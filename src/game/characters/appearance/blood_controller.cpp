/*
 * Runs a splash from its particles to its return to the pool, with a floor decal that follows 0.4
 * seconds later. `isSplashing` stays set from the start until `Finish`, which is how the disable
 * handler knows that a splash was cut off.
 */
#include "game/characters/appearance/blood_controller.h"

#include "engine/effects/particle_effect.h"
#include "engine/effects/sprite.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {
namespace {

constexpr float kSplashSeconds = 0.4f;
constexpr float kDecalSeconds = 1;

}  // namespace

void BloodController::Describe(Schema<BloodController>& schema) {
    schema.Required("bloodSplashFX", &BloodController::bloodSplashFX);
    schema.Required("decal", &BloodController::decal);
    schema.Field("images", &BloodController::images);
}

void BloodController::SplashBlood() {
    if (Object().IsActive()) Run(Splash());
}

Sequence BloodController::Splash() {
    constexpr float kFloorSearchDistance = 6;
    isSplashing = true;
    bloodSplashFX->Play();
    co_await Seconds(kSplashSeconds);

    decal->SetActive(true);
    // With no navigable point within 6 units, the decal falls back to the effect's own position.
    const Vec3 spot = Navigation::FindNearestPoint(GetPosition(), kFloorSearchDistance).value_or(GetPosition());
    decal->SetPose(spot, Euler(90, 0, 0));
    Run(FadeDecal());
    // The fade runs alongside this wait and takes 0.3 + 0.3 + 0.4 = 1 second, so the two must be
    // changed together.
    co_await Seconds(kDecalSeconds);
    Finish();
}

void BloodController::Finish() {
    // Cleared before the despawn, so that a disable during it is not taken for an interruption.
    isSplashing = false;
    size = 1;
    decal->SetActive(false);
    SimplePool::Despawn(Object());
}

Sequence BloodController::FadeDecal() {
    constexpr float kFadeInSeconds = 0.3f;
    constexpr float kHoldSeconds = 0.3f;
    constexpr float kFadeOutSeconds = 0.4f;
    constexpr float kFadeOutPerSecond = 2;
    SetDecalAlpha(0);
    for (float time = 0; time < kFadeInSeconds;) {
        co_await NextFrame();
        time += Time::GetDelta();
        SetDecalAlpha(time / kFadeInSeconds);
    }
    co_await Seconds(kHoldSeconds);
    for (float time = 0; time < kFadeOutSeconds;) {
        time += Time::GetDelta();
        // Alpha is down to about 0.2 after 0.4 seconds, and hiding the decal in `Finish` removes
        // the rest.
        SetDecalAlpha(1 - kFadeOutPerSecond * time);
        co_await NextFrame();
    }
}

void BloodController::SetDecalAlpha(float alpha) {
    for (const Ref<Sprite>& image : images) image->color = {1, 1, 1, Clamp01(alpha)};
}

// A parent that is hidden stops the splash, which would then never go back to its pool.
void BloodController::OnDisable() {
    if (!isSplashing || !GameManager::Instance || !Object().IsActiveSelf()) return;
    // Looks again after a zero delay: if the object is visible by then the splash starts over,
    // otherwise it goes back to the pool.
    CallAfter(this, 0, [this] { Object().IsActive() ? SplashBlood() : Finish(); });
}

CONTENT_TYPE(BloodController);

}  // namespace fennick
