/*
 * Drives the chase game from start to end: it creates the pools and the state machine, loads level
 * scenes, and passes frames on to the states. LoadLevel drops the current level and starts a load;
 * the new level reports through OnLevelFinishedLoading, which stores it and enters the lobby.
 * StartCurrentLevel, EndCurrentLevel and Revive then move the machine on. Between the drop and the
 * report there is no current level, and the states are not ticked. The progress record is shared
 * with the player data manager and stored again after changes.
 */
#include "game/shell/flow/game_manager.h"

#include "engine/input/joystick.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/capture_needs.h"
#include "game/characters/actor/character.h"
#include "game/characters/camera/camera_config.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/roles/role_data.h"
#include "game/data/shop/data_texture_skin.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/house/mode/ui_loading_with_anim.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/ui_level_info.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/services/config/zephyl_remote_config.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/level/characters_container.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/loading/scene_loader.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"
#include "game/shell/utilities/debug_custom.h"
#include "game/shell/utilities/list_ulti.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/quests/side_quest_manager.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr char kPlayModeKey[] = "PlayMode";

void ResetJoystick() {
    if (const Ref<Joystick> joystick = Joystick::GetInstance()) joystick->Reset();
}

}  // namespace

CONTENT_TYPE(GameManager);

void GameManager::Describe(Schema<GameManager>& schema) {
    // The screens beside it read the profile and add to the states as they are created.
    schema.Order(-10);
    schema.Required("uiController", &GameManager::uiController);
    schema.Required("mainCamera", &GameManager::mainCamera);
    schema.Required("cameraConfig", &GameManager::cameraConfig);
    schema.Required("roleDatas", &GameManager::roleDatas);
    schema.Required("characterPrefabs", &GameManager::characterPrefabs);
    schema.Field("collectiblePrefabs", &GameManager::collectiblePrefabs);
    schema.Required("dataTextureSkin", &GameManager::dataTextureSkin);
    schema.Required("fxWinPrefab", &GameManager::fxWinPrefab);
    schema.Required("houseFreeLevel", &GameManager::houseFreeLevel);
    schema.Required("chaseLevel", &GameManager::chaseLevel);
    schema.Field("loopLevelMin", &GameManager::loopLevelMin);
    schema.Field("maxLevel", &GameManager::maxLevel);
    schema.Field("aiDetectToChaseRange", &GameManager::aiDetectToChaseRange);
    schema.Field("coinInitial", &GameManager::coinInitial);
    schema.Field("coinIncrease", &GameManager::coinIncrease);
    schema.Operation("OnKeyCollected", &GameManager::OnKeyCollected);
    schema.AfterLoad(&GameManager::CheckContent);
}

// Constructor and destructor are defined here, where the types held by unique_ptr are complete, as
// deleting them requires.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Stops bad content at load time, so that later code can index the role lists and build level
// names without checks of its own.
void GameManager::CheckContent() const {
    if (Object().GetParent()) throw Error("the game manager must be a root: a released captive becomes its sibling");
    if (loopLevelMin > maxLevel) throw Error("loopLevelMin is above maxLevel");
    // ChooseLevelNumber can pick numbers up to maxLevel, so a gap in the scenes would otherwise
    // show only when a player got there.
    for (int number = 1; number <= maxLevel; ++number) {
        if (!Scenes::Exists(fmt::format("Level{}", number))) throw Error("there is no scene Level{}", number);
    }
    // The player's template follows the role templates, so a count equal to the role count is
    // still one short.
    if (std::ssize(characterPrefabs) <= CharactersContainer::kRoleTemplateCount) {
        throw Error("characterPrefabs needs a template for each role from Baby to Pig, and then the player's");
    }
    if (std::ssize(roleDatas) < CharactersContainer::kRoleTemplateCount) {
        throw Error("roleDatas needs a record for each role from Baby to Pig");
    }
    for (int role = 0; role < std::ssize(roleDatas); ++role)
        CheckCaptureRecord(static_cast<Role>(role), *roleDatas[role]);
}

void GameManager::OnCreate() {
    Time::SetTargetFrameRate(kFramesPerSecond);
    // Set before the members below are built, so that code reached from them can already find the
    // manager.
    Instance = this;
    characterPool = std::make_unique<CharactersContainer>(characterPrefabs[static_cast<size_t>(Role::Grandma)]);
    collectiblePool = std::make_unique<CollectibleContainer>();
    GameStateController = std::make_unique<GameFSM>(*this);
    profile = std::make_unique<Profile>();
    VibrationUti::Init();
    *stats = PlayerDataManager::Instance->GetStats();
    dataLevel = PlayerDataManager::Instance->GetDataLevel();
    if (dataLevel->levelCountToBonus < 0) PlayerDataManager::Instance->SetDataLevel(dataLevel);
}

