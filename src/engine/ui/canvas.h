#pragma once

#include "engine/ui/element.h"

namespace fennick {

/// The root of a screen: an element that covers the window, in which a world position is a pixel.
/// Inside another canvas it is an ordinary element, but with an order of its own.
class Canvas : public Element {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Higher is in front, whatever the scene. Among equals, the later made is.
    int order = 0;

private:
    void OnCreate() override;
    Rect Place(Element* parent) override;
};

}  // namespace fennick
