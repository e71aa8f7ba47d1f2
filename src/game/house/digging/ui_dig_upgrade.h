#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class ItemDigUpgrade;
class Text;

/// The dig shop: sell the bag, recharge the battery and buy upgrades.
class UiDigUpgrade : public Component {
public:
    static void Describe(Schema<UiDigUpgrade>& schema);

    void Toggle(bool isOn);
    void Initialize();
    void Refresh() { Initialize(); }

private:
    void OnFirstFrame() override;
    void OnClickSell();
    void OnClickRecharge();
    void OnClickClose();

    Ref<Text> txtNumberOfOres;
    Ref<Text> txtAmountCoinIfSell;
    Ref<Text> txtPriceToFullRecharge;
    Ref<Button> btnClose;
    Ref<Button> btnSell;
    Ref<Button> btnRecharge;
    std::vector<Ref<ItemDigUpgrade>> arrItems;
};

}  // namespace fennick
