#include "engine/animation/animator_key.h"

#include <unordered_set>

namespace fennick {

AnimatorKey::AnimatorKey(std::string_view text) {
    // It outlasts a run, because keys are kept in constants.
    static std::unordered_set<std::string> names;
    name = &*names.insert(std::string(text)).first;
}

}  // namespace fennick
