/*
 * Takes pickups from the collectible pool, gives them the textures in data and registers them with
 * the level. SpawnString places a whole word and Spawn a single letter, both through Place. The
 * shared data must be set before either is called.
 */
#include "game/world/quests/letter_spawner.h"

#include "engine/render/mesh_renderer.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/quests/letter_data.h"
#include "game/world/spawning/spawner.h"

namespace fennick {
namespace {

Ref<Collectible> Place(char symbol, Vec3 position) {
    const Ref<LevelManager> level = LevelManager::Instance;
    const Ref<Collectible> letter =
        GameManager::Instance->collectiblePool->GetCollectible(LetterSpawner::data->letter, true);
    letter->Object().SetPose(position, kNoRotation);
    for (const Ref<MeshRenderer>& renderer : letter->Object().FindAllInChildren<MeshRenderer>(Search::IncludeHidden))
        renderer->SetTexture(LetterSpawner::data->GetTexture(symbol));
    letter->Respawn();
    level->collectibles.push_back(letter);
    return letter;
}

}  // namespace

std::vector<Ref<Collectible>> LetterSpawner::SpawnString(const std::string& word) {
    const size_t doors = data->elevDoorPoses.size();
    // The count includes the doors, and that many entries are then skipped: with 2 doors and 5
    // letters, 7 positions are asked for and the letters take entries 2 to 6. If fewer come back,
    // the last letters are not placed.
    const std::vector<Vec3> positions =
        Spawner::GetRandomSpawnPosition(static_cast<int>(word.size() + doors), data->elevDoorPoses);
    std::vector<Ref<Collectible>> letters;
    for (size_t k = 0; k < word.size() && k + doors < positions.size(); ++k)
        letters.push_back(Place(word[k], positions[k + doors]));
    return letters;
}

Ref<Collectible> LetterSpawner::Spawn(char symbol) {
    constexpr float kFarFromPlayer = 50;
    constexpr int kMostDraws = 100;
    const Vec3 player = LevelManager::Instance->player->GetPosition();
    std::optional<Vec3> position;
    // The first draw at least 50 away is taken, compared as squares against 2500. After 100 draws
    // the last one stands even if it is nearer, and an empty last draw gives an empty reference.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        position = Spawner::GetRandomOnMap();
        if (position && DistanceSquared(*position, player) >= kFarFromPlayer * kFarFromPlayer) break;
    }
    return position ? Place(symbol, *position) : Ref<Collectible>();
}

}  // namespace fennick
