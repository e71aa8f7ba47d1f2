#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator_key.h"

namespace fennick {

/// The values that game code has given to one animator, whether or not its controller reads them.
class AnimatorParameters {
public:
    std::optional<float> Find(AnimatorKey key) const;
    void Set(AnimatorKey key, float value);
    void SetTrigger(AnimatorKey key);
    void Forget(AnimatorKey key);
    /// Drops the triggers for which `expired(key, frameWhenSet)` holds.
    template <class Predicate>
    void DropTriggers(Predicate expired) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.frame && expired(entry.key, *entry.frame); });
    }

private:
    struct Entry {
        AnimatorKey key;
        float value = 0;
        /// When it was set; only a trigger has this.
        std::optional<int> frame;
    };

    void Put(const Entry& entry);

    std::vector<Entry> entries;
};

}  // namespace fennick
