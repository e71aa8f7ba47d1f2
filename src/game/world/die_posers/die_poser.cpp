/*
 * Spawns the body that stands in for a dead character and sets it up in a fixed order: look, blood
 * and facing first, then activation and the death animation, and last the virtual `Initialize`.
 * Each subclass runs its parent's `Initialize` before its own part, so the joints are restored
 * before the limbs are thrown and the spray starts. Every body is listed in `livePosers` until it
 * is destroyed, which happens when its character is renewed or when `DestroyAll` runs.
 */
#include "game/world/die_posers/die_poser.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/role_data.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/utilities/character_animator_hashed_key.h"

namespace fennick {
namespace {

/// From the killer to the pose; without a killer the blow has no way, and only the bend moves the limbs.
Vec3 BlowDirection(const Ref<Character>& killer, Vec3 pose) {
    if (!killer) return kZero;
    const Vec3 way = pose - killer->GetPosition();
    // A killer standing right on the pose leaves no length to divide by, and normalizing that
    // would give NaN.
    return glm::length(way) > 0.00001f ? glm::normalize(way) : kZero;
}

// The point on the limb's bounds that faces the killer, so that a blow off the centre also makes
// the limb spin. Without a killer it is the position of the collider's object.
Vec3 NearestToKiller(const Collider& collider, const Ref<Character>& killer) {
    return killer ? collider.GetBounds().ClosestPoint(killer->GetPosition()) : collider.Object().GetPosition();
}

}  // namespace

CONTENT_TYPE(DiePoser);
CONTENT_TYPE(RagdollDiePoser);
CONTENT_TYPE(GunnerDiePoser);

void DiePoser::Describe(Schema<DiePoser>& schema) {
    schema.Field("animator", &DiePoser::animator);
    schema.Field("skinCharacterControllers", &DiePoser::skinCharacterControllers);
    schema.Field("bloodControllers", &DiePoser::bloodControllers);
    schema.Field("isFaceTowardsKiller", &DiePoser::isFaceTowardsKiller);
}

void HitCollider::Describe(Schema<HitCollider>& schema) {
    schema.Required("collider", &HitCollider::collider);
    schema.Field("hitForce", &HitCollider::hitForce);
    schema.Field("hitBend", &HitCollider::hitBend);
}

void RagdollDiePoser::Describe(Schema<RagdollDiePoser>& schema) {
    schema.Extends<DiePoser>();
    schema.Field("hitColliders", &RagdollDiePoser::hitColliders);
}

void GunnerDiePoser::Describe(Schema<GunnerDiePoser>& schema) {
    schema.Extends<RagdollDiePoser>();
    schema.Required("head", &GunnerDiePoser::head);
    schema.Required("bloodSplashFromHeadFx", &GunnerDiePoser::bloodSplashFromHeadFx);
}

Ref<DiePoser> DiePoser::SpawnDiePoser(const Ref<Character>& killer, const Ref<Character>& decedent) {
    Ref<DiePoser> original = PrefabStorage::Instance->DefaultDiePoser;
    if (killer && killer->dataRole && killer->dataRole->diePoser) original = killer->dataRole->diePoser;
    if (!original) return nullptr;

    const Ref<DiePoser> poser =
        Spawn(original, {.position = decedent->GetPosition(), .rotation = decedent->Object().GetRotation()});
    livePosers->push_back(poser);
    poser->decendent = decedent;
    poser->Object().SetLocalScale(poser->Object().GetLocalScale() * decedent->scaleRatio);
    for (const Ref<SkinChanger>& skin : poser->skinCharacterControllers) {
        // The skin changer is given its character before it is asked to change the skin.
        skin->character = decedent;
        skin->ChangeSkin(decedent->skinChanger->skin);
    }
    for (const Ref<BloodController>& blood : poser->bloodControllers) blood->SplashBlood();
    // Set against the killer's own facing, not toward their position, so the two are face to face
    // if the killer was looking at the victim.
    if (poser->isFaceTowardsKiller && killer) poser->Object().SetForward(-killer->Object().GetForward());
    poser->Object().SetActive(true);
    if (poser->animator) poser->animator->Play(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Die));
    // Paired with the removal in `OnDestroy`. Without that, a body cleared early would still be
    // called when its character is renewed.
    decedent->OnRenew.Add(poser.Get(), &DiePoser::OnDecedentRenewed);
    poser->Initialize(killer, decedent);
    // A death may come in the slow motion of a level's end.
    Time::SetScale(1);
    return poser;
}

void DiePoser::DestroyAll() {
    // The list is emptied before the loop, because `OnDestroy` erases from `livePosers` and would
    // otherwise disturb the very list being walked.
    for (const Ref<DiePoser>& poser : std::exchange(*livePosers, {})) {
        if (poser) poser->Object().Destroy();
    }
}

void DiePoser::OnCreate() {
    // Both anchor lists are filled in the order of `joints`, and `Initialize` relies on the same
    // index in all three.
    joints = Object().FindAllInChildren<Joint>(Search::IncludeHidden);
    for (const Ref<Joint>& joint : joints) {
        connectedAnchor.push_back(joint->connectedAnchor);
        anchor.push_back(joint->anchor);
    }
}

void DiePoser::OnDestroy() {
    if (decendent) decendent->OnRenew.Remove(this, &DiePoser::OnDecedentRenewed);
    std::erase_if(*livePosers, [this](const Ref<DiePoser>& poser) { return !poser || poser == this; });
}

void DiePoser::OnDecedentRenewed() { Object().Destroy(); }

void DiePoser::Initialize(const Ref<Character>&, const Ref<Character>&) {
    for (size_t index = 0; index < joints.size(); ++index) {
        joints[index]->connectedAnchor = connectedAnchor[index];
        joints[index]->anchor = anchor[index];
    }
}

void RagdollDiePoser::Initialize(const Ref<Character>& killer, const Ref<Character>& decedent) {
    DiePoser::Initialize(killer, decedent);
    const Vec3 direction = BlowDirection(killer, GetPosition());
    for (const HitCollider& hit : hitColliders) {
        const Ref<RigidBody> limb = hit.collider->Object().FindInParents<RigidBody>();
        if (!limb) continue;
        // The bend is added to the unit direction before scaling: a way of (0, 0, 1), a bend of
        // (0, 0.5, 0) and a force of 20 give (0, 10, 20). As a velocity change, it throws heavy
        // and light limbs alike.
        limb->AddForceAt((direction + hit.hitBend) * hit.hitForce, NearestToKiller(*hit.collider, killer),
                         ForceMode::VelocityChange);
    }
}

void GunnerDiePoser::Initialize(const Ref<Character>& killer, const Ref<Character>& decedent) {
    RagdollDiePoser::Initialize(killer, decedent);
    SceneObject& spray = bloodSplashFromHeadFx->Object();
    spray.SetPosition(NearestToKiller(*head, killer));
    // The spray points back the way the killer came from. Without a killer it keeps the facing it
    // already had.
    if (killer) spray.SetForward(-killer->Object().GetForward());
    bloodSplashFromHeadFx->Play();
}

}  // namespace fennick
