#pragma once

#include <cstdint>

#include "game/house/screens/popup_stacker.h"

namespace fennick {

/// A card of the game's own, such as the welcome and the chase invitation. Shown in any way, it asks for its turn
/// among the house's popups and stays out of sight until it comes. While it shows, the house holds still: the family
/// lets the pet be, the energy keeps, and the controls are away. `Dismiss` is the way out; the house goes on once the
/// popups that asked meanwhile have had their turns too.
class HouseCard : public StackPopup {
public:
    static void Describe(Schema<HouseCard>& schema);

    void Popup() override;
    void Dismiss();

private:
    enum class Turn : std::uint8_t { None, Waiting, Shown };

    void OnEnable() override;
    void OnFrame() override;

    static void HoldTheHouse();
    static void LetTheHouseGoOn();

    Turn turn = Turn::None;
};

}  // namespace fennick
