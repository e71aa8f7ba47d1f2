/*
 * Keeps a map from colliders to ridables, so that whoever finds a collider under the pet can ask
 * what it belongs to. OnCreate fills the map from the scene's list, and ridables can be added or
 * removed later.
 */
#include "game/household/vacuum/ridable.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Ridable);
CONTENT_TYPE(RidableSystem);

void Ridable::Describe(Schema<Ridable>& schema) {
    schema.Required("collider", &Ridable::collider);
    schema.Field("onRide", &Ridable::onRide);
}

void RidableSystem::Describe(Schema<RidableSystem>& schema) { schema.Required("ridables", &RidableSystem::ridables); }

void RidableSystem::OnCreate() {
    Instance = this;
    // Going through AddRidable leaves out a ridable that has no collider.
    for (const Ref<Ridable>& ridable : ridables) AddRidable(ridable->collider, ridable);
}

Ref<Ridable> RidableSystem::TryGetRidable(const Ref<Collider>& collider) const {
    const auto found = dictRidable.find(collider);
    return found == dictRidable.end() ? nullptr : found->second;
}

void RidableSystem::AddRidable(const Ref<Collider>& collider, const Ref<Ridable>& ridable) {
    // emplace keeps an entry that is already there, so RemoveRidable has to come first if a
    // collider is to get another ridable.
    if (collider) dictRidable.emplace(collider, ridable);
}

void RidableSystem::RemoveRidable(const Ref<Collider>& collider) { dictRidable.erase(collider); }

}  // namespace fennick
