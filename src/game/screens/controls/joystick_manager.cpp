/*
 * Switches between two joysticks sharing the screen and the rotational one alone, as the player
 * enters or leaves a closet. It acts on broker events joined on the first frame. The rotational
 * stick's left anchor moves along with the floating stick's active state, so the two must be
 * changed together.
 */
#include "game/screens/controls/joystick_manager.h"

#include "engine/scene/schema.h"
#include "engine/ui/element.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"

namespace fennick {
namespace {

void SetLeftEdge(Element& element, float screenFraction) {
    // The whole anchor is read and written back so that its max stays as it was; only min changes,
    // with its y set to 0.
    Anchor anchor = element.GetAnchor();
    anchor.min = {screenFraction, 0};
    element.SetAnchor(anchor);
}

}  // namespace

CONTENT_TYPE(JoystickManager);

void JoystickManager::Describe(Schema<JoystickManager>& schema) {
    schema.Required("FloatingJoystick", &JoystickManager::FloatingJoystick);
    schema.Required("RotationalJoystick", &JoystickManager::RotationalJoystick);
}

void JoystickManager::OnFirstFrame() {
    const Ref<EventBroker> broker = EventBroker::GetInstance();
    broker->OnCharacterInCloset.Add(this, [this](const Ref<Character>& character) {
        // The event comes with the character it concerns, and one that is not the player must not
        // affect the controls.
        if (character->IsPlayer()) DisableFloatingJoystick();
    });
    broker->OnCharacterOutCloset.Add(this, [this](const Ref<Character>& character) {
        if (character->IsPlayer()) EnableBothJoystick();
    });
    // Starting a level restores both sticks, so a level left from inside a closet does not carry
    // over.
    broker->OnLevelStart.Add(this, &JoystickManager::EnableBothJoystick);
}

void JoystickManager::DisableFloatingJoystick() {
    FloatingJoystick->SetActive(false);
    SetLeftEdge(*RotationalJoystick, 0);
}

void JoystickManager::EnableBothJoystick() {
    FloatingJoystick->SetActive(true);
    // At 0.5 the rotational area starts at mid-width and leaves the left half free; at 0 it
    // reaches the left edge.
    SetLeftEdge(*RotationalJoystick, 0.5f);
}

}  // namespace fennick
