/*
 * Shows the dig screen while the shovel is held, and moves its head out and back for digging. Dig
 * hands Poke and Recall to DiggingCore as callbacks before it starts the dig, so the core decides
 * when each runs. Both share currentTween and the two local positions that content sets.
 */
#include "game/household/objects/shovel_object.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/house/digging/digging_core.h"
#include "game/house/digging/ui_info_digger.h"
#include "game/house/screens/ui_brain.h"

namespace fennick {
namespace {

constexpr float kPokeSeconds = 0.1f;

void ToggleDigScreen(bool isOn) {
    // A scene without these screens is accepted: the shovel then works with no dig screen.
    if (const Ref<UiBrain> screens = UiBrain::Instance; screens && screens->uiInfoDigger) {
        screens->uiInfoDigger->Toggle(isOn);
    }
}

}  // namespace

CONTENT_TYPE(ShovelObject);

void ShovelObject::Describe(Schema<ShovelObject>& schema) {
    schema.Extends<ThrowableObject>();
    schema.Required("digHead", &ShovelObject::digHead);
    schema.Field("defaultLocalPos", &ShovelObject::defaultLocalPos);
    schema.Field("digLocalPos", &ShovelObject::digLocalPos);
}

void ShovelObject::OnFirstFrame() {
    ThrowableObject::OnFirstFrame();
    digHead->SetLocalPosition(defaultLocalPos);
}

void ShovelObject::Interact() {
    ThrowableObject::Interact();
    ToggleDigScreen(true);
}

void ShovelObject::Trigger(Vec3 force) {
    ThrowableObject::Trigger(force);
    ToggleDigScreen(false);
}

void ShovelObject::Dig() {
    DiggingCore& core = *DiggingCore::Instance;
    core.InitializeEvents({this, [this] { Poke(); }}, {this, [this] { Recall(); }});
    core.Dig();
}

void ShovelObject::Poke() {
    // Killing the old tween and snapping to the start lets a poke that interrupts a recall begin
    // from the same place and cover the full distance.
    currentTween.Kill();
    digHead->SetLocalPosition(defaultLocalPos);
    currentTween = Tweens::Move(digHead, digLocalPos, kPokeSeconds, Space::Local).SetEase(Ease::OutQuad);
}

void ShovelObject::Recall() {
    currentTween.Kill();
    digHead->SetLocalPosition(digLocalPos);
    currentTween = Tweens::Move(digHead, defaultLocalPos, kPokeSeconds, Space::Local).SetEase(Ease::InQuad);
}

}  // namespace fennick
