/*
 * Runs a quest to break a computer, against a bomb timer once the player has won before. Init
 * reads the stored wins and sets the bomb's length; OnFrame counts down and, when time runs out,
 * loses the level and blows up its characters. Destroying a breakable stops the timer and either
 * completes the quest or asks for the map to be cleared. IsCountDown switches the timer as a
 * whole, while hasExploded holds it until a revive.
 */
#include "game/world/quests/destroy_pc_quest.h"

#include "engine/audio/audio_source.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/records/data_level.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"
#include "game/world/quests/timed_quest.h"
#include "game/world/world_api.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr char kWinsKey[] = "DestroyPC";
constexpr int kVibrationMilliseconds = 125;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

CONTENT_TYPE(DestroyPCQuest);

void DestroyPCQuest::Describe(Schema<DestroyPCQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionCharacter", &DestroyPCQuest::missionCharacter);
    schema.Required("countdownTxt", &DestroyPCQuest::countdownTxt);
    schema.Required("countdownImage", &DestroyPCQuest::countdownImage);
    schema.Field("PC", &DestroyPCQuest::PC);
}

// Takes 30 seconds off per win, down to a floor of 60: one win gives 180, four give 90, and five
// or more give 60. With no wins the result is 0, and Init then leaves the countdown off.
float DestroyPCQuest::GetBombSeconds(int wins) {
    constexpr float kLongest = 210, kShortest = 60, kCutPerWin = 30;
    if (wins <= 0) return 0;
    return std::max(kLongest - kCutPerWin * static_cast<float>(wins), kShortest);
}

void DestroyPCQuest::OnFirstFrame() {
    EventBroker::GetInstance()->OnDestroyBreakable.Add(this, &DestroyPCQuest::OnDestroyBreakable);
    EventBroker::GetInstance()->OnExtendQuestTime.Add(this, &DestroyPCQuest::ExtendTimeLeft);
}

void DestroyPCQuest::Init() {
    constexpr int kExtraComputerFromLevel = 7;
    SideQuest::Init();
    const Ref<LevelManager> level = LevelManager::Instance;
    if (PC && GameManager::Instance->dataLevel->displayLevel >= kExtraComputerFromLevel) {
        Spawn(PC, {.parent = level->Object(), .position = level->worldAPI->GetRandomObjectSpawnPoint()});
    }
    const int wins = Preferences::GetInt(kWinsKey);
    maxTime = timeLeft = GetBombSeconds(wins);
    missionCharacter->text = "DESTROY COMPUTER BEFORE THE BOMB EXPLODE";
    IsCountDown = wins > 0;
    countdownTxt->SetActive(IsCountDown);
    countdownImage->SetActive(IsCountDown);
    if (IsCountDown) {
        countdownTxt->text = TimedQuest::FormatCountdown(timeLeft);
        countdownImage->fillAmount = 0;
    }
    StartClock();
    EventBroker::GetInstance()->OnReviveLevel.Add(this, &DestroyPCQuest::Instance_OnRevive);
}

void DestroyPCQuest::OnFrame() {
    constexpr float kFailSoundDelaySeconds = 0.5f;
    if (!IsCountDown || hasExploded) return;
    timeLeft -= Time::GetDelta();
    countdownImage->fillAmount = InverseLerp(0, maxTime, timeLeft);
    countdownTxt->text = TimedQuest::FormatCountdown(timeLeft);
    ShowCountdownColors();

    if (timeLeft >= 0) return;
    // Makes the explosion run once; without it, timeLeft would stay below zero and lose the level
    // again on the next frame.
    hasExploded = true;
    GameManager::Instance->uiController->StopAdlib();
    LevelManager::Instance->EndGame(LevelResult::Lose);
    Tweens::DelayedCall(this, kFailSoundDelaySeconds, [] { SoundManager::GetInstance()->PlayMissionFailSound(); });
    Explode();
}

