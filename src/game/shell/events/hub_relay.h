#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fennick {

/// Passes one of the hub's channels on to the operations bound in content, while it is enabled. Whatever the channel
/// carries is left behind.
class HubRelay : public Component {
public:
    static void Describe(Schema<HubRelay>& schema);

    /// A member of the hub, such as "OnReachEntryElevator".
    std::string channel;
    Event<> onRaised;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckContent() const;
    void Relay() { onRaised.Raise(); }
};

}  // namespace fennick
