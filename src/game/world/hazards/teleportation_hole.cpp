/*
 * Carries characters between two linked holes. The hole that a character enters only detects it;
 * the connected hole runs Teleport and Carry, and so is the exit recorded in the transit entry.
 * That entry lasts from Teleport to Arrive and keeps a character from being taken twice. Teleport
 * also holds the body still and begins a re-transform, and Arrive undoes both, whether the carry
 * finishes or the exit hole is destroyed.
 */
#include "game/world/hazards/teleportation_hole.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/character_animator_hashed_key.h"

namespace fennick {
namespace {

constexpr float kJumpPower = 5;
constexpr float kJumpSeconds = 0.5f;
/// How far below the mouth the fall ends.
constexpr float kDropDepth = 2.5f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kGrowSeconds = 0.5f;

void Trigger(Character& character, CharacterAction action) {
    // A character without an animator is still carried, just without the jump and land triggers.
    if (const Ref<Animator> animator = character.GetCharacterAnimator()) {
        animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(action));
    }
}

// Reading the full scale, shrinking and growing all go through here, so they act on the same
// object.
SceneObject& Body(Character& character) { return character.scaleObject ? *character.scaleObject : character.Object(); }

}  // namespace

CONTENT_TYPE(TeleportationHole);

void TeleportationHole::Describe(Schema<TeleportationHole>& schema) {
    schema.Field("connectedHole", &TeleportationHole::connectedHole);
    schema.Required("portalCollider", &TeleportationHole::portalCollider);
    schema.Required("holeCenter", &TeleportationHole::holeCenter);
    schema.Required("audioSource", &TeleportationHole::audioSource);
}

bool TeleportationHole::IsTeleporting(const Ref<Character>& character) {
    ForgetGone();
    return std::ranges::count(*TeleportingObjects, character, &Transit::character) > 0;
}

int TeleportationHole::CountTeleporting() {
    ForgetGone();
    return static_cast<int>(TeleportingObjects->size());
}

void TeleportationHole::ForgetGone() {
    std::erase_if(*TeleportingObjects, [](const Transit& transit) { return !transit.character; });
}

void TeleportationHole::OnCreate() {
    // A pair needs linking only once: the far end learns of this one.
    if (connectedHole && !connectedHole->connectedHole) connectedHole->connectedHole = this;
}

void TeleportationHole::OnFrame() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!connectedHole || !level || (GameManager::Instance && GameManager::Instance->IsLevelLoading)) return;
    const Bounds mouth = portalCollider->GetBounds();
    for (const Ref<Character>& character : level->characters) {
        if (character && character->isAlive && mouth.Contains(character->GetPosition())) {
            // Called on every frame that the character is in the mouth; Teleport ignores all but
            // the first while the transit lasts.
            connectedHole->Teleport(character, holeCenter->GetPosition());
        }
    }
}

void TeleportationHole::OnDestroy() {
    // A carry that this hole ran ends with it; its passengers must not stay in transit, or held still, for good.
    std::vector<Ref<Character>> stranded;
    std::erase_if(*TeleportingObjects, [&](const Transit& transit) {
        if (transit.exit != this) return false;
        // Collected first and released afterwards, because Arrive erases from this same list and
        // must not do so during the erase.
        stranded.push_back(transit.character);
        return true;
    });
    for (const Ref<Character>& character : stranded) {
        if (character) Arrive(*character);
    }
}

void TeleportationHole::Teleport(const Ref<Character>& teleporter, Vec3 teleportedFrom) {
    if (!teleporter || IsTeleporting(teleporter)) return;
    TeleportingObjects->push_back({teleporter, this});
    // On to the floor, should the way ahead of the far hole run into a wall or a desk.
    const Vec3 ahead = GetPosition() + teleporter->Object().GetForward() * kExitDistance;
    // If no navigable point lies within kExitDistance, the point straight ahead is used as it is.
    const Vec3 exitPoint = Navigation::FindNearestPoint(ahead, kExitDistance).value_or(ahead);
    teleporter->BeginReTransform();
    // A kinematic body is not moved by forces or gravity, which would otherwise fight the jump
    // tweens.
    teleporter->rBody->SetKinematic(true);
    Trigger(*teleporter, CharacterAction::Jump);
    Run(Carry(teleporter, teleportedFrom, exitPoint));
}

Sequence TeleportationHole::Carry(Ref<Character> teleporter, Vec3 teleportedFrom, Vec3 exitPoint) {
    const bool shrinks = !teleporter->IsPlayer();
    // Read before the shrink starts; after it, the scale would be 0 and the character could not
    // grow back.
    const Vec3 fullScale = Body(*teleporter).GetLocalScale();
    // The fall ends 2.5 below the centre of the entered hole. The shrink takes 0.4 of these 0.5
    // seconds, so it is over before the move.
    Tweens::Jump(teleporter->Object(), teleportedFrom - kUp * kDropDepth, kJumpPower, 1, kJumpSeconds);
    if (shrinks) Tweens::Scale(Body(*teleporter), 0, kShrinkSeconds).SetEase(Ease::InCubic);
    co_await Seconds(kJumpSeconds);

    SoundManager::GetInstance()->PlayFxSound(SoundManager::Other::TeleportIn, audioSource);
    // Takes x and z from this hole's centre but height from the exit point, so the jump out starts
    // level with its landing place.
    teleporter->SetPosition({holeCenter->GetPosition().x, exitPoint.y, holeCenter->GetPosition().z});
    SoundManager::GetInstance()->PlayFxSound(SoundManager::Other::TeleportOut, audioSource);
    Trigger(*teleporter, CharacterAction::Land);

    Tweens::Jump(teleporter->Object(), exitPoint, kJumpPower, 1, kJumpSeconds);
    if (shrinks) Tweens::Scale(Body(*teleporter), fullScale, kGrowSeconds).SetEase(Ease::OutCubic);
    // Waits for the longer of the two tweens: both last 0.5 seconds now, and for a player, who is
    // not scaled, only the jump counts.
    co_await Seconds(std::max(kJumpSeconds, shrinks ? kGrowSeconds : 0));
    Arrive(*teleporter);
}

void TeleportationHole::Arrive(Character& teleporter) {
    // From here IsTeleporting is false for this character, so a hole may take it again. When
    // OnDestroy calls, the entry is already gone and nothing is erased.
    std::erase_if(*TeleportingObjects, [&](const Transit& transit) { return transit.character == &teleporter; });
    teleporter.SetPosition(teleporter.GetPosition());
    teleporter.rBody->SetKinematic(false);
    teleporter.EndReTransform();
}

}  // namespace fennick