// Works in three bands: above 33 seconds the timer is green, from 33 down to just above 30 it
// takes the image's colour, and at 30 or less the warning starts. So it is green at 40 and matches
// the image at 31.
void DestroyPCQuest::ShowCountdownColors() {
    constexpr float kHurrySeconds = 30;
    constexpr float kCalmSeconds = 33;
    const Color color = TimedQuest::GetCountdownColor(timeLeft, kHurrySeconds);
    countdownImage->color = color;
    if (timeLeft > kCalmSeconds) {
        missionCharacter->color = kWhite;
        countdownTxt->color = kGreen;
    } else if (timeLeft > kHurrySeconds) {
        countdownTxt->color = color;
    } else if (!IsHurry) {
        // This latch plays the warning once; later frames below 30 seconds skip the branch and
        // leave the red text alone.
        IsHurry = true;
        const Ref<UiController> screens = GameManager::Instance->uiController;
        screens->Adlib->color = kRed;
        countdownTxt->color = kRed;
        screens->PlayAdlib("Hurry up!!!");
    }
}

void DestroyPCQuest::Explode() {
    VibrateIfAllowed(kVibrationMilliseconds);
    // Loops over a copy, because BlowUp kills characters, and a death that changed the level's
    // list would invalidate the iteration.
    for (const Ref<Character>& character : std::vector(LevelManager::Instance->characters)) {
        if (character) BlowUp(*character);
    }
}

void DestroyPCQuest::BlowUp(Character& character) {
    constexpr float kBlastBelow = 1;
    constexpr float kLift = 20;
    character.Die(nullptr);
    const Ref<PrefabStorage> store = PrefabStorage::Instance;
    // The blast is one shared object, moved to the character and restarted, not a new copy per
    // call.
    if (const Ref<SceneObject> blast = store->fxExplodeAll) {
        blast->SetPosition(character.GetPosition() - kUp * kBlastBelow);
        for (const Ref<ParticleEffect>& effect : blast->FindAllInChildren<ParticleEffect>()) effect->Restart();
        if (const Ref<AudioSource> bang = blast->Find<AudioSource>()) bang->Play();
    }
    // A character without a ragdoll, or with no bodies in it, gets the blast but neither the push
    // nor the blood.
    if (!character.ragdollController) return;
    character.ragdollController->SetRagdollActive(true);
    const std::vector<Ref<RigidBody>>& bodies = character.ragdollController->ragdollRigidbodies;
    if (bodies.empty()) return;
    const Ref<RigidBody>& body = bodies.front();
    body->AddForce(kUp * kLift, ForceMode::Impulse);
    const Ref<BloodController> blood =
        SimplePool::Spawn(store->bloodController, body->Object().GetPosition(), kNoRotation);
    // Parented to the first ragdoll body so that the blood travels with it.
    blood->Object().SetParent(body->Object());
    blood->SplashBlood();
}

void DestroyPCQuest::OnDestroyBreakable() {
    constexpr float kShortRead = 1, kLongRead = 1.5f;
    VibrateIfAllowed(kVibrationMilliseconds);
    // The bomb stops at once, even when the map must still be cleared and the quest is not yet
    // complete.
    IsCountDown = false;
    countdownImage->color = kGreen;
    missionCharacter->color = kWhite;
    countdownImage->fillAmount = 1;
    EventBroker::GetInstance()->EmitShowEnemy();
    countdownTxt->SetActive(false);
    if (MustClearTheMap()) {
        ShowInTurn(missionCharacter, "COMPUTER DESTROYED", kShortRead, kClearTheMap);
    } else {
        CompleteQuest();
        ShowInTurn(missionCharacter, "COMPUTER DESTROYED", kLongRead, kMoveOn);
    }
}

void DestroyPCQuest::CompleteQuest() {
    SideQuest::CompleteQuest();
    GameManager::Instance->uiController->StopAdlib();
    // The exchange lets only the first completion add a win, so repeated calls cannot shorten the
    // next bomb by more than one step.
    if (!std::exchange(isCounted, true)) Preferences::SetInt(kWinsKey, Preferences::GetInt(kWinsKey) + 1);
    LevelManager::Instance->EndGame(LevelResult::Win);
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
}

void DestroyPCQuest::ExtendTimeLeft() {
    constexpr float kExtraSeconds = 60;
    // Capped at the bomb's full length: with 180 in all, 40 left becomes 100, but 150 becomes 180.
    timeLeft = std::min(maxTime, timeLeft + kExtraSeconds);
}

void DestroyPCQuest::Instance_OnRevive() {
    // Time is restored along with the flag, since a timeLeft below zero would set the bomb off on
    // the next frame. IsCountDown is left alone, so a level without a bomb does not gain one.
    timeLeft = maxTime;
    hasExploded = false;
}

}  // namespace fennick