void GameManager::OnFirstFrame() {
    Time::SetTargetFrameRate(kFramesPerSecond);
    SceneLoader::Instance->LoadScene(GetPlayMode() != 0 ? chaseLevel : houseFreeLevel, false);
    uiController->Init();
    // The ad interval counts from here, so the first end-of-game interstitial also has to wait its
    // 20 seconds.
    cappedTime = Time::GetNow();
}

// The state actions use the level without a check, so this tick and the two below are skipped
// while none is registered.
void GameManager::OnFrame() {
    if (currentLevelManager) GameStateController->TickFrame();
}

void GameManager::OnAfterFrame() {
    if (currentLevelManager) GameStateController->TickAfterFrame();
}

void GameManager::OnPhysicsStep() {
    if (currentLevelManager) GameStateController->TickPhysics();
}

// May return null, after logging an error; a caller that may run between levels has to test the
// result.
Ref<LevelManager> GameManager::GetCurrentLevelManager() const {
    if (!currentLevelManager) {
        DebugCustom::LogError("Level {0} does not have a LevelManager or Level has not been loaded!",
                              GetCurrentLevel());
    }
    return currentLevelManager;
}

GameState GameManager::GetCurrentGameState() const { return GameStateController->CurrentGameState; }

int GameManager::GetPlayMode() const { return Preferences::GetInt(kPlayModeKey); }

void GameManager::SetPlayMode(int mode) { Preferences::SetInt(kPlayModeKey, mode); }

void GameManager::OnLevelFinishedLoading(const Ref<LevelManager>& levelManager) {
    // The level is stored before the lobby is entered, because the lobby's action may reach for
    // it.
    currentLevelManager = levelManager;
    GameStateController->ChangeState(GameState::LOBBY);
    uiController->OpenLoading(false);
    if (UiLoadingWithAnim::Instance) UiLoadingWithAnim::Instance->Disappear();
    IsLevelLoading = false;
    Log::Info("Finish loading!!!");
}

void GameManager::StartCurrentLevel() {
    Analytics::LogTapToPlay();
    GameStateController->ChangeState(GameState::PRE_START_GAME);
}

void GameManager::EndCurrentLevel() {
    // The level must exist and its result be decided by now. The state changes before the event is
    // raised, so listeners already see END_GAME.
    const LevelResult result = GetCurrentLevelManager()->Result;
    GameStateController->ChangeState(GameState::END_GAME);
    OnLevelEnd.Raise(result);
    if (result == LevelResult::Win) IncreaseLevel();
}

// Moves the stored chase level on by one, such as from 4 to 5, and selects the mode that goes with
// it. It does not touch dataLevel.
void GameManager::IncreaseLevel() {
    FennickGameManager::SetCurrentGamemode(FennickGameManager::GameMode::Fennick);
    FennickGameManager::SetCurrentChaseLevel(FennickGameManager::GetCurrentChaseLevel() + 1);
}

void GameManager::Revive() {
    GameStateController->ChangeState(GameState::REVIVE);
    EventBroker::GetInstance()->EmitReviveLevel();
}

void GameManager::QuitLevel() {
    // Quitting may come from a pause, which set the scale to 0; the next level would otherwise
    // start with time stopped.
    Time::SetScale(1);
    uiController->LevelInfoDisplay->Show(false);
    if (SideQuestManager::Instance) SideQuestManager::Instance->Hide();
    // Listeners are told of a loss whatever the level's own result is, and the END_GAME state is
    // not entered.
    OnLevelEnd.Raise(LevelResult::Lose);
    LoadLevel();
}

// Every level goes through the scene loader, so that a change of mode takes it along with the chase scene.
void GameManager::LoadLevel() {
    IsLevelLoading = true;
    SoundManager::GetInstance()->StopSound(SoundManager::GameSound::BGM);
    if (LevelManager::Instance) {
        Log::Info("Unload old scene!!!");
        SceneLoader::Instance->UnloadCurrent();
    }
    // From here until the new level reports in, the state machine is not ticked.
    currentLevelManager = nullptr;

    // Level number 7 becomes the scene name "Level7".
    const std::string address = fmt::format("Level{}", ChooseLevelNumber());
    if (Scenes::Exists(address)) {
        SceneLoader::Instance->LoadScene({address}, false, {this, [this, address] { OnLevelSceneLoaded(address); }});
    } else {
        GiveUpLoading(address);
    }
    // Stored after the choice above, so that a level drawn for the loop is saved as well.
    PlayerDataManager::Instance->SetDataLevel(dataLevel);
    uiController->OpenLoading(true);
    // Clears the hub channels tied to one level; listeners on the other channels stay.
    EventBroker::GetInstance()->RemoveAllListeners();
}

