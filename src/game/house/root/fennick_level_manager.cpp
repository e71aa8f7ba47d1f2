/*
 * Sets the pet up as the player's character, points the camera at it, and prepares the timelines
 * of the beds and intros. Initialize comes first, because it creates the state machine that
 * turning the pet's view relies on. Later, SetTimelineState switches the pet and camera between
 * the player's control and a timeline's, while the bed events tell the house when sleep starts and
 * ends.
 */
#include "game/house/root/fennick_level_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/signal_receiver.h"
#include "engine/camera/camera_brain.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/camera/camera_config.h"
#include "game/characters/camera/camera_controller.h"
#include "game/house/hints/hint_provider.h"
#include "game/house/intro/game_intro_ctrl.h"
#include "game/house/intro/game_start_timeline.h"
#include "game/house/intro/timeline_controller.h"
#include "game/house/minigames/pet_minigame_ui.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/world/timeline_interactable.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {

CONTENT_TYPE(FennickLevelManager);

void FennickLevelManager::Describe(Schema<FennickLevelManager>& schema) {
    schema.Required("petCtrl", &FennickLevelManager::petCtrl);
    schema.Required("cameraCtrl", &FennickLevelManager::cameraCtrl);
    schema.Required("CameraConfig", &FennickLevelManager::CameraConfig);
    schema.Required("hintProvider", &FennickLevelManager::hintProvider);
    schema.Field("arrBeds", &FennickLevelManager::arrBeds);
    schema.Field("startingBed", &FennickLevelManager::startingBed);
    schema.Required("gameIntroCtrl", &FennickLevelManager::gameIntroCtrl);
    schema.Field("petMinigameUI", &FennickLevelManager::petMinigameUI);
    schema.Required("cameraBrain", &FennickLevelManager::cameraBrain);
    schema.Required("petBodyAnimator", &FennickLevelManager::petBodyAnimator);
    schema.Required("petAnimAnimator", &FennickLevelManager::petAnimAnimator);
    schema.Required("camBodyAnimator", &FennickLevelManager::camBodyAnimator);
    schema.Required("signalReceiver", &FennickLevelManager::signalReceiver);
}

Ref<Character> FennickLevelManager::GetPlayer() const { return petCtrl->targetPlayer; }

void FennickLevelManager::Initialize() {
    const Ref<Character> pet = GetPlayer();
    pet->SetIsPlayer(true);
    // PetExtraControl::ApplyRotation reaches the mover through this state machine, so it cannot be
    // called before this line has run.
    pet->characterFSM = std::make_shared<CharacterFSM>(pet);
    pet->isAlive = true;
    pet->SetCanMove(true);
    pet->CalculateRoleSpeed();

    // The game manager may be absent, and then there is no main camera to switch off in favour of
    // the house's own.
    if (GameManager::Instance) GameManager::Instance->mainCamera->SetActive(false);
    cameraCtrl->SetTargetFollow(pet);
    cameraCtrl->SetFollow(true);

    for (const Ref<TimelineInteractable>& bed : arrBeds) bed->timelineCtrl->Initialize();
    // All three intros are prepared, with both the entering and the menu idle timeline of each,
    // although StartBed is given the index of just one.
    for (const Ref<GameStartTimeline>& intro : {gameIntroCtrl->introStartTimeline, gameIntroCtrl->startTimelineKidRoom,
                                                gameIntroCtrl->startTimelineLivingRoom}) {
        intro->enterGameTimeline->Initialize();
        intro->menuIdleTimeline->Initialize();
    }
}

// The index is one of the intro constants of GameIntroCtrl, as chosen by RudozoVidur::StartIntro.
void FennickLevelManager::StartBed(int index) { gameIntroCtrl->StartNormalIntro(index); }

void FennickLevelManager::InitilizeBedActions(const Callback& OnSleep, const Callback& OnWakeUp) {
    // Every bed gets the same pair of callbacks, so sleeping acts alike wherever it happens. A
    // second call would add them again.
    for (const Ref<TimelineInteractable>& bed : arrBeds) {
        bed->onInteract.Add(this, OnSleep);
        bed->OnTimelineEnd.Add(this, OnWakeUp);
    }
}

void FennickLevelManager::SetTimelineState(bool state, bool keepRotation) {
    const Ref<Character> pet = GetPlayer();
    cameraCtrl->SetFollow(!state);
    pet->SetCanMove(!state);
    // A kinematic body is not pushed by forces or gravity, so physics does not pull the pet away
    // from where a timeline puts it. Passing false gives it back to the simulation.
    pet->rBody->SetKinematic(state);
    pet->SetPerspective(state ? Perspective::ThirdPerson : Perspective::FirstPerson);
    // Takes up the look from where the camera now points. It does not depend on `state`, so a
    // caller can ask for it on entering as well as on leaving.
    if (keepRotation) petCtrl->ApplyRotation();
}

}  // namespace fennick
