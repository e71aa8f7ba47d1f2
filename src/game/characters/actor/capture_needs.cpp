/*
 * Throws on character templates and role records that lack what a capture depends on.
 * CheckCaptureNeeds tests what holds for everyone, then what the template's role calls for: adults
 * must be able to attack and see, hiders must be able to be caught. CheckCaptureRecord does the
 * same for an adult's data. Every failure is an Error that names the missing part.
 */
#include "game/characters/actor/capture_needs.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/actor/skill_anim_trigger.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/enum_uti.h"
#include "game/weapons/models/weapon_user.h"

namespace fennick {
namespace {

/// The cone is a flat fan, so it must lie below the top of everyone who can be caught. Each side is held to this.
constexpr float kHighestCone = 0.8f;

// An empty controller stands for the animator's own, as the override is optional. Each call needs
// at least one state whose clip makes it, and the two may come from different states.
void CheckClipEvents(const Animator& animator, Ref<AnimatorController> controller, std::string_view perspective) {
    if (!controller) controller = animator.GetController();
    for (const std::string_view call : {"SkillAnimTrigger.OnAttackFrame", "SkillAnimTrigger.OnPutDown"}) {
        const auto makesCall = [call](const AnimatorState& state) {
            return std::ranges::count(state.events, call, &AnimatorState::ClipEvent::call) > 0;
        };
        if (!controller || std::ranges::none_of(controller->states, makesCall)) {
            throw Error("no {} clip of this adult calls {}", perspective, call);
        }
    }
    if (!animator.Object().FindInParents<SkillAnimTrigger>()) {
        throw Error("this adult's {} animator has no SkillAnimTrigger", perspective);
    }
}

// The parts read here without a test are Required in Character::Describe, so they must stay so.
void CheckCaptor(const Character& adult) {
    CheckClipEvents(*adult.firstPersonAnimator, adult.firstPersonAnimatorController, "first-person");
    CheckClipEvents(*adult.thirdPersonAnimator, adult.thirdPersonAnimatorController, "third-person");
    if (adult.skinChanger->roleWeaponParent.empty()) throw Error("an adult needs a roleWeaponParent");
    if (adult.attackSound.size() < 2) throw Error("an adult needs two attack sounds");
    // Measured from the character's own position, so a template placed at any height gives the
    // same answer.
    if (adult.fovMeshFilter->GetPosition().y - adult.GetPosition().y > kHighestCone) {
        throw Error("a cone more than {} above the floor passes over the smallest pet", kHighestCone);
    }
    if (!adult.fovBlockLayer.Contains(adult.selfCollider->Object().GetLayer())) {
        throw Error("fovBlockLayer leaves out the characters' layer");
    }
}

void CheckCaptive(const Character& hider) {
    if (!hider.ragdollController || !hider.ragdollController->head) throw Error("a hider needs a ragdoll with a head");
    // Equality is refused here but allowed for the cone, so a cone at exactly 0.8 still meets
    // every accepted body.
    if (hider.selfCollider->GetBounds().max.y - hider.GetPosition().y <= kHighestCone) {
        throw Error("a body no taller than {} passes under the adults' cones", kHighestCone);
    }
}

}  // namespace

void CheckCaptureNeeds(const Character& character) {
    if (!character.Find<Health>() || !character.Find<CharacterWeaponManager>()) {
        throw Error("a character needs a Health and a CharacterWeaponManager");
    }
    // A cone tells whom it has met by the root of the hierarchy.
    if (!character.HasTag("Player") || character.Object().GetParent()) {
        throw Error("a character must be a root with the tag Player");
    }
    // A role in neither group passes with the common checks alone.
    if (EnumUti::IsAdult(character.role)) CheckCaptor(character);
    if (EnumUti::IsPropTeam(character.role)) CheckCaptive(character);
}

void CheckCaptureRecord(Role role, const RoleData& record) {
    if (!EnumUti::IsAdult(role)) return;
    if (!dynamic_cast<const ConeFOVData*>(&record)) throw Error("the record of {} must be a ConeFOVData", role);
    const auto canBeHeld = [](const Ref<WeaponUser>& model) { return model && model->presetPositioner; };
    // The empty list needs its own test, because all_of is true of an empty range.
    if (record.weaponUsers.empty() || !std::ranges::all_of(record.weaponUsers, canBeHeld)) {
        throw Error("{} cannot attack without weapon models, each with a PresetPositioner", role);
    }
}

}  // namespace fennick
