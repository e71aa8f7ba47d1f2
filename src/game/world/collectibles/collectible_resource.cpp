/*
 * Loads, compares and prints a single resource. Equality and order both rest on `IdentityOf`, so
 * they cannot disagree about which resources share a stack.
 */
#include "game/world/collectibles/collectible_resource.h"

#include <tuple>

#include "engine/scene/schema.h"

namespace fennick {
namespace {

// A field added here splits stacks in `Collector`. Tuples compare from left to right: type decides
// first, then amount, then `maxStack`, so amount 1 sorts before amount 2 of the same type.
auto IdentityOf(const CollectibleResource& resource) {
    return std::tuple(resource.collectibleType, resource.amount, resource.maxStack);
}

}  // namespace

void CollectibleResource::Describe(Schema<CollectibleResource>& schema) {
    schema.Field("collectibleType", &CollectibleResource::collectibleType);
    schema.Field("amount", &CollectibleResource::amount);
    schema.Field("effectiveTime", &CollectibleResource::effectiveTime);
    schema.Field("maxStack", &CollectibleResource::maxStack);
}

bool CollectibleResource::operator==(const CollectibleResource& other) const {
    return IdentityOf(*this) == IdentityOf(other);
}

bool CollectibleResource::operator<(const CollectibleResource& other) const {
    return IdentityOf(*this) < IdentityOf(other);
}

std::string CollectibleResource::ToString() const {
    // The numbered placeholders let four arguments fill eight places.
    return fmt::format(
        "collectibleType: {0}, amount: {1}, effectiveTime: {2}, maxStack: {3}, "
        "CollectibleType: {0}, Amount: {1}, TimeEffective: {2}, MaxStack: {3}",
        collectibleType, amount, effectiveTime, maxStack);
}

}  // namespace fennick
