/*
 * Brings the house up in a fixed order and moves it between intro, play and sleep. OnFirstFrame
 * initializes the systems, hides the controls, subscribes to their events and starts the intro
 * that suits the save. The end of that intro leads to OnStartGame, which starts the tasks, gives
 * the controls back and turns on the energy drain. From the first frame on, OnFrame also looks
 * after knocked-out family members and the break ads. Other systems reach the pet and the rooms
 * through `Instance`.
 */
#include "game/house/root/rudozo_vidur.h"

#include "engine/input/joystick.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/house/ads/break_ad_controller.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/intro/cutscene.h"
#include "game/house/intro/game_intro_ctrl.h"
#include "game/house/intro/game_start_timeline.h"
#include "game/house/keepsakes/keypad.h"
#include "game/house/machines/gclicker_controller.h"
#include "game/house/mode/ui_loading_with_anim.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/progress/d_level_system.h"
#include "game/house/progress/energy_system.h"
#include "game/house/progress/level_system.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/screens/popup_daily_free_hint.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_level_up.h"
#include "game/house/screens/ui_main_task.h"
#include "game/house/screens/ui_top_level.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/tasks/task_system.h"
#include "game/house/world/collectible_system.h"
#include "game/house/world/global_events.h"
#include "game/house/world/tabvale_cameraman.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/naughty/naughty_system.h"
#include "game/household/rooms/d_room.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room.h"
#include "game/household/rooms/room_manager.h"
#include "game/services/config/zephyl_remote_config.h"

