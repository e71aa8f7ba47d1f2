/*
 * Describes a kind of pickup and compares kinds, which lets the pool and the template search match
 * equal ones.
 */
#include "game/world/collectibles/collectible_parameter.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(CollectibleParameter);

void CollectibleParameter::Describe(Schema<CollectibleParameter>& schema) {
    schema.Field("containedResourses", &CollectibleParameter::containedResourses);
    schema.Field("delayFirstSpawnTime", &CollectibleParameter::delayFirstSpawnTime);
    schema.Field("canRespawn", &CollectibleParameter::canRespawn);
    schema.Field("respawnTime", &CollectibleParameter::respawnTime);
    schema.Field("isOnlyPlayer", &CollectibleParameter::isOnlyPlayer);
}

bool CollectibleParameter::IsCollectibleType(CollectibleType type) const {
    // Looks through all the resources, so a pickup that gives gold and a key counts as both.
    return std::ranges::count(containedResourses, type, &CollectibleResource::collectibleType) > 0;
}

// Leaves out `isOnlyPlayer`. The order of resources matters, and their `effectiveTime` plays no
// part, because resource equality ignores it.
bool CollectibleParameter::operator==(const CollectibleParameter& other) const {
    return delayFirstSpawnTime == other.delayFirstSpawnTime && canRespawn == other.canRespawn &&
           respawnTime == other.respawnTime && containedResourses == other.containedResourses;
}

}  // namespace fennick
