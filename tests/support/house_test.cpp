/*
 * Drives the shipped house by touch from the splash to a cat that can walk, then steers the cat
 * and aims the view. StartAtHome chains the stages, with waits between them so that a tap is not
 * sent before its button can take it. House and Cat dereference the live instance, so they may be
 * used only once the house is running.
 */
#include "support/house_test.h"

#include "engine/render/camera.h"
#include "game/characters/actor/character.h"
#include "game/characters/camera/camera_config.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "support/start_up.h"

namespace fennick {

void HouseTest::SaveReturningPlayer(int level) {
    BriselDataManager::SetFirstTimePlay();
    BriselDataManager::SetTimeDailyFreeHint(Time::GetNow().ToString());
    BriselDataManager::SetLevel(level);
}

void HouseTest::StartInMenu() {
    StartPastSplash(*this);
    WaitForMenu();
}

void HouseTest::WaitForMenu() {
    WaitFor("the start menu", [&] { return RudozoVidur::Instance && player.CanTouch("StartMenu/Play"); });
}

void HouseTest::PlayIntro() {
    // Read once before the first tap, so that both steps below follow the same answer even if the
    // save changes in between.
    const bool isFirstRun = BriselDataManager::IsFirstTimePlay();
    player.Tap("StartMenu/Play");
    if (isFirstRun) {
        WaitFor("the greeting", [&] { return player.CanTouch("Say hello!"); });
        player.Tap("Say hello!");
    }
    if (isFirstRun) {
        WaitFor("the welcome", [&] { return player.CanTouch("Introduction/Panel/Begin"); });
        player.Tap("Introduction/Panel/Begin");
    }
    WaitForControls();
}

void HouseTest::StartAtHome() {
    StartInMenu();
    PlayIntro();
}

void HouseTest::WaitForControls(float seconds) {
    WaitFor(
        "the controls", [&] { return ObjectAt("Controls")->IsActive() && Cat().CanMove(); }, seconds);
}

RudozoVidur& HouseTest::House() { return *RudozoVidur::Instance; }

Character& HouseTest::Cat() { return *House().levelManager->GetPlayer(); }

Steering HouseTest::SteerCat() { return {*this, Cat(), House().levelManager->CameraConfig->GetSensitivityX()}; }

void HouseTest::AimAt(Vec3 point) {
    constexpr Vec2 kThumbRest{0.64f, 0.5f};
    constexpr float kSettleSeconds = 0.4f;
    const CameraConfig& config = *House().levelManager->CameraConfig;
    const SceneObject& eye = Camera::GetMain()->Object();
    SteerCat().Face(point);
    // The view has to come to rest before its direction is read, because the swipe corrects only
    // what the turn has left over.
    RunSeconds(kSettleSeconds);
    const Vec3 have = eye.GetForward();
    const Vec3 want = point - eye.GetPosition();
    // The tilt compares angles from straight up: a level view at 90 degrees and a point at 70 give
    // 20, positive for a point above the aim.
    const Vec2 degrees{SignedAngle(Flat(have), Flat(want), kUp), Angle(have, kUp) - Angle(want, kUp)};
    // The swipe's length undoes the sensitivity: 30 degrees at a sensitivity of 2 is 30 / 2 / 100,
    // or 0.15.
    player.Swipe(kThumbRest, kThumbRest + degrees / Vec2(config.GetSensitivityX(), config.GetSensitivityY()) / 100.f);
    RunSeconds(kSettleSeconds);
}

void HouseTest::Approach(const std::string& path, float within) {
    const Ref<SceneObject> thing = ObjectAt(path);
    const auto isNear = [&] { return distance(Cat().GetPosition(), thing->GetPosition()) <= within; };
    // The position is read afresh at each query, so a thing that moves is followed.
    if (!SteerCat().Pursue([&] { return thing->GetPosition(); }, isNear, within, 40))
        throw Error("never got to {}", path);
    AimAt(thing->GetPosition());
}

}  // namespace fennick
