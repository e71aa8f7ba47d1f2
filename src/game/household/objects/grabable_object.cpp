#include "game/household/objects/grabable_object.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

/// Shows the pet a thing's face, a little from the side.
constexpr float kHeldYaw = 205;
/// A thing that is this much wider than high is tipped up, or only its edge would show.
constexpr float kFlatRatio = 2.2f;
constexpr float kFlatPitch = 40;
/// Anything larger is held further out, by this much for each unit more, so that it does not fill the view.
constexpr float kPawfulSize = 0.7f;
constexpr Vec3 kStandOff{0.35f, -0.3f, 0.6f};

}  // namespace

CONTENT_TYPE(GrabableObject);

void BakedTransform::Describe(Schema<BakedTransform>& schema) {
    schema.Field("localPosRightHand", &BakedTransform::localPosRightHand);
    schema.Field("localEulerRightHand", &BakedTransform::localEulerRightHand);
}

void GrabableObject::Describe(Schema<GrabableObject>& schema) {
    schema.Extends<InteractableObject>();
    schema.Field("bakedTransform", &GrabableObject::bakedTransform);
}

void GrabableObject::OnFirstFrame() {
    InteractableObject::OnFirstFrame();
    typeInteract = TypeInteract::Grab;
}

void GrabableObject::Interact() {
    InteractableObject::Interact();
    naturalCollider->SetTrigger(true);
    rigidbody->SetKinematic(true);
    if (!bakedTransform) bakedTransform = FitToHand();
    Object().SetLocalPosition(bakedTransform->localPosRightHand);
    Object().SetLocalEuler(bakedTransform->localEulerRightHand);
    DrawWithPaws();
}

void GrabableObject::Trigger(Vec3) { DrawInWorld(); }

BakedTransform GrabableObject::FitToHand() {
    // Unturned, the collider's bounds in the world are its own.
    Object().SetRotation(kNoRotation);
    const Bounds bounds = naturalCollider->GetBounds();
    const Vec3 size = bounds.GetSize();
    const float width = std::max(size.x, size.z);

    const Vec3 euler{width > size.y * kFlatRatio ? kFlatPitch : 0, kHeldYaw, 0};
    const float excess = std::max(std::max(width, size.y) - kPawfulSize, 0.f);
    const Vec3 middle = kUp * (size.y / 2) + kStandOff * excess;
    return {middle - Euler(euler) * (bounds.GetCenter() - GetPosition()), euler};
}

void GrabableObject::DrawWithPaws() {
    DrawInWorld();
    const int pawsLayer = Layers::Named("FPS");
    for (const Component* part : Object().GetComponentsBelow(Search::IncludeHidden)) {
        SceneObject& shown = part->Object();
        const bool isDrawn = dynamic_cast<const MeshRenderer*>(part) || dynamic_cast<const FlatRenderer*>(part);
        if (!isDrawn || shown.GetLayer() == pawsLayer) continue;
        worldLayers.emplace_back(shown, shown.GetLayer());
        shown.SetLayer(pawsLayer);
    }
}

void GrabableObject::DrawInWorld() {
    for (const auto& [shown, layer] : std::exchange(worldLayers, {})) {
        if (shown) shown->SetLayer(layer);
    }
}

}  // namespace fennick
