#pragma once

#include <string>
#include <vector>

#include "game/house/screens/popup_stacker.h"

namespace fennick {

class Button;
class Image;
class Text;
class Texture;
struct InfoLevelReward;

/// A tile that shows off a new room or a new member of the family.
class ItemRoomShowcase : public Component {
public:
    static void Describe(Schema<ItemRoomShowcase>& schema);

    void Display(const std::string& name, const Ref<Texture>& icon, const std::string& floor);

private:
    Ref<Image> imgIcon;
    Ref<Text> txtName;
    Ref<Text> txtFloor;
};

/// Announces a new level and what it opens.
class UiLevelUp : public StackPopup {
public:
    static void Describe(Schema<UiLevelUp>& schema);

    /// `level` counts from 0.
    void Display(int level, const InfoLevelReward& reward);
    void Popup() override;

    Event<> OnPoppedUp;

private:
    void OnFirstFrame() override;
    void FillTiles(const InfoLevelReward& reward);
    void OnClickClose();

    Ref<Button> btnClose;
    Ref<Text> txtLevel;
    Ref<SceneObject> objRoomShowcase;
    /// Shown in place of the tiles when no room opens.
    Ref<SceneObject> objMsg;
    std::vector<Ref<ItemRoomShowcase>> arrItemRooms;
    int currentLevel = 0;
};

}  // namespace fennick
