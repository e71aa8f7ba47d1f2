/*
 * Gives a pooled object its identifier and switches it between resting and awake, changing the
 * cached flag along with the active state.
 */
#include "game/shell/pools/poolable_behaviour.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(PoolableBehaviour);

void PoolableBehaviour::Describe(Schema<PoolableBehaviour>& schema) {
    schema.Field("_identifier", &PoolableBehaviour::_identifier);
}

const std::string& PoolableBehaviour::GetIdentifier() {
    // Fixed at the first call, so a later change of the object's name does not move it to another
    // stack.
    if (_identifier.empty()) _identifier = Object().name;
    return _identifier;
}

void PoolableBehaviour::DoCache() {
    cached = true;
    SetActive(false);
}

void PoolableBehaviour::WakeUp() {
    cached = false;
    SetActive(true);
}

}  // namespace fennick
