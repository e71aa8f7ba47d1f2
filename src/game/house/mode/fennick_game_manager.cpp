/*
 * Keeps the mode and the chase level as integers in the preferences, and loads the scene that fits
 * the mode. The static accessors need no instance, while the loaders need one for its scene
 * addresses. LoadChaseLevel stores the mode before it loads, because LoadLevel reads it back from
 * the preferences.
 */
#include "game/house/mode/fennick_game_manager.h"

#include "engine/scene/schema.h"
#include "game/shell/loading/scene_loader.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr char kGameModeKey[] = "FennickGamemode";
constexpr char kChaseLevelKey[] = "ChaseLevel";

}  // namespace

CONTENT_TYPE(FennickGameManager);

void FennickGameManager::Describe(Schema<FennickGameManager>& schema) {
    schema.Required("fennickScene", &FennickGameManager::fennickScene);
    schema.Required("chaseScene", &FennickGameManager::chaseScene);
    schema.Operation("LoadChaseLevel", &FennickGameManager::LoadChaseLevel);
}

FennickGameManager::GameMode FennickGameManager::GetCurrentGamemode() {
    // Any number but 0 counts as the chase.
    return Preferences::GetInt(kGameModeKey) == 0 ? GameMode::Fennick : GameMode::PetChase;
}

void FennickGameManager::SetCurrentGamemode(GameMode mode) {
    // The member's number is what gets saved, so Fennick must remain 0 and the order of the enum
    // must not change.
    Preferences::SetInt(kGameModeKey, static_cast<int>(mode));
}

int FennickGameManager::GetCurrentChaseLevel() { return Preferences::GetInt(kChaseLevelKey); }

void FennickGameManager::SetCurrentChaseLevel(int index) { Preferences::SetInt(kChaseLevelKey, index); }

void FennickGameManager::LoadLevel() {
    SceneLoader::Instance->LoadScene(GetCurrentGamemode() == GameMode::Fennick ? fennickScene : chaseScene, true);
}

void FennickGameManager::LoadChaseLevel() {
    SetCurrentGamemode(GameMode::PetChase);
    LoadLevel();
}

}  // namespace fennick
