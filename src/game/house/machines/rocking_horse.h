#pragma once

#include "game/house/machines/gclicker_object.h"

namespace fennick {

/// The rocking horse: the pet climbs on, and the horse rocks with it.
class RockingHorse : public GclickerObject {
public:
    static void Describe(Schema<RockingHorse>& schema);

    /// The horse that stands here while nobody rides it.
    Ref<SceneObject> staticHorse;

private:
    void EnterTrigger(const Ref<Collider>& other) override;
    Sequence EnterSequence() override;
    Sequence ExitSequence(bool isWaitForWellDone) override;
};

}  // namespace fennick
