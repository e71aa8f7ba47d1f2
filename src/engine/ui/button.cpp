/*
 * Follows one finger through its touches and turns it into a look and a click. Pressing and
 * dragging set `held`, Animate turns that into `depth`, and Affect tints and shrinks the picture
 * by it. The lift must reach the button before the click, because OnPointerClick compares its
 * finger with the one OnPointerUp noted.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr float kSunkScale = 0.92f;
constexpr Color kSunkTint{0.86f, 0.84f, 0.82f, 1};
constexpr Color kGreyedTint{0.68f, 0.66f, 0.66f, 1};
constexpr float kRiseSeconds = 0.12f;

}  // namespace

CONTENT_TYPE(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Widget>();
    schema.Field("onClick", &Button::onClick);
    schema.Field("interactable", &Button::interactable);
    schema.Field("sinks", &Button::sinks);
    schema.Field("greys", &Button::greys);
    schema.Field("key", &Button::key);
    schema.Field("passesDrags", &Button::passesDrags);
    schema.Field("sound", &Button::sound);
    schema.Operation(
        "SetInteractable", +[](Button& button, bool on) { button.interactable = on; });
}

void Button::OnDisable() {
    finger.reset();
    held = false;
    depth = 0;
}

void Button::OnPointerDown(const Pointer& pointer) {
    if (finger || !interactable) return;
    finger = pointer.finger;
    held = true;
}

void Button::OnPointerDrag(const Pointer& pointer) {
    if (finger == pointer.finger) held = GetElement().Contains(pointer.position);
}

void Button::OnPointerUp(const Pointer& pointer) {
    // Noted before the finger is checked: when a second finger lifts, this still names the first,
    // so the second one's click does not match.
    liftedFinger = finger;
    if (finger != pointer.finger) return;
    finger.reset();
    held = false;
}

void Button::OnPointerClick(const Pointer& pointer) {
    if (liftedFinger != pointer.finger || !interactable) return;
    Audio::Play(sound);
    onClick.Raise();
}

// Goes down at once but comes up gradually: a frame of 0.03 s takes 0.25 off the depth.
void Button::Animate(float realSeconds) { depth = held ? 1 : MoveTowards(depth, 0, realSeconds / kRiseSeconds); }

void Button::Affect(Appearance& look) const {
    if (!sinks) return;
    if (interactable) {
        look.tint = look.tint * Lerp(kWhite, kSunkTint, depth);
    } else if (greys) {
        look.tint = look.tint * kGreyedTint;
    }
    if (depth == 0) return;
    // Only the picture shrinks: the place to touch and the object's own scale stay as they are.
    const float scale = Lerp(1.f, kSunkScale, depth);
    const Vec3 center(GetElement().GetLastRect().GetCenter(), 0);
    // The shift keeps the centre in place: at 100 with a scale of 0.92, 92 + 8 is 100 again.
    look.matrix *= ComposeMatrix(center * (1 - scale), kNoRotation, Vec3(scale));
}

}  // namespace fennick
