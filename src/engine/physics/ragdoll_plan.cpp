/*
 * Builds a ragdoll on the bones of a figure from a list of limb plans. Bone names are first
 * resolved to objects, then the vertices of the skinned meshes are shared out among the limbs,
 * then each limb gets a body and a collider fitted to its vertices, and joints come last. The
 * steps hand their results on through one vector of limbs. Resolving names adds nothing to the
 * figure, so a missing bone stops the work before the figure has changed.
 */
#include "engine/physics/ragdoll_plan.h"

#include "engine/model/model.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr float kLimbDrag = 0.1f;
constexpr float kLimbAngularDrag = 1.5f;
constexpr float kLimbFriction = 0.9f;

/// A planned bone of one figure.
struct Limb {
    LimbPlan plan;
    Ref<SceneObject> bone;
    /// The vertices that mostly follow it, in its space.
    std::vector<Vec3> skin;
};

std::vector<Limb> FindLimbs(SceneObject& figure, const std::vector<LimbPlan>& plans) {
    std::vector<Limb> limbs;
    const auto add = [&](const LimbPlan& plan, const std::string& name) {
        limbs.push_back({plan, figure.FindChild("**/" + name)});
        if (!limbs.back().bone) throw Error("{} has no bone '{}'", figure.name, name);
        if (limbs.back().bone->Find<RigidBody>()) throw Error("the bone '{}' has a body already", name);
    };
    for (const LimbPlan& plan : plans) {
        if (!plan.bone.ends_with('*')) {
            add(plan, plan.bone);
            continue;
        }
        // The L limb gets its ranges negated with the ends swapped, so that the smaller end stays
        // first: a twist of (-10, 40) becomes (-40, 10). The bend is the same on both sides.
        LimbPlan mirrored = plan;
        mirrored.twist = {-plan.twist.y, -plan.twist.x};
        mirrored.swing = {-plan.swing.y, -plan.swing.x};
        const std::string stem = plan.bone.substr(0, plan.bone.size() - 1);
        add(mirrored, stem + "L");
        add(plan, stem + "R");
    }
    return limbs;
}

/// The limb at or above an object.
Limb* LimbOf(Ref<SceneObject> object, std::vector<Limb>& limbs) {
    // The search starts at the object itself. The result points into `limbs`, so it holds only
    // while the vector is not resized.
    for (; object; object = object->GetParent()) {
        if (const auto limb = std::ranges::find(limbs, object, &Limb::bone); limb != limbs.end()) return &*limb;
    }
    return nullptr;
}

// The joint numbers of a vertex index the renderer's bones, and `owners` runs parallel to these. A
// bone that is not in the plan passes its vertices to the nearest limb above it, as fingers would
// to a planned hand.
void ShareOutSkin(const MeshRenderer& renderer, std::vector<Limb>& limbs) {
    std::vector<Limb*> owners;
    for (const Ref<SceneObject>& bone : renderer.bones) owners.push_back(LimbOf(bone, limbs));
    for (const MeshPart& part : renderer.mesh->parts) {
        for (size_t i = 0; i < part.joints.size(); ++i) {
            const float* weights = &part.weights[i].x;
            // The heaviest of the four weights decides, and the first wins a tie: weights of 0.2,
            // 0.5, 0.3 and 0 pick the second joint.
            Limb* limb = owners.at(part.joints[i][static_cast<int>(std::max_element(weights, weights + 4) - weights)]);
            // A vertex with no limb at or above its bone is left out. The others go through the
            // world into the bone's space as mesh positions without skinning, which is why the
            // pose matters.
            if (limb) limb->skin.push_back(limb->bone->PointToLocal(renderer.Object().PointToWorld(part.positions[i])));
        }
    }
}

/// The y axis of a long limb runs back up from its first child.
Quat AxesOf(const Limb& limb) {
    // Boxes, spheres and limbs without a child keep the bone's own axes.
    if (limb.plan.shape != LimbShape::Capsule || limb.bone->GetChildCount() == 0) return kNoRotation;
    return FromToRotation(kDown, limb.bone->GetChild(0).GetLocalPosition());
}

