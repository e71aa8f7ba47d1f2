/*
 * Spins a wheel of seven figures to a role that the caller has already picked, and then announces
 * it. Enabling the component gives the wheel a random starting turn, schedules the title and swaps
 * one or two figures for their substitutes. SelectRole then starts the spin, and the end of its
 * tween leads to OnStopped, which plays the figure's animation and hides the title a moment later.
 */
#include "game/screens/lobby/role_selection_scene.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {
namespace {

// Whole-number division: 360 / 7 gives 51.
constexpr int kSliceDegrees = 360 / RoleSelectionScene::NUMBER_PIECE_OF_WHEEL;
constexpr float kSpinSeconds = 3;
constexpr float kTitleShowsAfterSeconds = 0.8f;
constexpr float kTitleHidesAfterSeconds = 0.25f;

}  // namespace

CONTENT_TYPE(RoleSelectionScene);

void RoleSelectionScene::Describe(Schema<RoleSelectionScene>& schema) {
    schema.Required("CharacterRole", &RoleSelectionScene::CharacterRole);
    schema.Required("CharacterBabySubstitutions", &RoleSelectionScene::CharacterBabySubstitutions);
    schema.Required("randomRotation", &RoleSelectionScene::randomRotation);
    schema.Required("rotor", &RoleSelectionScene::rotor);
    schema.Required("textTitle", &RoleSelectionScene::textTitle);
    schema.Required("Vcam", &RoleSelectionScene::Vcam);
    schema.Operation("SelectRole", &RoleSelectionScene::SelectRole);
    // OnEnable indexes both lists up to the wheel's size without a check of its own, so a wrong
    // count is refused at load.
    schema.AfterLoad([](const RoleSelectionScene& wheel) {
        if (wheel.CharacterRole.size() != NUMBER_PIECE_OF_WHEEL ||
            wheel.CharacterBabySubstitutions.size() != NUMBER_PIECE_OF_WHEEL) {
            throw Error("the wheel needs {} figures, and a substitute for each", NUMBER_PIECE_OF_WHEEL);
        }
    });
}

void RoleSelectionScene::OnEnable() {
    textTitle->SetActive(false);
    randomRotation->SetLocalEuler({0, -kSliceDegrees * Random::Range(0, NUMBER_PIECE_OF_WHEEL), 0});
    Tweens::DelayedCall(this, kTitleShowsAfterSeconds, [this] { textTitle->SetActive(true); });

    const std::vector<Role> crossedOut = GetCrossout();
    for (int i = 0; i < NUMBER_PIECE_OF_WHEEL; ++i) {
        const bool isCrossedOut = std::ranges::count(crossedOut, static_cast<Role>(i)) > 0;
        CharacterRole[i]->SetActive(!isCrossedOut);
        // The baby's slot is left alone, since GetCrossout never names the baby.
        if (i != 0) CharacterBabySubstitutions[i]->SetActive(isCrossedOut);
    }
}

std::vector<Role> RoleSelectionScene::GetCrossout() const {
    std::vector roles{Role::Daddy, Role::Mommy, Role::Grandpa, Role::Grandma, Role::Police, Role::Sister};
    // Keeps the player's own figure on the wheel. A role that is not in the list removes nothing.
    std::erase(roles, LevelManager::Instance->playerRole);
    // The upper bound is excluded, so this asks for one or two roles.
    return ListUlti::GetRandom(roles, Random::Range(1, 3));
}

Vec3 RoleSelectionScene::CalculateAngle(int indexPrize) {
    // Index 2 gives -51 * 2 - 360 * 9 = -3342 degrees. The full turns only lengthen the spin and
    // do not change where it rests.
    return {0, -kSliceDegrees * indexPrize - 360 * NUMBER_ROTATE_AROUND, 0};
}

void RoleSelectionScene::Rotate(Role role) {
    // Kept in a field because OnStopped needs it when the tween completes, long after this call
    // has returned.
    selectedRole = role;
    SoundManager::GetInstance()->PlayRoleSpinSound();
    Tweens::Rotate(rotor, CalculateAngle(static_cast<int>(role)), kSpinSeconds, Space::Local)
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [this] { OnStopped(); });
}

void RoleSelectionScene::OnStopped() {
    // The role must be one of the wheel's seven; at() throws for a higher number.
    CharacterRole.at(static_cast<int>(selectedRole))->SetTrigger("Select");
    SoundManager::GetInstance()->PlayRoleSpinStopSound();
    Tweens::DelayedCall(this, kTitleHidesAfterSeconds, [this] {
        textTitle->SetActive(false);
        SoundManager::GetInstance()->PlayAlertAdlibSound(static_cast<int>(selectedRole));
    });
}

}  // namespace fennick
