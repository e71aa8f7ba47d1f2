#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace fennick {

/// A rectangle that hangs from an anchor in the nearest element above it. Its pivot is its object's position, so it is
/// moved, turned and scaled like any object; when the anchor moves, the object moves with it.
class Element : public Component {
public:
    static void Describe(Schema<Element>& schema);

    /// In the object's own space, in layout units.
    Rect GetRect();
    Vec2 GetSize() { return GetRect().GetSize(); }
    /// An axis along which the anchor is a span keeps following that span.
    void SetSize(Vec2 newSize);

    /// From the anchor to the pivot.
    Vec2 GetOffset();
    void SetOffset(Vec2 offset);

    Anchor GetAnchor() const;
    void SetAnchor(const Anchor& newAnchor);

    /// In pixels, on a screen canvas.
    Rect GetScreenRect();
    bool Contains(Vec2 screenPoint);

    /// Lays out this element and all that is shown below it. The screens do so in every frame.
    void LayOut();
    /// The rectangle as it was last laid out, which costs nothing to ask for.
    const Rect& GetLastRect() const { return rect; }
    /// For layouts: centres the element on a point of its parent, in place of following its anchor.
    void PutInSlot(Vec2 center);

protected:
    void OnEnable() override;
    /// Moves the object to where it belongs, and returns its rectangle.
    virtual Rect Place(Element* parent);

private:
    void OnObjectChanged(ObjectChange change) override;

    void TakeObjectOffset();
    Element* FindParent() const;
    void Refresh();
    void Follow(Element* parent);
    void FollowBelow(const SceneObject& object);
    void Arrange();
    void LayOutBelow(const SceneObject& object);
    void HangFrom(Element& parent, Vec2 point);
    void MoveTo(Vec2 point);

    std::optional<Anchor> anchor;
    std::optional<Anchor> pivot;
    std::optional<Vec2> size;
    Insets margin;
    /// The offset to start from, until there is a parent to measure it in.
    Vec2 at;

    Rect rect;
    Ref<Element> lastParent;
    Vec2 anchorPoint;
    bool hung = false;
    bool measured = false;
    bool inSlot = false;
    bool arranging = false;
};

}  // namespace fennick
