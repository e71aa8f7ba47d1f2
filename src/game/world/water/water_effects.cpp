/*
 * Reacts to solid bodies entering water with splashes, and places a water box according to the
 * player's role. WaterFX spawns a new object for each entry, while WaterBodyEffect takes its
 * splash from the particle pool and limits how often one appears. WaterCollider works apart from
 * them, moving its box when the level start event arrives.
 */
#include "game/world/water/water_effects.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/scene/time.h"
#include "game/data/roles/enum_uti.h"
#include "game/house/sound/sound_player.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/pools/particle_element.h"
#include "game/shell/pools/simple_particle_manager.h"

namespace fennick {
namespace {

/// The least time between two splashes of one water body.
constexpr float kSplashRestSeconds = 0.05f;
// Only the box's centre changes between the two cases, by 1.6 units along z; its size stays as set
// in content.
constexpr Vec3 kPropTeamCenter{0, 0, -1.9f};
constexpr Vec3 kSeekerCenter{0, 0, -3.5f};

}  // namespace

CONTENT_TYPE(WaterFX);
CONTENT_TYPE(WaterBodyEffect);
CONTENT_TYPE(WaterSplashEffect);
CONTENT_TYPE(WaterCollider);

void WaterFX::Describe(Schema<WaterFX>& schema) { schema.Required("FX", &WaterFX::FX); }

void WaterFX::OnTriggerBegin(Collider& other) {
    // A trigger does not fall in: it is a swimming fish, or some zone that overlaps the water.
    if (other.IsTrigger()) return;
    Spawn(FX, {.parent = &Object(), .position = other.GetPosition(), .rotation = kNoRotation});
}

void WaterBodyEffect::Describe(Schema<WaterBodyEffect>& schema) {
    schema.Required("hitParticle", &WaterBodyEffect::hitParticle);
    schema.Required("selfCollider", &WaterBodyEffect::selfCollider);
    schema.Field("referenceSize", &WaterBodyEffect::referenceSize);
}

void WaterBodyEffect::OnTriggerBegin(Collider& other) {
    // The rest is shared by everything that falls in: a second body arriving within 0.05 seconds
    // of a splash gets none.
    if (other.IsTrigger() || Time::GetGameTime() < canShowFxTime) return;
    canShowFxTime = Time::GetGameTime() + kSplashRestSeconds;

    const Ref<ParticleElement> splash = SimpleParticleManager::GetInstance()->Get(hitParticle);
    SceneObject& shown = splash->Object();
    // Without a parent the local scale is the scale in the world, so a parent left from an earlier
    // use cannot distort the splash.
    shown.SetParent(nullptr);
    const Vec3 size = other.GetBounds().GetSize();
    // A 2 x 2 x 2 body has a mean face of 4, which at a reference of 8 gives a scale of 0.5. The
    // measure is an area, so doubling every side makes the scale four times as large.
    const float meanFace = (size.x * size.y + size.x * size.z + size.y * size.z) / 3;
    shown.SetLocalScale(Vec3(meanFace / referenceSize));
    shown.SetPosition(selfCollider->GetBounds().ClosestPoint(other.GetPosition()));
    shown.SetParent(Object());
}

void WaterSplashEffect::Describe(Schema<WaterSplashEffect>& schema) {
    schema.Required("soundPlayer", &WaterSplashEffect::soundPlayer);
}

void WaterSplashEffect::OnEnable() { soundPlayer->PlaySound(); }

void WaterCollider::Describe(Schema<WaterCollider>& schema) {
    schema.Required("m_collider", &WaterCollider::m_collider);
    schema.Operation("SetWaterCollider", &WaterCollider::SetWaterCollider);
}

void WaterCollider::OnFirstFrame() {
    EventBroker::GetInstance()->OnLevelStart.Add(this, &WaterCollider::SetWaterCollider);
}

void WaterCollider::SetWaterCollider() {
    // Without a level manager there is no role to read, and the seekers' centre is used.
    const bool hides = LevelManager::Instance && EnumUti::IsPropTeam(LevelManager::Instance->playerRole);
    m_collider->SetCenter(hides ? kPropTeamCenter : kSeekerCenter);
}

}  // namespace fennick
