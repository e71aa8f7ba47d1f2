#pragma once

#include <map>

#include "engine/scene/component.h"

namespace fennick {

/// Turns the signals of a timeline's signal track into events.
class SignalReceiver : public Component {
public:
    static void Describe(Schema<SignalReceiver>& schema);

    std::map<std::string, Event<>> signals;
};

}  // namespace fennick
