/*
 * Adds each modifier to the animation system on creation, so an overriding `OnCreate` must call
 * this one too.
 */
#include "engine/animation/pose_modifier.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/schema.h"

namespace fennick {

void PoseModifier::Describe(Schema<PoseModifier>& schema) { schema.Order(kEngineOrder); }

void PoseModifier::OnCreate() { SystemOf<AnimationSystem>().Add(*this); }

}  // namespace fennick