Collider& FitCollider(const Limb& limb) {
    // Flesh is rounder than a box, and a box that held all of it would hover.
    constexpr float kBoxShare = 0.9f;
    constexpr float kThinnest = 0.1f;
    const Quat axes = AxesOf(limb);
    // Starting with a small box about the bone's origin keeps the size above zero for a limb that
    // got no vertices. It also means that the bounds take in the origin.
    Bounds bounds = Bounds::Around(kZero, Vec3(kThinnest));
    // The conjugate undoes the rotation, so the bounds are measured along the limb and not along
    // the bone's axes.
    for (const Vec3& point : limb.skin) bounds.Include(glm::conjugate(axes) * point);
    const Vec3 size = bounds.GetSize();

    Ref<Collider> collider;
    if (limb.plan.shape == LimbShape::Box) {
        const Ref<BoxCollider> box = limb.bone->Add<BoxCollider>();
        box->SetSize(size * kBoxShare);
        collider = box;
    } else if (limb.plan.shape == LimbShape::Sphere) {
        const Ref<SphereCollider> sphere = limb.bone->Add<SphereCollider>();
        // The shortest side sets the ball: a size of (0.2, 0.3, 0.25) gives a radius of 0.1.
        sphere->SetRadius(std::min({size.x, size.y, size.z}) / 2);
        collider = sphere;
    } else {
        const Ref<CapsuleCollider> capsule = limb.bone->Add<CapsuleCollider>();
        capsule->SetAxis(axes * kUp);
        capsule->SetRadius(std::min(size.x, size.z) / 2);
        capsule->SetHeight(size.y);
        collider = capsule;
    }
    // The centre was measured in the limb's axes, so it is turned back into the bone's.
    collider->SetCenter(axes * bounds.GetCenter());
    return *collider;
}

// The value is either the plan itself or a map with `plan` and an optional `kinematic`. Without
// the latter the limbs start kinematic.
void ApplyRagdollKey(SceneObject& object, const ContentNode& value) {
    if (value.IsMap()) value.AllowOnly({"plan", "kinematic"});
    const ContentNode* kinematic = value.IsMap() ? value.Find("kinematic") : nullptr;
    ReadValue<Ref<RagdollPlan>>(value.IsMap() ? value["plan"] : value)
        ->Apply(object, !kinematic || kinematic->AsBool());
}

// Keys are applied in alphabetical order, so the model is there first.
[[maybe_unused]] const bool kRagdollKeyAdded = ObjectBuilder::AddKey("ragdoll", &ApplyRagdollKey);

}  // namespace

void LimbPlan::Describe(Schema<LimbPlan>& schema) {
    schema.Required("bone", &LimbPlan::bone);
    schema.Field("shape", &LimbPlan::shape);
    schema.Field("mass", &LimbPlan::mass);
    schema.Field("bend", &LimbPlan::bend);
    schema.Field("twist", &LimbPlan::twist);
    schema.Field("swing", &LimbPlan::swing);
}

void RagdollPlan::Describe(Schema<RagdollPlan>& schema) { schema.Required("limbs", &RagdollPlan::limbs); }

void RagdollPlan::Apply(SceneObject& figure, bool kinematic) const {
    std::vector<Limb> found = FindLimbs(figure, limbs);
    for (const Ref<MeshRenderer>& renderer : figure.FindAllInChildren<MeshRenderer>(Search::IncludeHidden)) {
        if (renderer->mesh && !renderer->bones.empty()) ShareOutSkin(*renderer, found);
    }
    for (const Limb& limb : found) {
        RigidBody& body = *limb.bone->Add<RigidBody>();
        body.SetMass(limb.plan.mass);
        body.SetKinematic(kinematic);
        body.drag = kLimbDrag;
        body.angularDrag = kLimbAngularDrag;
        // Bones are nested, so a limb that followed its parent would be carried along by the limb
        // above as well as held by its joint.
        body.followsParent = false;
        body.figure = figure;
        FitCollider(limb).friction = kLimbFriction;
    }
    // This needs a pass of its own: the limb above may come later in the plan, and its body must
    // exist before a joint connects to it.
    for (const Limb& limb : found) {
        // Starting at the parent keeps a limb from finding itself. A limb with none above it gets
        // no joint.
        const Limb* above = LimbOf(limb.bone->GetParent(), found);
        if (!above) continue;
        Joint& joint = *limb.bone->Add<Joint>();
        joint.axes = AxesOf(limb);
        joint.bend = limb.plan.bend;
        joint.twist = limb.plan.twist;
        joint.swing = limb.plan.swing;
        joint.Connect(*above->bone->Find<RigidBody>());
    }
}

CONTENT_TYPE(RagdollPlan);

}  // namespace fennick
