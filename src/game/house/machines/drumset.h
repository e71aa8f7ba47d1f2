#pragma once

#include "game/house/machines/gclicker_object.h"

namespace fennick {

/// The drum set: the pet sits down behind it with a stick in each paw.
class Drumset : public GclickerObject {
public:
    static void Describe(Schema<Drumset>& schema);

private:
    void EnterTrigger(const Ref<Collider>& other) override;
    Sequence EnterSequence() override;
    Sequence ExitSequence(bool isWaitForWellDone) override;
};

}  // namespace fennick