void GameManager::OnLevelSceneLoaded(const std::string& address) {
    // A scene may load and still bring no level manager. Nothing would then report the level as
    // ready, so the chase scene is started again.
    if (!LevelManager::Instance) GiveUpLoading(address);
}

void GameManager::GiveUpLoading(const std::string& address) {
    Log::Error("Cannot load {}; starting the chase scene afresh", address);
    FennickGameManager::Instance->LoadChaseLevel();
}

// A level below 1 means that none is chosen yet. With a maxLevel of 30, display level 12 gives 12,
// while 31 gives a draw from the loop. A number once chosen is kept on later calls until the
// record's level falls below 1 again.
int GameManager::ChooseLevelNumber() {
    if (dataLevel->level < 1) {
        dataLevel->level = dataLevel->displayLevel > maxLevel ? DrawLoopLevel() : dataLevel->displayLevel;
    }
    return dataLevel->level;
}

int GameManager::DrawLoopLevel() {
    // The list is filled again only once it is empty. A range of 5 to 8 puts in 5, 6, 7 and 8.
    // CheckContent ensures that loopLevelMin is not above maxLevel, so there is something to draw
    // after a refill.
    if (loopLevelIndex.empty()) {
        for (int number = loopLevelMin; number <= maxLevel; ++number) loopLevelIndex.push_back(number);
    }
    return ListUlti::TakeRandom(loopLevelIndex);
}

void GameManager::Pause() {
    Time::SetScale(0);
    uiController->CanvasController->SetActive(false);
    // A direction held at the moment of the pause would otherwise still be in the joystick on
    // resuming.
    ResetJoystick();
    SoundManager::GetInstance()->StopSound(SoundManager::GameSound::Footstep);
}

void GameManager::Resume() {
    Time::SetScale(1);
    const GameState state = GetCurrentGameState();
    // The controls stay hidden in the lobby and at the end of a round, where EndgameAction has put
    // them away.
    if (state != GameState::LOBBY && state != GameState::END_GAME) uiController->CanvasController->SetActive(true);
}

void GameManager::ToggleMusic(bool isOn) { PlayerDataManager::Instance->SetMusicSetting(isOn); }

void GameManager::ToggleSound(bool isOn) { PlayerDataManager::Instance->SetSoundSetting(isOn); }

// Content binds this operation. It fetches the record, marks the key and stores the record again.
void GameManager::OnKeyCollected() {
    const std::shared_ptr<DataLevel> record = PlayerDataManager::Instance->GetDataLevel();
    record->isKeyCollected = true;
    PlayerDataManager::Instance->SetDataLevel(record);
}

void GameManager::LoadBannerAds() {
    constexpr int kBannerId = 1;
    AdManager::Instance->ShowBanner(kBannerId);
}

bool GameManager::ShowInterAds(const std::string& placement) {
    return AdManager::Instance->ShowInterstitial(placement, AdEnums::ShowType::INTERSTITIAL);
}

// Shows an interstitial only from a certain display level on and at most once per interval; false
// means that it was held back or that the ad manager declined.
bool GameManager::ShowInterAdsEndGame(const std::string& placement) {
    constexpr int kDefaultFirstLevelWithAds = 3;
    constexpr TimeSpan kTimeBetweenAds = std::chrono::seconds(20);
    const int firstLevelWithAds =
        ZephylRemoteConfig::GetIntConfig("config_level_start_show_inter_ads", kDefaultFirstLevelWithAds);
    // With the default of 3, display levels 1 and 2 stay free of these ads.
    if (dataLevel->displayLevel < firstLevelWithAds) return false;
    // After 19 seconds the request is refused, and at exactly 20 it passes.
    if (Time::GetNow() - cappedTime < kTimeBetweenAds) return false;
    // The wait starts anew before the ad is asked for, so a request that the ad manager declines
    // uses up the interval too.
    cappedTime = Time::GetNow();
    ResetJoystick();
    return ShowInterAds(placement);
}

// Keeps one effect object and reuses it. The offset is along the world's axes, 8 up and 8 along z,
// and does not turn with the winner.
void GameManager::SpawnEffWin(const SceneObject& winner) {
    constexpr Vec3 kEffectOffset{0, 8, 8};
    const Vec3 position = winner.GetPosition() + kEffectOffset;
    // Also true when an earlier effect object has been destroyed, in which case a new one is
    // spawned.
    if (!objFxWin) {
        objFxWin = Spawn(fxWinPrefab, {.position = position, .rotation = kNoRotation});
        return;
    }
    // Switching the object off, moving it and switching it on again makes the effect start over at
    // the new place.
    objFxWin->SetActive(false);
    objFxWin->SetPosition(position);
    objFxWin->SetActive(true);
}

}  // namespace fennick
