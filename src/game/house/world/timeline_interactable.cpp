/*
 * Starts a timeline when the pet uses the object, and passes on its end through two events raised
 * in order. Interact raises onQuitInteract in the same call, without waiting for finish, so
 * listeners must not take it for the timeline's end.
 */
#include "game/house/world/timeline_interactable.h"

#include "engine/scene/schema.h"
#include "game/house/intro/timeline_controller.h"

namespace fennick {

CONTENT_TYPE(TimelineInteractable);

void TimelineInteractable::Describe(Schema<TimelineInteractable>& schema) {
    schema.Extends<InteractableObject>();
    schema.Required("timelineCtrl", &TimelineInteractable::timelineCtrl);
    schema.Field("OnTimelineEnd", &TimelineInteractable::OnTimelineEnd);
    schema.Field("OnTimelineLastEnd", &TimelineInteractable::OnTimelineLastEnd);
}

void TimelineInteractable::Interact() {
    InteractableObject::Interact();
    const auto finish = [this] {
        OnTimelineEnd.Raise();
        OnTimelineLastEnd.Raise();
    };
    timelineCtrl->PlayTimelineAsset(nullptr, {this, finish});
    onQuitInteract.Raise();
}

}  // namespace fennick
