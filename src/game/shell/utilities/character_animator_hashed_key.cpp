/*
 * Builds an action's animator key from its name at the first request and keeps it in a per-run
 * table, where later requests find it.
 */
#include "game/shell/utilities/character_animator_hashed_key.h"

#include <unordered_map>

#include "base/per_run.h"

namespace fennick::CharacterAnimatorHashedKey {

AnimatorKey ToAnimatorHashedKey(CharacterAction action) {
    static PerRun<std::unordered_map<CharacterAction, AnimatorKey>> actionHashedKeys;
    auto found = actionHashedKeys->find(action);
    if (found == actionHashedKeys->end()) found = actionHashedKeys->emplace(action, ToString(action)).first;
    return found->second;
}

}  // namespace fennick::CharacterAnimatorHashedKey
