/*
 * Paints a soft disc under an object, or flat across it. OnCreate gathers the casting meshes and
 * measures them, fitting a radius if none was given. Paint then looks for the ground below the
 * casters and fades the disc by their height above it. It keeps the place and the height that it
 * found, with which GetPaintBounds can give a tighter box until the casters move.
 */
#include "engine/render/contact_shadow.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

/// How far above the ground the shadow has faded away, in units.
constexpr float kReach = 6;
/// Clears the edge of a rug.
constexpr float kLift = 0.05f;
constexpr float kRadiusWithoutMeshes = 0.8f;
/// The fitted radius, as a share of the casters' mean width.
constexpr float kFit = 0.7f;

/// A disc about `axis`, its edge starting at `edge` from the middle.
void PaintBlob(FlatMesh& mesh, Vec3 middle, Vec3 axis, Vec3 edge, Color color) {
    constexpr int kSides = 12;
    constexpr float kCoreSize = 0.5f;
    constexpr float kCoreShade = 0.8f;
    // The alpha falls in two steps: whole in the middle, 80% halfway out and nothing at the rim.
    const Color core = color.WithAlpha(color.a * kCoreShade);
    const Color rim = color.WithAlpha(0);
    const Quat step = AngleAxis(360.f / kSides, axis);
    Vec3 from = edge;
    for (int side = 0; side < kSides; ++side) {
        const Vec3 to = step * from;
        const FlatVertex coreFrom{middle + from * kCoreSize, {}, core};
        const FlatVertex coreTo{middle + to * kCoreSize, {}, core};
        mesh.AddTriangle(nullptr, {FlatVertex{middle, {}, color}, coreFrom, coreTo});
        mesh.AddQuad(nullptr, {coreFrom, {middle + from, {}, rim}, {middle + to, {}, rim}, coreTo});
        from = to;
    }
}

}  // namespace

void ContactShadow::Describe(Schema<ContactShadow>& schema) {
    schema.Extends<FlatRenderer>();
    schema.Field("radius", &ContactShadow::radius);
    schema.Field("strength", &ContactShadow::strength);
    schema.Field("color", &ContactShadow::color);
    schema.Field("onSurface", &ContactShadow::onSurface);
    schema.Field("caster", &ContactShadow::caster);
}

CONTENT_TYPE(ContactShadow);

// Lower orders are painted first, so flats of order 0 and above cover the shadow.
ContactShadow::ContactShadow() { paintOrder = -1; }

void ContactShadow::OnCreate() {
    const SceneObject& castingObject = caster ? *caster : Object();
    // Hidden meshes are gathered too, since they may be shown later; Paint asks each time which
    // are running.
    casters = castingObject.FindAllInChildren<MeshRenderer>(Search::IncludeHidden);
    Bounds bounds;
    for (const Ref<MeshRenderer>& caster : casters) bounds.Include(caster->GetBounds());
    // Dividing by kFit cancels the fit below: 0.7 * (1.143 + 1.143) / 2 gives the radius of 0.8
    // again, at scale 1.
    if (bounds.IsEmpty())
        bounds = Bounds::Around(GetPosition() + kUp * kLift, Vec3(1, 0, 1) * kRadiusWithoutMeshes / kFit);

    center = Object().PointToLocal(bounds.GetCenter());
    standingHeight = bounds.GetExtents().y;
    const float scale = GetScale();
    // The scale is divided out because painting multiplies by it. Casters 2 wide and 1 deep at
    // scale 2 give 0.7 * 1.5 / 2 = 0.525. At scale 0 the radius is left as it is.
    if (radius <= 0 && scale > 0) radius = kFit * (bounds.GetSize().x + bounds.GetSize().z) / 2 / scale;
}

float ContactShadow::GetScale() const { return length(Vec3(Object().GetWorldMatrix()[0])); }

Vec3 ContactShadow::GetCasterPosition() const { return Object().GetDrawMatrix() * Vec4(center, 1); }

std::optional<Bounds> ContactShadow::GetPaintBounds() const {
    if (onSurface) return Bounds::Around(Object().GetDrawMatrix()[3], Vec3(2 * radius * GetScale()));
    const Vec3 from = GetCasterPosition();
    // Until Paint has found ground below this very place, the box reaches down as far as the
    // search does.
    const float drop = probedFrom == from && groundHeight ? from.y - *groundHeight : standingHeight + kReach;
    const Vec3 spread = Flat(kOne) * radius * GetScale();
    return Bounds{from - spread + kDown * drop, from + spread};
}

void ContactShadow::Paint(FlatMesh& mesh, const Viewpoint&) {
    const auto isShown = [](const Ref<MeshRenderer>& caster) { return caster && caster->IsRunning(); };
    // An object that had no meshes from the start keeps its shadow.
    if (!casters.empty() && std::ranges::none_of(casters, isShown)) return;
    const Color shade = color.WithAlpha(color.a * strength);
    if (onSurface) {
        const Mat4 pose = Object().GetDrawMatrix();
        // The up column is not normalized, so it brings the object's scale into the radius.
        PaintBlob(mesh, pose[3], normalize(Vec3(pose[2])), Vec3(pose[1]) * radius, shade);
        return;
    }

    const Vec3 from = GetCasterPosition();
    // This stores the new place and compares the old one, so the first call also searches. Finding
    // nothing is remembered as well.
    if (std::exchange(probedFrom, from) != from) {
        groundHeight = SystemOf<RenderSystem>().FindDrawnGround(from, standingHeight + kReach, Object());
    }
    if (!groundHeight) return;
    // Standing casters get 1. With a standing height of 1 and ground at 0, a middle at height 4
    // gives 1 - 3 / 6 = 0.5.
    const float nearness = 1 - Clamp01((from.y - standingHeight - *groundHeight) / kReach);
    PaintBlob(mesh, {from.x, *groundHeight + kLift, from.z}, kUp, kForward * radius * GetScale(),
              shade.WithAlpha(shade.a * nearness));
}

}  // namespace fennick
