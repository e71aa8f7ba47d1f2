/*
 * Registers the receiver type and exposes its event by name, so content can bind reactions.
 */
#include "game/household/reactions/effect_receiver.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(EffectReceiver);

void EffectReceiver::Describe(Schema<EffectReceiver>& schema) {
    schema.Field("onEffectReceived", &EffectReceiver::onEffectReceived);
}

}  // namespace fennick
