#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "game/world/quests/side_quest.h"

namespace fennick {

class CollectibleParameter;
class Image;
class Texture;

/// What a collect quest scatters: its title, its icon, its pickup, and how many of them.
class CollectQuestContent : public DataAsset {
public:
    static void Describe(Schema<CollectQuestContent>& schema);

    std::string contentTitle;
    Ref<Texture> iconItem;
    Ref<CollectibleParameter> item;
    int MinSpawnNumber = 3;
    int MaxSpawnNumber = 6;
};

/// Pick up every one of the items scattered over the map; one more lies about every five levels.
class CollectQuest : public SideQuest {
public:
    static void Describe(Schema<CollectQuest>& schema);

    static int GetItemCount(const CollectQuestContent& content, int displayLevel);

    void Init() override;
    void CompleteQuest() override;
    void SpawnItems();
    void PrintMission();
    void ChangeText();

    int collectedItem = 0;
    int totalItem = 0;

private:
    void OnFirstFrame() override;
    void OnCollectBoba();

    Ref<Image> questIcon;
    Ref<Text> missionCharacter;
    Ref<CollectQuestContent> contentData;
};

}  // namespace fennick
