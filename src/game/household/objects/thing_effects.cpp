/*
 * Plays a sound when the thing knocks against something, louder for a faster hit, and adds an
 * effect for hard ones. Content can also call PlaySound, ShowEffect and Tumble. Both kinds of
 * sound go through Play, which respects the sound-effects setting, and effects come from the pool.
 */
#include "game/household/objects/thing_effects.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "game/house/sound/sound_controller.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {
namespace {

// Speeds of impact.
constexpr float kSilentSpeed = 2.5f;
constexpr float kHardSpeed = 11;

constexpr float kSoftestVolume = 0.25f;
constexpr float kSecondsBetweenKnocks = 0.12f;
/// In radians a second, for each unit a second of flight.
constexpr float kSpinPerSpeed = 0.4f;

}  // namespace

CONTENT_TYPE(ThingEffects);

void ThingEffects::Describe(Schema<ThingEffects>& schema) {
    schema.Field("knockSound", &ThingEffects::knockSound);
    schema.Field("knockEffect", &ThingEffects::knockEffect);
    schema.Operation("PlaySound", &ThingEffects::PlaySound);
    schema.Operation("ShowEffect", &ThingEffects::ShowEffect);
    schema.Operation("Tumble", &ThingEffects::Tumble);
}

void ThingEffects::PlaySound(const Ref<AudioClip>& clip) const { Play(clip, 1); }

void ThingEffects::Play(const Ref<AudioClip>& clip, float volume) const {
    const auto sounds = SoundController::Instance;
    // With no SoundController the sound still plays; only an existing one can mute it.
    if (!sounds || sounds->isSfxEnabled) Audio::PlayAt(clip, GetPosition(), volume);
}

void ThingEffects::ShowEffect(const Ref<SceneObject>& effect) const {
    const auto collider = Find<Collider>();
    SimplePool::Spawn(effect, collider ? collider->GetBounds().GetCenter() : GetPosition(), kNoRotation);
}

void ThingEffects::Tumble() const {
    const auto body = Find<RigidBody>();
    // The axis is level and at right angles to the flight: 10 units a second along the ground
    // gives 4 radians a second, and straight up or down gives no spin.
    body->SetAngularVelocity(cross(kUp, body->GetVelocity()) * kSpinPerSpeed);
}

void ThingEffects::OnCollisionBegin(const Collision& collision) {
    // Only the speed along the normal counts, so a thing sliding fast over a floor stays quiet.
    const float speed = std::abs(dot(collision.relativeVelocity, collision.normal));
    if (speed < kSilentSpeed || Time::GetGameTime() < quietUntil) return;
    quietUntil = Time::GetGameTime() + kSecondsBetweenKnocks;
    // A speed of 6.75 is halfway from 2.5 to 11, which gives a volume of 0.625.
    Play(knockSound, Lerp(kSoftestVolume, 1.f, InverseLerp(kSilentSpeed, kHardSpeed, speed)));
    if (knockEffect && speed >= kHardSpeed) SimplePool::Spawn(knockEffect, collision.point, kNoRotation);
}

}  // namespace fennick
