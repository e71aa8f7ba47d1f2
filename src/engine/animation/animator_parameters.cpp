/*
 * Keeps at most one entry for each key in a plain list that is searched from the front, with both
 * setters going through the same replace-or-append step.
 */
#include "engine/animation/animator_parameters.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace fennick {

std::optional<float> AnimatorParameters::Find(AnimatorKey key) const {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

// A plain value put over a trigger clears its frame, so DropTriggers then leaves the entry alone.
void AnimatorParameters::Set(AnimatorKey key, float value) { Put({key, value, std::nullopt}); }

void AnimatorParameters::SetTrigger(AnimatorKey key) { Put({key, 1, Time::GetFrame()}); }

void AnimatorParameters::Forget(AnimatorKey key) {
    std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
}

void AnimatorParameters::Put(const Entry& entry) {
    const auto found = std::ranges::find(entries, entry.key, &Entry::key);
    if (found == entries.end()) return entries.push_back(entry);
    *found = entry;
}

}  // namespace fennick