namespace fennick {

CONTENT_TYPE(RudozoVidur);

void RudozoVidur::Describe(Schema<RudozoVidur>& schema) {
    // Last, so that the sound hub has read its switches before the music starts, and the screens have set themselves up
    // before they are hidden.
    constexpr int kAfterTheSystems = 100;
    schema.Order(kAfterTheSystems);
    schema.Field("isUnlockAllRoom", &RudozoVidur::isUnlockAllRoom);
    schema.Required("levelManager", &RudozoVidur::levelManager);
    schema.Required("cameraman", &RudozoVidur::cameraman);
    schema.Required("levelSystem", &RudozoVidur::levelSystem);
    schema.Required("taskSystem", &RudozoVidur::taskSystem);
    schema.Required("roomManager", &RudozoVidur::roomManager);
    schema.Required("naughtySystem", &RudozoVidur::naughtySystem);
    schema.Required("collectibleSystem", &RudozoVidur::collectibleSystem);
    schema.Required("uiBrain", &RudozoVidur::uiBrain);
    schema.Required("soundController", &RudozoVidur::soundController);
    schema.Required("cutsceneManager", &RudozoVidur::cutsceneManager);
    schema.Required("breakAdController", &RudozoVidur::breakAdController);
    schema.Required("globalEvents", &RudozoVidur::globalEvents);
    schema.Required("energySystem", &RudozoVidur::energySystem);
    schema.Required("interactManager", &RudozoVidur::interactManager);
    schema.Required("uiLevelUp", &RudozoVidur::uiLevelUp);
    schema.Required("canvasControls", &RudozoVidur::canvasControls);
    schema.Required("dataLivingRoom", &RudozoVidur::dataLivingRoom);
    schema.Required("player", &RudozoVidur::player);
    schema.Field("clickerController", &RudozoVidur::clickerController);
    schema.Required("keypad", &RudozoVidur::keypad);
}

void RudozoVidur::OnCreate() { Instance = this; }

void RudozoVidur::OnFirstFrame() {
    // The scene's own flag goes in as the second argument, and the one result then picks both the
    // level table and the room setup.
    const bool unlockAll =
        ZephylRemoteConfig::GetBoolConfig(BriselStringHelper::REMOTE_CONFIG_UNLOCK_ALL_ROOM, isUnlockAllRoom);
    uiBrain->Initialize();
    // Must come before the rooms, which are given the level that this call loads from the save.
    levelSystem->Initialize(unlockAll);
    roomManager->Initialize(levelSystem->currentLevel, unlockAll);
    // Receives the room manager, so it follows that manager's own setup.
    naughtySystem->Initialize(roomManager, player->Object());
    collectibleSystem->Initiliaze();
    levelManager->gameIntroCtrl->Initialize();
    // The drain is on by default, so it is held off here until OnStartGame; otherwise the pet
    // would tire during the menu and the intro.
    energySystem->isDeaccelerate = false;
    // Needs the rooms in place, because each room in `arrRooms` is subscribed. It also comes after
    // the level system has added its own saving listener.
    ListenToLevelUps();
    ToggleCanvasControl(false);
    ToggleInfoUi(false);
    ListenToBeds();
    levelManager->Initialize();
    interactManager->Initialize();
    taskSystem->isActive = true;
    // Subscribed before the intro starts, so that its end cannot be missed.
    ListenToIntros();
    StartIntro();
}

void RudozoVidur::ListenToLevelUps() {
    // The level arrives counted from 0 and is looked up as it is, so the first level-up, from 0 to
    // 1, shows the entry with key 1. The popup itself turns 1 into whatever it displays.
    levelSystem->OnLevelUp.Add(
        this, [this](int level) { uiLevelUp->Display(level, levelSystem->currentLevelData->GetReward(level)); });
    for (const Ref<Room>& room : roomManager->arrRooms) levelSystem->OnLevelUp.Add(room.Get(), &Room::UnlockOnLevelUp);
}

void RudozoVidur::ListenToBeds() {
    const auto sleep = [this] {
        ToggleCanvasControl(false);
        ToggleInfoUi(false);
    };
    // Undoes what `sleep` hid, and offers the prank booster on each waking.
    const auto wake = [this] {
        ToggleCanvasControl(true);
        ToggleInfoUi(true);
        uiBrain->ShowPrankBooster();
    };
    levelManager->InitilizeBedActions({this, sleep}, {this, wake});
}

void RudozoVidur::ListenToIntros() {
    const GameIntroCtrl& intros = *levelManager->gameIntroCtrl;
    // The first intro ends in its own handler, which wraps OnStartGame with the steps of a first
    // run; the other two go straight to it.
    intros.introStartTimeline->OnFinishCutscene.Add(this, &RudozoVidur::FinishFirstIntro);
    intros.startTimelineKidRoom->OnFinishCutscene.Add(this, &RudozoVidur::OnStartGame);
    intros.startTimelineLivingRoom->OnFinishCutscene.Add(this, &RudozoVidur::OnStartGame);
}

void RudozoVidur::StartIntro() {
    // The kid room is the fallback: a first play takes the first-run intro, and otherwise an
    // unlocked living room takes its own. A living room that is not found or still locked leaves
    // the index as it is here.
    int index = GameIntroCtrl::kKidRoomIntro;
    if (BriselDataManager::IsFirstTimePlay()) {
        // The first intro has actors of its own.
        roomManager->familyController->ToggleMembers(false);
        index = GameIntroCtrl::kFirstRunIntro;
    } else if (const Ref<Room> room = roomManager->TryGetRoom(dataLivingRoom); room && room->isUnlocked) {
        index = GameIntroCtrl::kLivingRoomIntro;
    }
    soundController->PlayBGM();
    levelManager->StartBed(index);
    UiLoadingWithAnim::Instance->Disappear();
    Log::Error("INTRO INDEX {}", index);
}

void RudozoVidur::FinishFirstIntro() {
    // Runs while the save still says first play, which OfferDailyHint depends on. Marking the
    // first play as done before this call would let the hint popup open on top of the tutorial.
    OnStartGame();
    // Brings the family in for play, after StartIntro hid its members to make way for the intro's
    // actors.
    roomManager->ToggleHumanNpc(true);
    if (BriselDataManager::IsFirstTimePlay()) {
        BriselDataManager::SetFirstTimePlay();
        uiBrain->uiTUt->SetActive(true);
    }
    BriselDataManager::SetFirstTime(BriselStringHelper::FIRST_TIME_ROOM_INITIALIZE);
}

void RudozoVidur::OnStartGame() {
    taskSystem->Initialize();
    ToggleCanvasControl(true);
    ToggleInfoUi(true);
    // Set after the intro, so the pet begins play with the full energy it was given.
    energySystem->isDeaccelerate = true;
    OfferDailyHint();
}

void RudozoVidur::OfferDailyHint() {
    const bool firstPlay = BriselDataManager::IsFirstTimePlay();
    // A first play passes whatever time is stored. Later plays go on only when the stored day is
    // over: a stamp from yesterday passes, one from this morning returns.
    if (!firstPlay && !BriselHelper::CheckNewDay(BriselDataManager::GetTimeDailyFreeHint())) return;
    // Stamped before the first-play return, so a new player's first offer waits for a later day
    // instead of coming at the next start.
    BriselDataManager::SetTimeDailyFreeHint(Time::GetNow().ToString());
    if (firstPlay) return;
    // Clears the granted mark before the popup opens, so that the new day's hint can be claimed.
    BriselDataManager::SetFreeHintGranted(false);
    uiBrain->popupDailyFreeHint->Toggle(true);
}

void RudozoVidur::OnFrame() {
    // Seconds between two checks of the knocked-out.
    constexpr float testInputTimer = 2;
    FamilyController& family = *roomManager->familyController;
    currentTimer += Time::GetDelta();
    if (currentTimer >= testInputTimer) {
        // Starts again from zero and drops the overshoot, so checks are at least 2 seconds apart:
        // a total of 2.01 does not carry 0.01 over.
        currentTimer = 0;
        family.CheckRecoverRagdolls(cameraman->camBrain, testInputTimer);
    }
    // Break ads make no progress while the pet is being chased, so one does not interrupt a chase
    // from here.
    if (!family.IsChasingPlayer()) breakAdController->UpdateShowInter();
}

void RudozoVidur::ToggleCanvasControl(bool isToggle) {
    for (const Ref<SceneObject>& control : canvasControls) control->SetActive(isToggle);
    // Hiding the controls also holds the pet still, so callers need no separate call for that.
    player->targetPlayer->SetCanMove(isToggle);
    // Reset in both directions, so a stick held during the switch does not keep its old input. A
    // scene without a joystick skips this.
    if (const Ref<Joystick> joystick = Joystick::GetInstance()) joystick->Reset();
}

void RudozoVidur::ToggleInfoUi(bool isOn) {
    levelSystem->uiTopLevel->SetActive(isOn);
    taskSystem->uiMainTask->SetActive(isOn);
    uiBrain->uiCurrency->SetActive(isOn);
}

}  // namespace fennick
