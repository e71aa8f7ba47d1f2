/*
 * Registers the two detector types, which describe no fields, and clears a fire's extinguishing
 * flag when one of its colliders leaves the volume.
 */
#include "game/weapons/projectiles/target_detectors.h"

#include "engine/scene/schema.h"
#include "game/world/breakables/breakable_object.h"
#include "game/world/breakables/fire.h"

namespace fennick {

CONTENT_TYPE(FireDetector);
CONTENT_TYPE(FovTargetDetector);

void FireDetector::Describe(Schema<FireDetector>& /*schema*/) {}

void FireDetector::OnItemLeft(Fire& fire) { fire.SetBeingExtinguished(false); }

void FovTargetDetector::Describe(Schema<FovTargetDetector>& /*schema*/) {}

}  // namespace fennick
