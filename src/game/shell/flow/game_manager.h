#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/shell/flow/game_state.h"
#include "game/shell/level/level_result.h"
#include "game/shell/records/data_level.h"
#include "game/shell/records/profile.h"
#include "game/shell/records/stats.h"

namespace fennick {

class CameraConfig;
class CameraController;
class Character;
class CharactersContainer;
class Collectible;
class CollectibleContainer;
class DataTextureSkin;
class GameFSM;
class LevelManager;
class RoleData;
class UiController;

/// The root of the chase scene: it loads one level at a time, ticks the game's states and owns what levels share.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    /// The player's upgrades. They outlast the chase scene, and are all 0 before its first load.
    static inline PerRun<Stats> stats;

    static void Describe(Schema<GameManager>& schema);

    GameManager();
    ~GameManager() override;

    Event<LevelResult> OnLevelEnd;

    Ref<UiController> uiController;
    Ref<CameraController> mainCamera;
    Ref<CameraConfig> cameraConfig;
    /// Indexed by `Role`.
    std::vector<Ref<RoleData>> roleDatas;
    /// The templates of roles 0 to 12, and last that of the standing player and the spares.
    std::vector<Ref<Character>> characterPrefabs;
    std::vector<Ref<Collectible>> collectiblePrefabs;
    Ref<DataTextureSkin> dataTextureSkin;
    /// How near a fight must be for a bot to join it.
    float aiDetectToChaseRange = 10;
    /// The price of a first upgrade, and what each further one adds to it.
    int coinInitial = 0;
    int coinIncrease = 0;
    /// The highest number that has a scene.
    int maxLevel = 1;

    std::unique_ptr<CharactersContainer> characterPool;
    std::unique_ptr<CollectibleContainer> collectiblePool;
    std::unique_ptr<GameFSM> GameStateController;
    std::unique_ptr<Profile> profile;
    std::shared_ptr<DataLevel> dataLevel;
    /// Set by whoever pauses play; `Pause` and `Resume` leave it alone.
    bool IsPause = false;
    /// From `LoadLevel` until the new level registers.
    bool IsLevelLoading = false;

    /// Empty while no level is registered.
    Ref<LevelManager> GetCurrentLevelManager() const;
    int GetCurrentLevel() const { return dataLevel->level; }
    GameState GetCurrentGameState() const;
    int GetPlayMode() const;
    void SetPlayMode(int mode);

    void OnLevelFinishedLoading(const Ref<LevelManager>& levelManager);
    void StartCurrentLevel();
    void EndCurrentLevel();
    /// Moves on to the next chase record, and points the mode switch at the house.
    void IncreaseLevel();
    void Revive();
    /// Counts as a loss, and leads to a fresh lobby.
    void QuitLevel();
    /// Replaces the level by the scene of the stored level number.
    void LoadLevel();

    void Pause();
    void Resume();
    void ToggleMusic(bool isOn);
    void ToggleSound(bool isOn);
    void OnKeyCollected();

    void LoadBannerAds();
    // Each tells whether an ad was shown.
    bool ShowInterAds(const std::string& placement);
    bool ShowInterAdsEndGame(const std::string& placement);

    void SpawnEffWin(const SceneObject& winner);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnPhysicsStep() override;

    void CheckContent() const;
    int ChooseLevelNumber();
    int DrawLoopLevel();
    void OnLevelSceneLoaded(const std::string& address);
    void GiveUpLoading(const std::string& address);

    SceneAddress houseFreeLevel;
    SceneAddress chaseLevel;
    /// Past `maxLevel`, levels are drawn from this number upwards.
    int loopLevelMin = 5;
    std::vector<int> loopLevelIndex;
    Ref<SceneObject> fxWinPrefab;
    Ref<SceneObject> objFxWin;
    Ref<LevelManager> currentLevelManager;
    DateTime cappedTime;
};

}  // namespace fennick
