#pragma once

#include "game/household/objects/interactable_object.h"

namespace fennick {

class TimelineController;

/// A thing that plays a timeline when the pet uses it: a bed.
class TimelineInteractable : public InteractableObject {
public:
    static void Describe(Schema<TimelineInteractable>& schema);

    void Interact() override;

    Ref<TimelineController> timelineCtrl;
    Event<> OnTimelineEnd;
    /// After all the listeners of `OnTimelineEnd`.
    Event<> OnTimelineLastEnd;
};

}  // namespace fennick
