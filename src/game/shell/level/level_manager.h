#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/characters/actor/character_property.h"
#include "game/shell/level/level_result.h"

namespace fennick {

class Camera;
class Character;
class ChaseLevelData;
class Collectible;
class CollectibleSpawnerManager;
class RulesManager;
class WeaponPickerManager;
class WorldAPI;

/// Runs one chase level: it spawns the cast and the pickups, decides the result, and clears up after itself.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    static void Describe(Schema<LevelManager>& schema);

    /// The square in which random places are drawn.
    Vec3 mapCenter = kZero;
    float mapSize = 48.62f;
    /// The lobby's camera poses. The role wheel stands at the first child of the one in use.
    std::vector<Ref<SceneObject>> mapCameras;
    Ref<Camera> bigRadarCamera;
    bool canAIAttack = true;
    /// The roster. `Baby` stands for all who hide, and any other role for the adults.
    std::vector<CharacterProperty> characterProperty;
    Ref<CollectibleSpawnerManager> collectibleSpawnerManager;
    Ref<WeaponPickerManager> weaponPickerManager;
    Ref<RulesManager> rulesController;
    Ref<WorldAPI> worldAPI;
    Ref<ChaseLevelData> chaseLevelData;

    bool isForcePlayerRole = false;
    Role playerRole{};
    /// Which of the role's weapon models the player holds; -1 is none chosen.
    int playerWeaponIndex = -1;
    /// Empty in the lobby.
    Ref<Character> player;
    /// The player first.
    std::vector<Ref<Character>> characters;
    std::vector<Ref<Collectible>> collectibles;
    Ref<Character> lastKiller;
    Ref<Character> lastVictim;
    /// How many bots have been told to surround the player.
    int surroundBot = 0;
    LevelResult Result = LevelResult::NotDecided;
    /// Where a revived player comes back.
    Vec3 PlayerDiePose = kZero;

    /// The time limit in seconds.
    float GetGameTime() const { return gameTime; }
    void SetGameTime(float seconds) { gameTime = std::max(seconds, 0.0f); }
    bool IsSpecialLevel() const;
    bool CanRevive() const { return !isRevived; }
    bool IsPlayerRoleChoosable() const { return characterProperty.size() > 1 && !isForcePlayerRole; }

    void ConfigRole();
    Role ConfigPlayerRole() const;
    void ConfigLevelDifficulty();
    Role GetAnimalRole(int id, int count) const;

    virtual void SetUpLevelEnvironment();
    virtual void StartLevel();
    virtual void SpawnCharacters(Role role);
    Ref<Character> SpawnCharacter(Role role, Vec3 position, bool isPlayer);
    void SetUpCharacter(const Ref<Character>& character, Vec3 position);
    void SetRoleForCharacter(const Ref<Character>& character, Role role);
    void SpawnWeaponPicker();
    void SpawnCollectibles();
    void DespawnCharacters();
    void DespawnCollectibles();

    void OnCharacterDie(const Ref<Character>& victim, const Ref<Character>& killer);
    void CheckGameResult() { CheckPlayer(); }
    /// Whether the player lives. One who does not has lost.
    bool CheckPlayer();
    /// Only the first result counts, until a revival.
    virtual void EndGame(LevelResult levelResult);
    /// An ending in slow motion, which leaves `Result` as it is.
    Sequence DelayedEndGame();
    void Revive();
    void ResetLevelState() { Result = LevelResult::NotDecided; }

    /// Grants a key drop by chance, and at most one in a level.
    bool RequestKeySpawn();
    /// Called when the player has just had a reward, so that the next offer waits.
    void ResetTimeShowAd();

protected:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void CheckContent() const;
    Sequence SpawnWeaponPickersSoon();

    float gameTime = 0;
    float timeShowAd = 0;
    bool isRevived = false;
    bool isKeyRequestAccepted = false;
};

}  // namespace fennick
