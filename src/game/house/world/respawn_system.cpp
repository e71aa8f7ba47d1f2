/*
 * Brings objects back a set time after their countdown starts. On its first frame the system
 * gathers them, lets each listen to its breakable and hands out the shared time; from then on it
 * ticks each one that still exists. A finished countdown raises the restoring events.
 */
#include "game/house/world/respawn_system.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "game/household/objects/breakable.h"

namespace fennick {

CONTENT_TYPE(RespawnableObject);
CONTENT_TYPE(RespawnSystem);

void RespawnableObject::Describe(Schema<RespawnableObject>& schema) {
    schema.Field("isCountdownRespawn", &RespawnableObject::isCountdownRespawn);
    schema.Field("isBreakable", &RespawnableObject::isBreakable);
    schema.Field("breakable", &RespawnableObject::breakable);
    schema.Field("OnRespawn", &RespawnableObject::OnRespawn);
    schema.Operation("StartCountdown", &RespawnableObject::StartCountdown);
    schema.AfterLoad([](const RespawnableObject& object) {
        if (object.isBreakable && !object.breakable) throw Error("isBreakable needs a breakable");
    });
}

void RespawnableObject::Initialize() {
    if (!isBreakable) return;
    // Respawn calls this again each time, so the listener is removed first; a break then starts
    // one countdown, not several.
    breakable->OnBreak.Remove(this, &RespawnableObject::StartCountdown);
    breakable->OnBreak.Add(this, &RespawnableObject::StartCountdown);
}

void RespawnableObject::StartCountdown() {
    // A second start while counting begins again: called 3 seconds into a wait of 5, it makes the
    // total 8.
    currentTimer = 0;
    isCountdownRespawn = true;
}

void RespawnableObject::Execute() {
    if (!isCountdownRespawn) return;
    currentTimer += Time::GetDelta();
    if (currentTimer < respawnTime) return;
    currentTimer = 0;
    Respawn();
}

void RespawnableObject::Respawn() {
    // Cleared before the events, so that a listener may start a new countdown without having it
    // cancelled here.
    isCountdownRespawn = false;
    if (isBreakable) breakable->OnRestore.Raise();
    OnRespawn.Raise();
    Initialize();
}

void RespawnSystem::Describe(Schema<RespawnSystem>& schema) {
    schema.Field("respawnTime", &RespawnSystem::respawnTime);
}

void RespawnSystem::OnFirstFrame() {
    arrRespawnables = Scenes::FindAll<RespawnableObject>(Search::IncludeHidden);
    for (const Ref<RespawnableObject>& respawnable : arrRespawnables) {
        respawnable->Initialize();
        respawnable->SetRespawnTime(respawnTime);
    }
}

void RespawnSystem::OnFrame() {
    for (const Ref<RespawnableObject>& respawnable : arrRespawnables) {
        if (respawnable) respawnable->Execute();
    }
}

}  // namespace fennick
