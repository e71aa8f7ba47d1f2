/*
 * Carries one level from load to result. OnFirstFrame listens for deaths and lays out the pickups;
 * StartLevel later sets the round's numbers, spawns the cast and starts the rules. A death reaches
 * OnCharacterDie and passes through CheckPlayer to EndGame, which accepts a result only while
 * `Result` is NotDecided. OnDestroy drops the listener and hands characters and pickups back to
 * their pools. The amounts in `characterProperty` are shared state: ConfigLevelDifficulty writes
 * them and SpawnCharacters reads them, so that order must hold.
 */
#include "game/shell/level/level_manager.h"

#include "base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/characters/actor/character.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/roles/enum_uti.h"
#include "game/house/mode/chase_level_data.h"
#include "game/screens/boosters/ui_booster_ingame.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/name_util.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/rules/rules_manager.h"
#include "game/weapons/pickups/weapon_picker_manager.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/die_posers/die_poser.h"
#include "game/world/layouts/collectible_spawner_manager.h"
#include "game/world/quests/side_quest_manager.h"
#include "game/world/world_api.h"

namespace fennick {
namespace {

// Splits the roster by Baby alone, as the count in SpawnCharacters does, so an entry with another
// role is taken for an adult.
bool IsHider(const CharacterProperty& entry) { return entry.role == Role::Baby; }

/// Physics keeps its pace against the wall clock, so that slow motion stays smooth.
void EaseTimeScale(const Owner& owner, float scale, float realSeconds, Ease ease) {
    // The step shrinks with the scale. At a scale of 0.1 it is 0.002, which still gives 50 steps
    // in each real second.
    constexpr float kPhysicsStepSeconds = 0.02f;
    const auto apply = [](float value) {
        Time::SetScale(value);
        Time::SetPhysicsStep(kPhysicsStepSeconds * value);
    };
    // Runs on real time, because on scaled time the tween would slow down along with the very
    // value it changes.
    Tweens::To(owner, &Time::GetScale, apply, scale, realSeconds).SetEase(ease).InRealTime();
}

}  // namespace

CONTENT_TYPE(LevelManager);

void LevelManager::Describe(Schema<LevelManager>& schema) {
    schema.Field("mapCenter", &LevelManager::mapCenter);
    schema.Field("mapSize", &LevelManager::mapSize);
    schema.Required("mapCameras", &LevelManager::mapCameras);
    schema.Field("bigRadarCamera", &LevelManager::bigRadarCamera);
    schema.Field("canAIAttack", &LevelManager::canAIAttack);
    schema.Required("characterProperty", &LevelManager::characterProperty);
    schema.Field("collectibleSpawnerManager", &LevelManager::collectibleSpawnerManager);
    schema.Required("weaponPickerManager", &LevelManager::weaponPickerManager);
    schema.Required("rulesController", &LevelManager::rulesController);
    schema.Required("worldAPI", &LevelManager::worldAPI);
    schema.Required("chaseLevelData", &LevelManager::chaseLevelData);
    schema.Operation("EndGame", &LevelManager::EndGame);
    // CheckContent dereferences `chaseLevelData` and `worldAPI` without a null test, so both must
    // stay Required.
    schema.AfterLoad(&LevelManager::CheckContent);
}

void LevelManager::CheckContent() const {
    if (mapCameras.empty()) throw Error("the lobby needs a camera pose");
    for (const Ref<SceneObject>& pose : mapCameras) {
        if (pose->GetChildCount() == 0) throw Error("{} needs a child, for the role wheel to stand at", pose->name);
    }
    if (std::ranges::none_of(characterProperty, IsHider) || std::ranges::all_of(characterProperty, IsHider)) {
        throw Error("the roster needs an entry for Baby and one for an adult");
    }
    // One adult joins the pets, hence the extra point: 6 pets fail with 6 spawn points and pass
    // with 7. SpawnCharacters later indexes the points on the strength of this.
    for (const ChaseLevelData::LevelInfo& round : chaseLevelData->levels) {
        if (round.petAmount >= std::ssize(worldAPI->EnemySpawnPoints)) {
            throw Error("a round of {} pets needs {} spawn points", round.petAmount, round.petAmount + 1);
        }
    }
}

void LevelManager::OnFirstFrame() {
    Lighting::Current().sky = PrefabStorage::Instance->MapEnvironments.at(0).skybox;
    NameUtil::Init();
    Character::OnDie.Add(this, &LevelManager::OnCharacterDie);
    SetUpLevelEnvironment();
    // Told only after SetUpLevelEnvironment, so the game manager meets a level whose result is
    // open and whose pickups are listed.
    GameManager::Instance->OnLevelFinishedLoading(this);
    GameManager::Instance->uiController->UiMainLobby->btnHide->SetActive(true);
}

void LevelManager::OnDestroy() {
    Character::OnDie.Remove(this, &LevelManager::OnCharacterDie);
    DiePoser::DestroyAll();
    // Both pools are reached through the game manager, so without it there is nowhere to return
    // anything. The death listener and the die poses do not depend on it and are dealt with first.
    if (!GameManager::Instance) return;
    DespawnCharacters();
    DespawnCollectibles();
}

void LevelManager::SetUpLevelEnvironment() {
    Result = LevelResult::NotDecided;
    SpawnCollectibles();
}

bool LevelManager::IsSpecialLevel() const { return GameManager::Instance->dataLevel->levelType == LevelType::Bonus; }

void LevelManager::ConfigRole() {
    EnumUti::ResetKillerRole();
    // Replaces whatever `playerRole` held, so a different choice has to be written after this call
    // and before StartLevel, which spawns the player from it.
    playerRole = ConfigPlayerRole();
}

Role LevelManager::ConfigPlayerRole() const { return chaseLevelData->GetCurrentLevel().targetRole; }

void LevelManager::ConfigLevelDifficulty() {
    const ChaseLevelData::LevelInfo& round = chaseLevelData->GetCurrentLevel();
    SetGameTime(round.timeLimit);
    // Neither search is tested for a miss, because CheckContent has refused a roster that lacks
    // either kind. Only the first entry of each kind is changed; further entries keep the amounts
    // they were loaded with.
    std::ranges::find_if(characterProperty, IsHider)->amount = round.petAmount;
    std::ranges::find_if_not(characterProperty, IsHider)->amount = 1;
}

Role LevelManager::GetAnimalRole(int /*id*/, int /*count*/) const { return Role::Dog; }

void LevelManager::StartLevel() {
    // Must come before SpawnCharacters, which would otherwise build the cast from the amounts of
    // an earlier round.
    ConfigLevelDifficulty();
    SpawnCharacters(playerRole);
    rulesController->Init();
    SpawnWeaponPicker();
    SideQuestManager::Instance->DelayInit();
    timeShowAd = 0;
    EventBroker::GetInstance()->EmitStartLevelEvent();
}

void LevelManager::SpawnWeaponPicker() { Run(SpawnWeaponPickersSoon()); }

Sequence LevelManager::SpawnWeaponPickersSoon() {
    constexpr float kDelaySeconds = 0.5f;
    co_await Seconds(kDelaySeconds);
    weaponPickerManager->Spawn();
}

void LevelManager::OnCharacterDie(const Ref<Character>& victim, const Ref<Character>& killer) {
    // Both are stored ahead of CheckPlayer, which may end the level at once, so that code running
    // at the ending finds this death and not the one before.
    lastKiller = killer;
    lastVictim = victim;
    CheckPlayer();
}

bool LevelManager::CheckPlayer() {
    // No player means the lobby: the answer is false, but no loss is recorded.
    if (!player) return false;
    if (player->isAlive) return true;
    EndGame(LevelResult::Lose);
    return false;
}

void LevelManager::EndGame(LevelResult levelResult) {
    // Tested before `player` is touched, so a repeated call does nothing at all.
    if (Result != LevelResult::NotDecided) return;
    const Vec3 position = player->GetPosition();
    // The search has no distance limit, so the revival point lies on the navigation mesh however
    // far off it the player fell. The raw position serves only when no point is found.
    PlayerDiePose = Navigation::FindNearestPoint(position, kInfinity).value_or(position);
    // Written before the level is ended below, so a further EndGame call made on the way returns
    // at the guard.
    Result = levelResult;
    StopSequences();
    if (Result == LevelResult::Win && worldAPI) {
        // Inside a closet there is no room to frame the winner.
        for (const Ref<ClosetController>& closet : worldAPI->AllClosetsInMap) {
            if (closet && closet->containCharacter == player) closet->PresentOccupant();
        }
    }
    GameManager::Instance->mainCamera->isTweening = true;
    GameManager::Instance->EndCurrentLevel();
}

Sequence LevelManager::DelayedEndGame() {
    constexpr float kSlowScale = 0.1f;
    constexpr float kSlowDownSeconds = 0.2f;
    constexpr float kSpeedUpSeconds = 0.1f;
    // Needs a recorded death and a player, as neither `lastVictim` nor `player` is tested. Time
    // drops to a tenth over the first stretch and climbs back over the second, while the camera
    // turns to a spot just above the victim.
    const Ref<CameraController> rig = GameManager::Instance->mainCamera;
    timeShowAd = 0;
    player->SetCanMove(false);
    rig->SetFollow(false);
    Tweens::LookAt(rig->Object(), lastVictim->GetPosition() + kUp, kSlowDownSeconds);
    EaseTimeScale(this, kSlowScale, kSlowDownSeconds, Ease::OutQuad);
    co_await Seconds(kSlowDownSeconds);

    EaseTimeScale(this, 1, kSpeedUpSeconds, Ease::InQuad);
    co_await Seconds(kSpeedUpSeconds);

    // Sets the exact value, in case the tween has not quite reached 1 when the wait is over.
    Time::SetScale(1);
    rig->SetFollow(true);
    GameManager::Instance->EndCurrentLevel();
}

void LevelManager::Revive() {
    // Relies on EndGame having stored the spot.
    player->SetPosition(PlayerDiePose);
    // Opens the level to a new result; without this EndGame would ignore the next death.
    Result = LevelResult::NotDecided;
    playerWeaponIndex = -1;
    isRevived = false;
}

bool LevelManager::RequestKeySpawn() {
    constexpr float kKeyPercent = 30;
    if (isKeyRequestAccepted) return false;
    // A refused request may be rolled again, so two requests succeed with a chance of 51 percent
    // together (1 - 0.7 * 0.7). After an accepted one the test above turns the rest away.
    isKeyRequestAccepted = Random::Range(0.0f, 100.0f) < kKeyPercent;
    return isKeyRequestAccepted;
}

void LevelManager::ResetTimeShowAd() {
    timeShowAd = 0;
    if (GameManager::Instance) GameManager::Instance->uiController->UIBoosterIngame->ResetProgress();
}

}  // namespace fennick
