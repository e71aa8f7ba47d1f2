/*
 * Turns a projectile's contact, or a direct call to Explode, into a single blast. Explode gathers
 * the colliders within reach and sorts them by layer: props go to HandleBreakableObject and
 * characters to HandleCharacterObject, and then the projectile is destroyed. The emitter decides
 * who may be hurt and who is credited, so it has to be set before the blast, and without it no
 * character is harmed. The list of handled characters keeps a body with several colliders from
 * being hurt more than once.
 */
#include "game/weapons/projectiles/bullet_collision_handler.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/records/data_level.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"

namespace fennick {

CONTENT_TYPE(BulletCollisionHandler);

void BulletCollisionHandler::Describe(Schema<BulletCollisionHandler>& schema) {
    schema.Field("m_collider", &BulletCollisionHandler::m_collider);
    schema.Field("Damage", &BulletCollisionHandler::Damage);
    schema.Field("hitFX", &BulletCollisionHandler::hitFX);
}

void BulletCollisionHandler::OnTriggerBegin(Collider& other) {
    if (emitter && other.Object().GetRoot() == emitter) return;
    const LayerMask bursting = LayerMask::Of({"BreakableObject", "Default", "Player", "Wall"});
    if (!bursting.Contains(other.Object().GetLayer())) return;
    handledCharacters.clear();
    Explode();
}

void BulletCollisionHandler::Explode() {
    // Touching two things in one step, or touching one as the weapon's own call comes, is still one blast.
    if (std::exchange(hasExploded, true)) return;
    // The buffer limits a blast to eight colliders, not eight characters, so a body with several
    // of them takes up several places.
    std::array<Ref<Collider>, kMaxBlastResults> hitColliders;
    const int breakableLayer = Layers::Named("BreakableObject"), playerLayer = Layers::Named("Player");
    const int count = Physics::OverlapSphere(GetPosition(), kBlastRadius, hitColliders,
                                             {LayerMask::Of({"BreakableObject", "Player"})});
    for (int i = 0; i < count; ++i) {
        if (!hitColliders[i]) continue;
        const Ref<SceneObject> object = hitColliders[i]->Object();
        if (object->GetLayer() == breakableLayer) {
            HandleBreakableObject(object);
            if (hitFX) SimplePool::Spawn(hitFX, GetPosition(), kNoRotation);
        } else if (object->GetLayer() == playerLayer) {
            HandleCharacterObject(object);
        }
    }
    if (hitFX) SimplePool::Spawn(hitFX, GetPosition(), kNoRotation);
    Object().Destroy();
}

void BulletCollisionHandler::HandleBreakableObject(const Ref<SceneObject>& obj) {
    const Ref<Character> shooter = emitter ? emitter->Find<Character>() : nullptr;
    // Props with this tag break only for the player's own shots. When the shooter is gone they
    // stay whole, while props without the tag break for anyone.
    if (obj->HasTag("Breakable") && !(shooter && shooter->IsPlayer())) return;
    const Vec3 position = obj->GetPosition();
    obj->Destroy();
    SimplePool::Spawn(PrefabStorage::Instance->GetFXObjectBreak(), position, kNoRotation);
    SoundManager::GetInstance()->PlayObjectBrokenSound(position);
    Object().Destroy();
    EventBroker::GetInstance()->EmitDestroyBreakableEvent();
}

void BulletCollisionHandler::HandleCharacterObject(const Ref<SceneObject>& obj) {
    const Ref<Character> victim = obj->FindInParents<Character>();
    // A shooter that is gone leaves nobody to blame, and a collider that belongs to nobody has nobody to hurt.
    const Ref<Character> attacker = emitter ? emitter->Find<Character>() : nullptr;
    if (!victim || !attacker || Ref<SceneObject>(victim->Object()) == emitter) return;
    if (LevelManager::Instance->rulesController->IsAlly(victim, attacker)) return;
    if (std::ranges::find(handledCharacters, victim) != handledCharacters.end()) return;
    // Noted before the damage is worked out, so a victim that is let off below is not tried again
    // through another of its colliders.
    handledCharacters.push_back(victim);

    const Ref<Health> health = victim->GetHealth();
    // The player takes a share of the blast, which grows with the level. The blast itself keeps its strength for
    // whoever it reaches after the player.
    float damage = Damage;
    if (victim->IsPlayer()) {
        const auto level = static_cast<float>(GameManager::Instance->dataLevel->displayLevel - 1);
        // At display level 1 the share is 0.25 * 0.33, so a Damage of 100 becomes 8.25. The first
        // factor reaches its cap of 1 at display level 76, and from there on the player takes 33.
        damage *= std::min(0.25f + 0.01f * level, 1.0f) * 0.33f;
        // The strength follows the share of full health that is at stake: 8.25 out of 100 gives 50
        // + 5 = 55.
        VibrateIfAllowed(50 + static_cast<int>(70 * std::clamp(damage / health->maxHealth, 0.0f, 1.0f)));
        // A player hurt less than a second ago loses nothing and gets no blood, sound or combat
        // event. The vibration above has already been asked for by then.
        if (Time::GetGameTime() - health->takeDamageTime < 1) return;
    }
    // The lower bound keeps a negative Damage from being passed on as healing.
    health->TakeDamage(std::max(damage, 0.0f), emitter);
    if (victim->IsPlayer()) VibrateIfAllowed(80);
    EventBroker::GetInstance()->EmitCombatEvent(attacker, victim);
    const Vec3 forward = Object().GetForward();
    // Turned against the direction of flight, so the blood sprays back towards where the shot came
    // from.
    SimplePool::Spawn(PrefabStorage::Instance->bloodController, GetPosition(), LookRotation(-forward))->SplashBlood();
    SoundManager::GetInstance()->PlayWeaponSound(victim->role, true, victim->audioSource);
    const Ref<RigidBody> body = victim->ragdollController->ragdollRigidbodies.at(0);
    Object().SetParent(body->Object());
    if (health->currentHealth > 0) return;
    // Only a fatal hit gets this far. The ragdoll is switched on before the push, so that the body
    // is loose when the impulse arrives: three parts forward to one part up.
    victim->ragdollController->SetRagdollActive(true);
    body->AddForce(3.0f * forward + kUp, ForceMode::Impulse);
}

}  // namespace fennick
