/*
 * Scatters pickups over the map and wins the level once enough have been collected. Init works out
 * the total from the level, spawns the items and prints the goal; OnCollectBoba then counts up to
 * the total and calls CompleteQuest. The total must be set before SpawnItems and PrintMission, as
 * both read it.
 */
#include "game/world/quests/collect_quest.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/spawning/spawner.h"

namespace fennick {

CONTENT_TYPE(CollectQuestContent);
CONTENT_TYPE(CollectQuest);

void CollectQuestContent::Describe(Schema<CollectQuestContent>& schema) {
    schema.Required("contentTitle", &CollectQuestContent::contentTitle);
    schema.Required("iconItem", &CollectQuestContent::iconItem);
    schema.Required("item", &CollectQuestContent::item);
    schema.Field("MinSpawnNumber", &CollectQuestContent::MinSpawnNumber);
    schema.Field("MaxSpawnNumber", &CollectQuestContent::MaxSpawnNumber);
}

void CollectQuest::Describe(Schema<CollectQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("questIcon", &CollectQuest::questIcon);
    schema.Required("missionCharacter", &CollectQuest::missionCharacter);
    schema.Required("contentData", &CollectQuest::contentData);
}

// Integer division adds one item per five full levels. With the defaults 3 and 6, level 4 gives 3,
// level 5 gives 4, and level 40 would give 11 but is held at 6. std::clamp needs an upper bound
// not below its lower one, so a maximum set under the minimum is raised to it.
int CollectQuest::GetItemCount(const CollectQuestContent& content, int displayLevel) {
    constexpr int kLevelsPerItem = 5;
    return std::clamp(content.MinSpawnNumber + displayLevel / kLevelsPerItem, content.MinSpawnNumber,
                      std::max(content.MinSpawnNumber, content.MaxSpawnNumber));
}

void CollectQuest::OnFirstFrame() {
    EventBroker::GetInstance()->OnBobaCollected.Add(this, &CollectQuest::OnCollectBoba);
}

void CollectQuest::Init() {
    SideQuest::Init();
    collectedItem = 0;
    totalItem = GetItemCount(*contentData, GameManager::Instance->dataLevel->displayLevel);
    SpawnItems();
    questIcon->texture = contentData->iconItem;
    PrintMission();
}

void CollectQuest::SpawnItems() {
    const Ref<LevelManager> level = LevelManager::Instance;
    for (const Vec3& position : Spawner::GetRandomSpawnPosition(totalItem)) {
        const Ref<Collectible> item = GameManager::Instance->collectiblePool->GetCollectible(contentData->item, true);
        item->Object().SetPose(position, kNoRotation);
        item->Respawn();
        level->collectibles.push_back(item);
    }
}

void CollectQuest::PrintMission() {
    missionCharacter->text =
        fmt::format("<size=36>{0}</size>\n{1}/{2}", contentData->contentTitle, collectedItem, totalItem);
}

void CollectQuest::OnCollectBoba() {
    // The listener stays on while the quest's object is inactive, so pickups are ignored then.
    if (!Object().IsActive()) return;
    // With a total of 3, the first two pickups print 1/3 and 2/3; the third completes the quest,
    // so 3/3 is not printed.
    if (++collectedItem < totalItem) {
        PrintMission();
    } else {
        CompleteQuest();
    }
}

void CollectQuest::ChangeText() { missionCharacter->text = "MISSION ACCOMPLISHED"; }

void CollectQuest::CompleteQuest() {
    SideQuest::CompleteQuest();
    ChangeText();
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
    LevelManager::Instance->EndGame(LevelResult::Win);
}

}  // namespace fennick
