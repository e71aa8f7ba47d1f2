/*
 * Carries out a claw swipe as one sphere query around atkPoint. Each collider found is first
 * looked up as an interactable, which gets the blow through onAttacked, and failing that as a
 * family member, who plays the damage animation and has a prank reported at the collider's
 * position. Initialize must supply the collider registry before Attack is called.
 */
#include "game/household/naughty/player_attack_manager.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/household/family/ai_controller.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/naughty/naughty_system.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {
namespace {

// Size of the array that the query fills, and so the largest number of colliders one swipe can
// deal with.
constexpr int kMaxTargets = 10;
constexpr float kClawDamage = 10;

}  // namespace

CONTENT_TYPE(PlayerAttackManager);

void PlayerAttackManager::Describe(Schema<PlayerAttackManager>& schema) {
    schema.Required("atkPoint", &PlayerAttackManager::atkPoint);
    schema.Required("atkRange", &PlayerAttackManager::atkRange);
    schema.Required("atkForce", &PlayerAttackManager::atkForce);
    schema.Required("whatIsAttackable", &PlayerAttackManager::whatIsAttackable);
    schema.Field("OnAttack", &PlayerAttackManager::OnAttack);
    schema.Field("OnAttackHit", &PlayerAttackManager::OnAttackHit);
}

void PlayerAttackManager::Attack() {
    OnAttack.Raise();
    const Vec3 center = atkPoint->GetPosition();
    std::array<Ref<Collider>, kMaxTargets> targets;
    const int count = Physics::OverlapSphere(center, atkRange, targets, {whatIsAttackable});

    for (const Ref<Collider>& collider : std::span(targets).first(count)) {
        if (const auto object = collideHandler->TryGetObject(collider)) {
            // The active state is read just before each blow, so an object hidden by an earlier
            // blow of the same swipe is passed over. An inactive interactable still ends its turn
            // here and is not tried as a family member.
            if (object->Object().IsActive()) object->onAttacked.Raise({center, kClawDamage, atkForce});
            continue;
        }
        const Ref<AiController> member = NaughtySystem::FindMember(collider);
        if (!member || member->HasTag(BriselStringHelper::TAG_BABY)) continue;
        member->PlayAnimDamage();
        NaughtySystem::Instance->TriggerNaughty({collider->GetPosition()});
        OnAttackHit.Raise();
    }
}

}  // namespace fennick
