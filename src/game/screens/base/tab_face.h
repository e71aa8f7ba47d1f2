#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Image;
class Texture;

/// The face of a tab's button, which shows whether its page is the open one.
class TabFace : public Component {
public:
    static void Describe(Schema<TabFace>& schema);

    void SetOpen(bool isOpen);

private:
    Ref<Image> image;
    Ref<Texture> open;
    Ref<Texture> closed;
};

}  // namespace fennick
