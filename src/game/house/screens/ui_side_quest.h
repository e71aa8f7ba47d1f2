#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Image;
class Text;
class Texture;
struct SideQuests;

/// One row of the side quests' table.
class ItemSideTask : public Component {
public:
    static void Describe(Schema<ItemSideTask>& schema);

    void Display(bool isDone, const Ref<Texture>& icon, const std::string& description, int coinReward, int expReward);

private:
    Ref<SceneObject> tickObj;
    Ref<SceneObject> coinObj;
    Ref<SceneObject> expObj;
    Ref<Text> txtDes;
    Ref<Text> txtCoin;
    Ref<Text> txtExp;
    Ref<Image> imgIcon;
};

/// The table of side quests that unfolds below the task panel.
class UiSideQuest : public Component {
public:
    static void Describe(Schema<UiSideQuest>& schema);

    /// With no set, it says that more are coming.
    void Open(const SideQuests* sideQuests);
    void Close();
    void Refresh(const SideQuests* sideQuests);

    bool IsAnimating() const { return isAnimating; }
    bool IsOpen() const { return isOpen; }

private:
    void SetOpen(bool open);

    Ref<SceneObject> holder;
    std::vector<Ref<ItemSideTask>> arrItems;
    Ref<SceneObject> objComingSoon;
    Ref<SceneObject> objTableQuests;
    bool isAnimating = false;
    bool isOpen = false;
};

}  // namespace fennick
