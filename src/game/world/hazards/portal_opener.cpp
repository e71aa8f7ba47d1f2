#include "game/world/hazards/portal_opener.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace fennick {
namespace {

/// Degrees about the doors' hinges: a little short of a half turn, so that each leaf swings its own way.
constexpr float kOpenAngle = 179;

void Turn(const Ref<SceneObject>& door, float z, float seconds, TurnMode mode) {
    const Vec3 euler = door->GetLocalEuler();
    Tweens::Rotate(door, Vec3(euler.x, euler.y, z), seconds, Space::Local, mode).SetEase(Ease::OutCubic);
}

}  // namespace

CONTENT_TYPE(PortalOpener);

void PortalOpener::Describe(Schema<PortalOpener>& schema) {
    schema.Required("leftDoor", &PortalOpener::leftDoor);
    schema.Required("rightDoor", &PortalOpener::rightDoor);
    schema.Field("openTime", &PortalOpener::openTime);
    schema.Field("audioSource", &PortalOpener::audioSource);
}

void PortalOpener::Open(float time) { Run(OpenAfter(time)); }

Sequence PortalOpener::OpenAfter(float time) {
    co_await Seconds(time);
    if (IsSwingOver()) {
        Swing(-kOpenAngle, kOpenAngle, TurnMode::Shortest);
    }
    // A call during a swing still counts, so a hole that is used again and again stays open.
    lastOpenTime = Time::GetGameTime();
    everOpened = true;
}

void PortalOpener::Close(float time) { Run(CloseAfter(time)); }

Sequence PortalOpener::CloseAfter(float time) {
    co_await Seconds(time);
    Close();
}

void PortalOpener::Close() {
    if (!IsSwingOver()) return;
    Swing(0, 0, TurnMode::Beyond360);
}

void PortalOpener::Swing(float leftAngle, float rightAngle, TurnMode rightMode) {
    Turn(leftDoor, leftAngle, openTime, TurnMode::Shortest);
    Turn(rightDoor, rightAngle, openTime, rightMode);
    if (audioSource) audioSource->Play();
}

bool PortalOpener::IsOpenning() const { return !IsSwingOver(); }

bool PortalOpener::IsSwingOver() const { return !everOpened || Time::GetGameTime() - lastOpenTime > openTime; }

}  // namespace fennick
