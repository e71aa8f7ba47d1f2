#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Base of what the pools that go by identifier hand out.
class PoolableBehaviour : public Component {
public:
    static void Describe(Schema<PoolableBehaviour>& schema);

    /// The object's name, unless content gives another.
    const std::string& GetIdentifier();

    virtual void DoCache();
    virtual void WakeUp();

    /// Resting in a pool.
    bool cached = false;

private:
    friend class PoolableStacks;

    std::string _identifier;
};

}  // namespace fennick
