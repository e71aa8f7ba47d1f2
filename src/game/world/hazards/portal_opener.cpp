#include "game/world/hazards/portal_opener.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace fennick {
namespace {

/// Degrees about the doors' hinges: a little short of a half turn, so that each leaf swings its own way.
constexpr float kOpenAngle = 179;

void Swing(const Ref<SceneObject>& door, float z, float seconds, TurnMode mode) {
    const Vec3 euler = door->GetLocalEuler();
    Tweens::Rotate(door, Vec3(euler.x, euler.y, z), seconds, Space::Local, mode).SetEase(Ease::OutCubic);
}

}  // namespace

CONTENT_TYPE(PortalOpener);

void PortalOpener::Describe(Schema<PortalOpener>& schema) {
    schema.Required("leftDoor", &PortalOpener::leftDoor);
    schema.Required("rightDoor", &PortalOpener::rightDoor);
    schema.Field("openTime", &PortalOpener::openTime);
}

void PortalOpener::Open(float time) { Run(OpenAfter(time)); }

Sequence PortalOpener::OpenAfter(float time) {
    co_await Seconds(time);
    if (IsSwingOver()) {
        Swing(leftDoor, -kOpenAngle, openTime, TurnMode::Shortest);
        Swing(rightDoor, kOpenAngle, openTime, TurnMode::Shortest);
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
    Swing(leftDoor, 0, openTime, TurnMode::Shortest);
    Swing(rightDoor, 0, openTime, TurnMode::Beyond360);
}

bool PortalOpener::IsOpenning() const { return !IsSwingOver(); }

bool PortalOpener::IsSwingOver() const { return !everOpened || Time::GetGameTime() - lastOpenTime > openTime; }

}  // namespace fennick
