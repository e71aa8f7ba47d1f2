#pragma once

#include "engine/scene/component.h"
#include "game/household/objects/info_effect.h"

namespace fennick {

/// Takes the effects of thrown things, and passes them on to the reactions that content binds.
class EffectReceiver : public Component {
public:
    static void Describe(Schema<EffectReceiver>& schema);

    Event<InfoEffect> onEffectReceived;
};

}  // namespace fennick
