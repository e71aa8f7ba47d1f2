/*
 * Decides which action buttons and hints the player sees. OnEnable sets the panel up afresh from
 * the level number and the player's role each time it is switched on, and events then adjust
 * single parts: a role change the gunner's buttons, a closet the prop button. Optional parts go
 * through Show, which passes over an empty reference. The crosshair is handled apart, by a recoil
 * tween and a delayed show that run over several frames.
 */
#include "game/screens/controls/player_controller.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"
#include "game/screens/base/touch_button.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"

namespace fennick {
namespace {

/// A part that this scene's panel lacks is skipped.
template <class Part>
void Show(const Ref<Part>& part, bool shown) {
    if (part) part->SetActive(shown);
}

/// A recoil that is cut short must not leave the crosshair small.
Sequence RestoreScaleAtRest(Ref<SceneObject> object) {
    while (Tweens::IsTweening(object)) co_await NextFrame();
    // Reached only once no tween holds the object, so the scale written here is not overwritten by
    // one that is still running.
    object->SetLocalScale(kOne);
}

}  // namespace

CONTENT_TYPE(PlayerController);

void PlayerController::Describe(Schema<PlayerController>& schema) {
    schema.Required("JumpButton", &PlayerController::JumpButton);
    schema.Required("CloseButton", &PlayerController::CloseButton);
    schema.Required("OpenButton", &PlayerController::OpenButton);
    schema.Required("CloseBtnImage", &PlayerController::CloseBtnImage);
    schema.Required("CloseBtnSprite", &PlayerController::CloseBtnSprite);
    schema.Field("FireButton", &PlayerController::FireButton);
    schema.Field("ScopeButton", &PlayerController::ScopeButton);
    schema.Field("SwitchWeaponButton", &PlayerController::SwitchWeaponButton);
    schema.Field("ReloadButton", &PlayerController::ReloadButton);
    schema.Field("BuffMagazineButton", &PlayerController::BuffMagazineButton);
    schema.Field("PropButton", &PlayerController::PropButton);
    schema.Field("InvisibleButton", &PlayerController::InvisibleButton);
    schema.Field("VisionButton", &PlayerController::VisionButton);
    schema.Field("SpeedButton", &PlayerController::SpeedButton);
    schema.Field("FreezeButton", &PlayerController::FreezeButton);
    schema.Field("crosshair", &PlayerController::crosshair);
    schema.Field("Radar", &PlayerController::Radar);
    schema.Field("JumpTuts", &PlayerController::JumpTuts);
    schema.Field("PropTuts", &PlayerController::PropTuts);
    schema.Operation("HideJumpTuts", &PlayerController::HideJumpTuts);
    schema.Operation("HidePropTuts", &PlayerController::HidePropTuts);
    // OnEnable picks picture 0 or 1 without a test of its own, so a list of any other length is
    // refused at load.
    schema.AfterLoad([](const PlayerController& panel) {
        if (panel.CloseBtnSprite.size() != 2) throw Error("CloseBtnSprite needs two pictures: a hider's, a seeker's");
    });
}

void PlayerController::OnCreate() {
    // The first panel made keeps Instance; a later one destroys itself and leaves Instance as it
    // was.
    if (Instance) return Object().Destroy();
    Instance = this;
}

void PlayerController::OnFirstFrame() {
    const Ref<EventBroker> broker = EventBroker::GetInstance();
    Character::OnRoleChanged.Add(this, &PlayerController::OnRoleChanged);
    broker->OnShowTutJump.Add(this, &PlayerController::ShowJumpTuts);
    // The event comes for other characters too, so the handler must ask whether it is the player
    // who went in.
    broker->OnCharacterInCloset.Add(this, [this](const Ref<Character>& character) {
        if (character->IsPlayer()) Show(PropButton, false);
    });
    broker->OnCharacterOutCloset.Add(this, [this](const Ref<Character>& character) {
        if (character->IsPlayer()) Show(PropButton, true);
    });
    // The panel starts hidden. This comes after the subscriptions, so they are in place by the
    // time something switches it on.
    SetActive(false);
}

void PlayerController::OnEnable() {
    constexpr int kDisguiseHintLevel = 2;
    constexpr int kLastLevelWithoutRadar = 3;
    // Without a level and both managers there is nothing to decide by, and the parts stay as they
    // were.
    if (!GameManager::Instance || !GameManager::Instance->dataLevel || !LevelManager::Instance) return;
    const int displayLevel = GameManager::Instance->dataLevel->displayLevel;
    const bool hides = EnumUti::IsPropTeam(LevelManager::Instance->playerRole);

    for (const Ref<TouchButton>& skill : {InvisibleButton, VisionButton, SpeedButton, FreezeButton}) Show(skill, true);
    // Level 3 is the last without a radar: 3 > 3 is false, 4 > 3 is true. The disguise hint
    // belongs to level 2 alone.
    Show(Radar, displayLevel > kLastLevelWithoutRadar);
    Show(PropTuts, displayLevel == kDisguiseHintLevel);
    Show(PropButton, hides);
    // Both closet buttons start hidden, whatever state they were left in when the panel was last
    // on.
    Show(OpenButton, false);
    Show(CloseButton, false);
    CloseBtnImage->texture = CloseBtnSprite[hides ? 0 : 1];
}

void PlayerController::OnRoleChanged(const Ref<Character>& character, Role role) {
    if (!character->IsPlayer()) return;
    // Reloading and the magazine buff go with the gun, so both follow the new role and vanish when
    // the player stops being a gunner.
    Show(ReloadButton, EnumUti::IsGunner(role));
    Show(BuffMagazineButton, EnumUti::IsGunner(role));
}

void PlayerController::RecoilCrosshair(float magnitude) {
    constexpr float kShrinkPerMagnitude = 0.15f;
    constexpr float kSecondsEachWay = 0.1f;
    // A magnitude of 1 shrinks the crosshair to 1 - 0.15 * 1 = 0.85, and 2 to 0.7. It takes 0.1
    // seconds to get there and as long to come back.
    Tweens::Scale(crosshair, 1 - kShrinkPerMagnitude * magnitude, kSecondsEachWay).OnComplete(this, [this] {
        Tweens::Scale(crosshair, 1, kSecondsEachWay);
    });
    // Must follow the start of the tween: a watcher that found the crosshair at rest would reset
    // the scale and end at once.
    Run(RestoreScaleAtRest(crosshair));
}

// The wait is part of the returned sequence, so the crosshair appears only if the caller runs it
// to its end.
Sequence PlayerController::DelayEnableCrosshair() {
    constexpr float kDelaySeconds = 0.75f;
    co_await Seconds(kDelaySeconds);
    Show(crosshair, true);
}

void PlayerController::ShowJumpTuts() { Show(JumpTuts, true); }
void PlayerController::HideJumpTuts() { Show(JumpTuts, false); }
void PlayerController::ShowPropTuts() { Show(PropTuts, true); }
void PlayerController::HidePropTuts() { Show(PropTuts, false); }

}  // namespace fennick
