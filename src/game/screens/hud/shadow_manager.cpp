#include "game/screens/hud/shadow_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/contact_shadow.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(ShadowManager);

void ShadowManager::Describe(Schema<ShadowManager>& schema) {
    schema.Required("targetTransform", &ShadowManager::targetTransform);
    schema.Operation("EnableShadow", &ShadowManager::EnableShadow);
    schema.Operation("DisableShadow", &ShadowManager::DisableShadow);
}

void ShadowManager::OnFirstFrame() {
    sprite = Object().Find<ContactShadow>();
    defaultColor = sprite->color;
}

void ShadowManager::EnableShadow() {
    if (sprite) sprite->color = defaultColor;
}

void ShadowManager::DisableShadow() {
    if (sprite) sprite->color = defaultColor.WithAlpha(0);
}

void ShadowManager::OnAfterFrame() {
    constexpr float kRayLength = 10;
    constexpr float kLift = 0.1f;
    // Floors and rugs, the tops of closets and the ledges of walls; triggers would hold it up in the air.
    const QueryFilter ground{LayerMask::Of({"Default", "Floor", "Closet", "Wall"}), Triggers::Ignore};
    if (auto found = Physics::CastRay({targetTransform->GetPosition(), kDown}, kRayLength, ground)) {
        hit = std::move(found);
        placed = Pose{hit->point + kUp * kLift, LookRotation(hit->normal, targetTransform->GetRotation() * kRight)};
    }
    // Without ground below, it stays where it was, though its owner carries it.
    if (placed) Object().SetPose(placed->position, placed->rotation);
}

}  // namespace fennick
