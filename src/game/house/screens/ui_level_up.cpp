/*
 * Fills and closes the popup that announces a new level. Display writes the level, joins the popup
 * queue and then shows either a message or a row of tiles, which FillTiles passes to
 * ItemRoomShowcase one by one. Popup takes the canvas controls away and OnClickClose gives them
 * back, so the two must stay paired. The level that Display stores decides, on closing, whether
 * the player is asked for a rating.
 */
#include "game/house/screens/ui_level_up.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/d_level_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/sound/sound_controller.h"
#include "game/household/rooms/d_room.h"
#include "game/screens/popups/popup_rate_game.h"

namespace fennick {

CONTENT_TYPE(ItemRoomShowcase);
CONTENT_TYPE(UiLevelUp);

void ItemRoomShowcase::Describe(Schema<ItemRoomShowcase>& schema) {
    schema.Required("imgIcon", &ItemRoomShowcase::imgIcon);
    schema.Required("txtName", &ItemRoomShowcase::txtName);
    schema.Required("txtFloor", &ItemRoomShowcase::txtFloor);
}

// The last text is a floor for a room, but a fixed caption for a person, as FillTiles uses one
// kind of tile for both.
void ItemRoomShowcase::Display(const std::string& name, const Ref<Texture>& icon, const std::string& floor) {
    txtName->text = name;
    imgIcon->texture = icon;
    txtFloor->text = floor;
}

void UiLevelUp::Describe(Schema<UiLevelUp>& schema) {
    schema.Required("btnClose", &UiLevelUp::btnClose);
    schema.Required("txtLevel", &UiLevelUp::txtLevel);
    schema.Required("objRoomShowcase", &UiLevelUp::objRoomShowcase);
    schema.Required("objMsg", &UiLevelUp::objMsg);
    schema.Required("arrItemRooms", &UiLevelUp::arrItemRooms);
    schema.Field("OnPoppedUp", &UiLevelUp::OnPoppedUp);
}

void UiLevelUp::OnFirstFrame() { btnClose->onClick.Add(this, &UiLevelUp::OnClickClose); }

void UiLevelUp::Display(int level, const InfoLevelReward& reward) {
    currentLevel = level;
    txtLevel->text = std::to_string(level + 1);
    JoinQueue();
    // Raised by Display itself, before the tiles or the message are set for this reward, so a
    // listener must not read them yet.
    OnPoppedUp.Raise();

    objMsg->SetActive(!reward.IsCanUnlockRoom());
    objRoomShowcase->SetActive(reward.IsCanUnlockRoom());
    if (reward.IsCanUnlockRoom()) FillTiles(reward);
}

// Rooms come first, then people, and whatever finds no tile left is dropped. With 4 tiles, a
// changed role and 2 rooms, tile 0 is left alone, tiles 1 and 2 are filled and tile 3 is hidden.
void UiLevelUp::FillTiles(const InfoLevelReward& reward) {
    // A change of role keeps the first tile as it is.
    size_t next = reward.isRoleChanged ? 1 : 0;
    const auto addTile = [&](const std::string& name, const Ref<Texture>& icon, const std::string& caption) {
        if (next >= arrItemRooms.size()) return;
        arrItemRooms[next]->SetActive(true);
        arrItemRooms[next++]->Display(name, icon, caption);
    };
    for (const Ref<D_Room>& room : reward.roomsToUnlock) addTile(room->nameRoom, room->iconRoom, room->GetFloor());
    if (reward.isUnlockHuman) {
        for (const InfoHuman& human : reward.infoHumans) addTile(human.name, human.icon, "Family Member");
    }
    for (; next < arrItemRooms.size(); ++next) arrItemRooms[next]->SetActive(false);
}

void UiLevelUp::Popup() {
    RudozoVidur::Instance->ToggleCanvasControl(false);
    StackPopup::Popup();
}

void UiLevelUp::OnClickClose() {
    // Compared with the level that counts from 0, so the question follows the popup whose text
    // reads 2.
    constexpr int kLevelToAskForRating = 1;
    SoundController::Instance->PlaySoundButton();
    // Before the next popup shows, which may take the controls away again.
    RudozoVidur::Instance->ToggleCanvasControl(true);
    LeaveQueue();
    if (currentLevel != kLevelToAskForRating || BriselDataManager::IsShowRateGame()) return;
    // Stored before the rating popup shows, so a later close at this level returns early.
    BriselDataManager::SetShowRateGame();
    PopupRateGame::GetInstance()->Show();
}

}  // namespace fennick
