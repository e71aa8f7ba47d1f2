#pragma once

#include <string>

#include "base/enum.h"

namespace fennick {

template <class T>
class Schema;

NAMED_ENUM(CollectibleType, Gold, Speed, Key, Invisible, ReduceDetectRange, Stealth, Shield, Letter, Laptop, Faucet,
           CollectQuest);

/// One thing that a pickup gives. Those that differ only in how long they last count as the same, and share a stack.
struct CollectibleResource {
    static void Describe(Schema<CollectibleResource>& schema);

    bool operator==(const CollectibleResource& other) const;
    bool operator<(const CollectibleResource& other) const;
    bool IsLasting() const { return effectiveTime < 0; }
    std::string ToString() const;

    CollectibleType collectibleType = CollectibleType::Gold;
    /// Coins, extra speed or range taken off; for stealth, the seconds of each hidden spell.
    float amount = 1;
    /// Seconds. A negative time lasts until it is removed.
    float effectiveTime = -1;
    /// No limit when it is 0 or less.
    int maxStack = 0;
};

}  // namespace fennick
