#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class ContentShop;
class Image;
class Texture;
class UiShop;

/// A tab of the wardrobe, which opens its page.
class TabShop : public Component {
public:
    static void Describe(Schema<TabShop>& schema);

    void Initialize(ContentShop& content, UiShop& shop);
    void Toggle(bool isOn);

private:
    Ref<Button> btnTab;
    /// Off, then on.
    std::vector<Ref<Texture>> arrSpriteOnOff;
    Ref<Image> imgTab;
    Ref<UiShop> uiShop;
    Ref<ContentShop> contentShop;
};

}  // namespace fennick
