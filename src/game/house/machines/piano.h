#pragma once

#include "game/house/machines/gclicker_object.h"

namespace fennick {

/// The piano: the pet hops on to its stool and plays.
class Piano : public GclickerObject {
public:
    static void Describe(Schema<Piano>& schema);

private:
    void EnterTrigger(const Ref<Collider>& other) override;
    Sequence EnterSequence() override;
    Sequence ExitSequence(bool isWaitForWellDone) override;
};

}  // namespace fennick
