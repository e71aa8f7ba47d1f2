#pragma once

#include "game/house/machines/gclicker_object.h"

namespace fennick {

/// The treadmill: the pet runs on to its belt and keeps running.
class Treadmill : public GclickerObject {
public:
    static void Describe(Schema<Treadmill>& schema);

private:
    void EnterTrigger(const Ref<Collider>& other) override;
    Sequence EnterSequence() override;
    Sequence ExitSequence(bool isWaitForWellDone) override;
};

}  // namespace fennick
