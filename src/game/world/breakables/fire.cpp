/*
 * Lets a fire flare up at random, burn until enough time has been spent putting it out, and then
 * drop gold. OnFrame drives it: an unlit fire rolls at intervals, and a burning one counts
 * timeToExtinguish down while the extinguishing flag is set. The triggers here and FireDetector
 * share that one flag, so the latest call wins.
 */
#include "game/world/breakables/fire.h"

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/world/breakables/ring_drop.h"
#include "game/world/collectibles/collectible_parameter.h"

namespace fennick {

CONTENT_TYPE(Fire);

void Fire::Describe(Schema<Fire>& schema) {
    schema.Field("chanceToBurstIntoFlames", &Fire::chanceToBurstIntoFlames);
    schema.Field("timeBetweenCheck", &Fire::timeBetweenCheck);
    schema.Field("timeToExtinguish", &Fire::timeToExtinguish);
    schema.Required("goldParameter", &Fire::goldParameter);
    schema.Field("goldAmount", &Fire::goldAmount);
    schema.Required("particleSystem", &Fire::particleSystem);
    schema.Field("audioSource", &Fire::audioSource);
    schema.Operation("ExtinguishFire", &Fire::ExtinguishFire);
    schema.Operation("StopFire", &Fire::StopFire);
}

// The first check comes a while after the fire appears, so that it flares up by itself from then on.
void Fire::OnCreate() { lastCheckTime = Time::GetGameTime(); }

void Fire::OnFirstFrame() { StopFire(); }

// The flames' own sound, if they have one, crackles only while they burn.
Ref<AudioSource> Fire::GetCrackle() const { return particleSystem->Object().Find<AudioSource>(); }

void Fire::SetBeingExtinguished(bool on) {
    // Clearing the flag is always allowed, but it cannot be set once no time is left.
    if (on && timeToExtinguish <= 0) return;
    isBeingExtinguished = on;
}

bool Fire::CanBurstIntoFlames() const {
    return !IsBurning() && !isExtinguished && Time::GetGameTime() - lastCheckTime >= timeBetweenCheck;
}

bool Fire::IsBurning() const {
    constexpr float kTolerance = 1e-4f;
    // A start time still at kNever means that the fire has not been lit.
    return std::abs(startTime - kNever) > kTolerance && !isExtinguished;
}

void Fire::OnFrame() {
    if (CanBurstIntoFlames()) {
        // Reset whether or not the roll succeeds, so a failed roll waits a full interval. With a
        // chance of 0.25 and 4 seconds between checks, a fire takes about 16 seconds on average to
        // catch.
        lastCheckTime = Time::GetGameTime();
        if (Random::Value() <= chanceToBurstIntoFlames) {
            startTime = Time::GetGameTime();
            particleSystem->Play();
            if (const Ref<AudioSource> crackle = GetCrackle()) crackle->Play();
        }
    } else if (IsBeingExtinguished() && IsBurning()) {
        // The remainder is kept when the flag is cleared: after 3 of 5 seconds, 2 are left for the
        // next visit.
        timeToExtinguish -= Time::GetDelta();
        if (timeToExtinguish <= 0) ExtinguishFire();
    }
}

void Fire::ExtinguishFire() {
    if (isExtinguished) return;
    StopFire();
    isExtinguished = true;
    if (audioSource) audioSource->Play();
    // Drops goldAmount entries of the same parameter. A negative amount is raised to 0 first, as
    // the cast would turn it into a huge size.
    RingDrop::Drop(Object(), std::vector(static_cast<size_t>(std::max(goldAmount, 0)), goldParameter), true);
}

// Silences the effects only. The start time stays, so a lit fire still counts as burning
// afterwards.
void Fire::StopFire() {
    particleSystem->Stop();
    if (const Ref<AudioSource> crackle = GetCrackle()) crackle->Stop();
}

// Standing in the flames is what puts them out; stepping away leaves the rest of the work for later.
bool Fire::IsPlayer(Collider& other) {
    // The search goes up through the parents, so a collider on a part of the player's body counts
    // too.
    const Ref<Character> character = other.Object().FindInParents<Character>();
    return character && character->IsPlayer();
}

void Fire::OnTriggerBegin(Collider& other) {
    if (IsPlayer(other)) SetBeingExtinguished(true);
}

void Fire::OnTriggerEnd(Collider& other) {
    if (IsPlayer(other)) SetBeingExtinguished(false);
}

}  // namespace fennick
