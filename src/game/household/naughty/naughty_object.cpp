/*
 * Turns a collision with a grown-up into a hurt animation, a prank report, a head-hit check and a
 * visual effect. The first frame adds a NaughtyActivity to the same object and hooks it to
 * OnCollideWithHuman, so raising that event passes the object's position on to NaughtySystem,
 * which decides who gives chase.
 */
#include "game/household/naughty/naughty_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/sound/visual_effect_system.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human_tolerance.h"
#include "game/household/naughty/naughty_system.h"

namespace fennick {

CONTENT_TYPE(NaughtyObject);

void NaughtyObject::Describe(Schema<NaughtyObject>& schema) {
    schema.Field("OnCollideWithHuman", &NaughtyObject::OnCollideWithHuman);
    schema.Field("OnCollide", &NaughtyObject::OnCollide);
}

void NaughtyObject::OnFirstFrame() {
    // Without a NaughtySystem the event gets no listener here, so hits still hurt but send nobody
    // after the pet.
    if (!NaughtySystem::Instance) return;
    OnCollideWithHuman.Add(NaughtySystem::Instance->AddNaughtyActivity(Object()).Get(), &NaughtyActivity::Notify);
}

void NaughtyObject::OnCollisionBegin(const Collision& collision) {
    if (!IsEnabled() || collision.collider->HasTag(BriselStringHelper::TAG_PLAYER)) return;
    const SceneObject& other = collision.Object();
    Log::Info("{} hit something tagged '{}'", Object().name, other.tag);
    // The baby is turned away before the lookup, so touching it has no effect and is not logged as
    // an error.
    if (other.HasTag(BriselStringHelper::TAG_BABY)) return;

    const Ref<AiController> member = other.Find<AiController>();
    if (!member) {
        Log::Error("{} is not one of the family", other.name);
        return;
    }
    Log::Error("{} was hit by {}", other.name, Object().name);
    member->PlayAnimDamage();
    OnCollideWithHuman.Raise();
    if (member->humanTolerance) member->humanTolerance->CheckHitHead(collision.point);
    VisualEffectSystem::Instance->SpawnFxHit(member->hitFxPos->GetPosition());
    OnCollide.Raise();
}

}  // namespace fennick
