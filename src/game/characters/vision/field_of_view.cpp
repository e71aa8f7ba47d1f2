/*
 * Looks through a fan of rays and sorts what they meet into enemies and breakable props. A look
 * empties the lists, gathers the bodies close by and then casts the rays; both steps feed one
 * handler, which skips objects already met in this look. The range tests stand apart: they work
 * from angles and distances, cast nothing and leave the lists alone. Looks and range tests alike
 * take their origin and facing from the mesh's object.
 */
#include "game/characters/vision/field_of_view.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/armed_role_data.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

/// In the cone's own angles, which run from its right to its left.
constexpr float kStraightAhead = 90;

}  // namespace

FieldOfView::FieldOfView(const Ref<Character>& character, const Ref<MeshRenderer>& meshFilter)
    : character(character),
      meshFilter(meshFilter),
      wallsAndDoors(LayerMask::Of({"Wall", "Door"})),
      defaultLayer(Layers::Named("Default")) {}

int FieldOfView::GetRayCount() const { return parameter->rayCount; }

float FieldOfView::GetFovAngle() const { return parameter->fov; }

float FieldOfView::GetViewDistance() const {
    constexpr float kPlayerBonus = 1;
    // Only the part of the scale above 1 adds reach. With a view distance of 7, a range scale of 1
    // and a scale ratio of 1.5, the growth is 3.5 and the reach 10.5, or 11.5 for a player.
    const float growth = parameter->attackRangeScale * parameter->viewDistance * (character->scaleRatio - 1);
    return parameter->viewDistance + growth + (character->IsPlayer() ? kPlayerBonus : 0);
}

void FieldOfView::DrawFieldOfView() {
    handledObjects.clear();
    breakableObjectsInView.clear();
    characters.clear();
    FindWhatIsAtHand();

    const Vec3 origin = meshFilter->GetPosition();
    const Quat facing = meshFilter->Object().GetRotation();
    const float reach = GetViewDistance();
    const float leftEdge = kStraightAhead + GetFovAngle() / 2;
    // Dividing by one less than the ray count puts a ray on both edges: 75 degrees and 50 rays run
    // from 127.5 down to 52.5 in steps of about 1.53. The lower bound of 1 avoids a division by
    // zero when there is a single ray, which then looks along the left edge.
    const float step = GetFovAngle() / static_cast<float>(std::max(GetRayCount() - 1, 1));
    for (int ray = 0; ray < GetRayCount(); ++ray) {
        const Vec3 direction = facing * VectorUlti::GetVectorFromAngle(leftEdge - step * static_cast<float>(ray));
        // A ray yields one hit at most, so whatever blocks it also hides what lies behind.
        if (const auto hit =
                Physics::CastRay({origin, direction}, reach, {character->fovBlockLayer, Triggers::Ignore})) {
            HandleObstructed(hit->collider->Object());
        }
    }
}

// A chaser runs right up to its target, and the rays cannot meet a body that they start in.
void FieldOfView::FindWhatIsAtHand() {
    constexpr float kArmsReach = 2;
    const Vec3 origin = meshFilter->GetPosition();
    std::array<Ref<Collider>, 16> hitColliders;
    const int count =
        Physics::OverlapSphere(origin, kArmsReach, hitColliders, {character->fovBlockLayer, Triggers::Ignore});
    for (const Ref<Collider>& collider : std::span(hitColliders).first(count)) {
        SceneObject& object = collider->Object();
        // Props are left to the rays, and the viewer's own colliders are passed over.
        if (!CheckCharacter(object) || object.IsWithin(character->Object())) continue;
        // The line ends at the origin's height, so it runs level. Only a wall or a door on it
        // hides the body; other characters in between do not.
        const Vec3 level = VectorUlti::Set(object.GetPosition(), {}, origin.y);
        if (!Physics::CastLine(origin, level, {wallsAndDoors, Triggers::Ignore})) HandleObstructed(object);
    }
}

void FieldOfView::DeleteFieldOfView() {
    if (meshFilter) meshFilter->mesh = nullptr;
}

bool FieldOfView::IsInRange(Vec3 a, float size) const {
    // Measures to the target's near side. With a reach of 7, a target of size 0.5 whose centre is
    // 7.4 away has a gap of 6.9 and passes.
    const float gap = length(Flat(a - meshFilter->GetPosition())) - size;
    if (gap > GetViewDistance()) return false;
    // Once the gap is no more than the viewer's own size, the direction stops mattering.
    return gap <= character->GetSize() || IsInRangeIgnoreDistance(a, size);
}

bool FieldOfView::IsInRangeIgnoreDistance(Vec3 a, float size) const {
    const SceneObject& cone = meshFilter->Object();
    const Vec3 target = cone.DirectionToLocal(a - cone.GetPosition());
    const float angleLeft = VectorUlti::GetAngleFromVector(target - kRight * size);
    const float angleRight = VectorUlti::GetAngleFromVector(target + kRight * size);
    // Tests for overlap, not for full containment: the target's left side must not lie past the
    // cone's right edge, nor its right side past the left edge. In a cone of 75 degrees, from 52.5
    // to 127.5, a target that spans 45 to 60 is in.
    return angleLeft >= kStraightAhead - GetFovAngle() / 2 && angleRight <= kStraightAhead + GetFovAngle() / 2;
}

void FieldOfView::HandleObstructed(const Ref<SceneObject>& object) {
    // Neighbouring rays often meet the same object, and the close-range step may have found it
    // already.
    if (std::ranges::find(handledObjects, object) != handledObjects.end()) return;
    handledObjects.push_back(object);
    if (CheckCharacter(object)) {
        AddTarget(object);
    } else if (CheckBreakableObject(object)) {
        AddBreakableObject(object);
    }
}

// The tag is looked up on the root, so a hit on any part of a body leads to its character.
bool FieldOfView::CheckCharacter(const Ref<SceneObject>& object) { return object->GetRoot()->HasTag("Player"); }

void FieldOfView::AddTarget(const Ref<SceneObject>& object) {
    const Ref<Character> other = object->GetRoot()->Find<Character>();
    if (!other || !other->isAlive || !other->CanDie() || other == character) return;
    if (LevelManager::Instance->rulesController->IsAlly(character, other)) return;
    // Invisibility hides an enemy only until the viewer attacks; during an attack it is listed
    // like the others.
    if (other->collector->GetResource(CollectibleType::Invisible) > 0 && !character->isAttacking) return;
    characters.push_back(other);
}

bool FieldOfView::CheckBreakableObject(const Ref<SceneObject>& object) const {
    // A player's character accepts a tagged prop on any layer, other characters only one on the
    // default layer.
    return object->HasTag("Breakable") && (character->IsPlayer() || object->GetLayer() == defaultLayer);
}

void FieldOfView::AddBreakableObject(const Ref<SceneObject>& object) { breakableObjectsInView.push_back(object); }

}  // namespace fennick
