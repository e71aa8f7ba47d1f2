#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Element;
class Image;
class Texture;

/// A small sign that a stat went up: its icon flashes in and fades away.
class ItemStatIncrease : public Component {
public:
    static void Describe(Schema<ItemStatIncrease>& schema);

    void Display(const Ref<Texture>& sprite);
    void Fade(float value, float duration);
    Element& RectTransform() const;

    std::vector<Ref<Image>> arrDisplay;
    Ref<Image> icon;
};

}  // namespace fennick
