/*
 * Lets content fill the map of events that a timeline player raises by signal name.
 */
#include "engine/animation/signal_receiver.h"

#include "engine/scene/schema.h"

namespace fennick {

void SignalReceiver::Describe(Schema<SignalReceiver>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("signals", &SignalReceiver::signals);
}

CONTENT_TYPE(SignalReceiver);

}  // namespace fennick
