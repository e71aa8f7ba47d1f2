#pragma once

#include <optional>

#include "base/color.h"
#include "engine/ui/element.h"

namespace fennick {

/// How an element is shown, as it and those above it have decided.
struct Appearance {
    /// From the element's own space to screen pixels, or to the world.
    Mat4 matrix{1};
    Color tint;
    std::optional<Rect> clip;
    /// Whether controls answer.
    bool interactable = true;
    /// Whether anything stops a touch.
    bool blocks = true;
};

/// Base of the components that work on their object's element. Without one, the object gets one that fills its parent.
class Widget : public Component {
public:
    static void Describe(Schema<Widget>& schema);

    Element& GetElement() const;

    /// Sizes or places elements. It runs whenever a rectangle is asked for, so it must be safe to repeat.
    virtual void Arrange() {}
    /// Once a frame while shown, whatever the time scale, and under an ad too.
    virtual void Animate(float /*realSeconds*/) {}
    /// Changes how this element and all below it are shown.
    virtual void Affect(Appearance&) const {}

protected:
    void OnCreate() override { GetElement(); }

private:
    mutable Ref<Element> element;
};

}  // namespace fennick
