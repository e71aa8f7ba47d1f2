#pragma once

#include "engine/scene/component.h"
#include "game/house/digging/d_digging.h"

namespace fennick {

class Button;
class Image;
class Text;

/// A row of the dig shop: one upgrade, its level and the price of the next.
class ItemDigUpgrade : public Component {
public:
    static void Describe(Schema<ItemDigUpgrade>& schema);

    void Display(TypeDigUpgrade type, const InfoDigUpgrade& info);

    Event<> OnPurchased;

private:
    void OnFirstFrame() override;
    void OnClickBtnUpgrade();

    Ref<Button> btnPurchase;
    Ref<Text> txtName;
    Ref<Text> txtPrice;
    Ref<Image> imgIcon;
    Ref<Image> imgFillLevel;
    Ref<SceneObject> objMax;
    TypeDigUpgrade typeDigUpgrade = TypeDigUpgrade::Shovel;
    InfoDigUpgrade infoDigUpgrade;
};

}  // namespace fennick
