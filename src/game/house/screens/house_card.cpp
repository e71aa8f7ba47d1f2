#include "game/house/screens/house_card.h"

#include "engine/scene/schema.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"

namespace fennick {

CONTENT_TYPE(HouseCard);

void HouseCard::Describe(Schema<HouseCard>& schema) { schema.Operation("Dismiss", &HouseCard::Dismiss); }

void HouseCard::OnEnable() {
    switch (turn) {
        case Turn::Shown: return;
        case Turn::Waiting: SetActive(false); return;
        case Turn::None:
            turn = Turn::Waiting;
            JoinQueue();
            // Another popup is on the screen: this one waits out of sight.
            if (turn == Turn::Waiting) SetActive(false);
            return;
    }
}

void HouseCard::Popup() {
    turn = Turn::Shown;
    HoldTheHouse();
    StackPopup::Popup();
}

void HouseCard::Dismiss() {
    if (turn != Turn::Shown) return;
    turn = Turn::None;
    LeaveQueue();
    UiBrain::Instance->popupStacker->WhenEmpty({UiBrain::Instance, &HouseCard::LetTheHouseGoOn});
}

void HouseCard::OnFrame() {
    // A throw that lands, or a member who comes round from a prank, would start a chase afresh.
    if (turn == Turn::Shown) RudozoVidur::Instance->roomManager->familyController->LetThePetBe();
}

void HouseCard::HoldTheHouse() {
    RudozoVidur& house = *RudozoVidur::Instance;
    house.roomManager->familyController->LetThePetBe();
    house.energySystem->isDeaccelerate = false;
    house.ToggleCanvasControl(false);
}

void HouseCard::LetTheHouseGoOn() {
    RudozoVidur& house = *RudozoVidur::Instance;
    house.energySystem->isDeaccelerate = true;
    house.ToggleCanvasControl(true);
}

}  // namespace fennick
