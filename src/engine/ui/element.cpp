/*
 * Computes rectangles from the top down and keeps objects at their anchors. Refresh brings the
 * elements above up to date first, Follow then places this one and passes a changed rectangle on
 * to those below, and Arrange lets the object's widgets react. LayOut does the same for the whole
 * shown tree. `anchorPoint` remembers where the anchor last was, so that later moves can be
 * applied as differences.
 */
#include "engine/ui/element.h"

#include "engine/scene/schema.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_canvas.h"

namespace fennick {

CONTENT_TYPE(Element);

void Element::Describe(Schema<Element>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("anchor", &Element::anchor);
    schema.Field("pivot", &Element::pivot);
    schema.Field("size", &Element::size);
    schema.Field("margin", &Element::margin);
    schema.Field("at", &Element::at);
    schema.Copied(&Element::anchorPoint);
    schema.Copied(&Element::hung);
    schema.AfterLoad(&Element::TakeObjectOffset);
}

/// The object's own `at` and `repeat` count from the anchor too.
void Element::TakeObjectOffset() {
    if (Find<WorldCanvas>()) return;
    at += Vec2(Object().GetLocalPosition());
    // The position has to be zero, since HangFrom leaves an element alone that has one when it is
    // first hung. An `at` of 10 and a position of 5 become an offset of 15.
    MoveTo({});
}

Rect Element::GetRect() {
    Refresh();
    return rect;
}

void Element::SetSize(Vec2 newSize) {
    size = newSize;
    Follow(FindParent());
}

Vec2 Element::GetOffset() {
    Refresh();
    return hung ? Vec2(Object().GetLocalPosition()) - anchorPoint : at;
}

void Element::SetOffset(Vec2 offset) {
    Refresh();
    at = offset;
    if (hung) MoveTo(anchorPoint + offset);
}

// Without an anchor, an element with a size is centred and one without a size fills its parent.
Anchor Element::GetAnchor() const { return anchor.value_or(size ? Anchor{} : Anchor{Vec2(0), Vec2(1)}); }

void Element::SetAnchor(const Anchor& newAnchor) {
    anchor = newAnchor;
    Refresh();
}

Rect Element::GetScreenRect() {
    Refresh();
    return Transformed(rect, Object().GetWorldMatrix());
}

bool Element::Contains(Vec2 screenPoint) {
    // The first test is against the upright box around a turned element; the second, in its own
    // space, rules out the corners of that box. The first call also refreshes `rect` for the
    // second.
    return GetScreenRect().Contains(screenPoint) && rect.Contains(Object().PointToLocal({screenPoint, 0}));
}

void Element::LayOut() {
    Refresh();
    LayOutBelow(Object());
}

void Element::LayOutBelow(const SceneObject& object) {
    for (int i = 0; i < object.GetChildCount(); ++i) {
        const SceneObject& child = object.GetChild(i);
        if (!child.IsActiveSelf()) continue;
        Element* element = child.Find<Element>().Get();
        if (element) {
            element->Follow(this);
            element->Arrange();
        }
        (element ? element : this)->LayOutBelow(child);
    }
}

void Element::PutInSlot(Vec2 center) {
    // The position is that of the pivot, not the centre: a 40 by 20 element with its pivot at the
    // bottom left goes to (80, 40) for a slot at (100, 50).
    const Vec2 point = center - rect.GetCenter();
    // Only a change of slot moves it, so that it can still be animated there.
    if (std::exchange(inSlot, true) && point == anchorPoint) return;
    anchorPoint = point;
    MoveTo(point);
}

void Element::OnEnable() {
    // What is above has been laid out already, on being shown or in the last frame.
    Element* parent = FindParent();
    Follow(parent);
    // Gives the layout widgets above a chance to place the newcomer before its own widgets are
    // arranged.
    if (parent) parent->Arrange();
    Arrange();
}

void Element::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Parent) Follow(FindParent());
}

Element* Element::FindParent() const {
    const Ref<SceneObject> above = Object().GetParent();
    return above ? above->FindInParents<Element>().Get() : nullptr;
}

void Element::Refresh() {
    // A widget that asks for the rectangle while being arranged gets the current one, without
    // starting over.
    if (arranging) return;
    Element* parent = FindParent();
    if (parent) parent->Refresh();
    Follow(parent);
    Arrange();
}

void Element::Follow(Element* parent) {
    const Rect before = std::exchange(rect, Place(parent));
    // The first measurement is passed on even if it equals the initial rectangle.
    if (!std::exchange(measured, true) || before.min != rect.min || before.max != rect.max) FollowBelow(Object());
}

void Element::FollowBelow(const SceneObject& object) {
    for (int i = 0; i < object.GetChildCount(); ++i) {
        if (const Ref<Element> element = object.GetChild(i).Find<Element>()) {
            element->Follow(this);
        } else {
            FollowBelow(object.GetChild(i));
        }
    }
}

void Element::Arrange() {
    if (std::exchange(arranging, true)) return;
    for (const Ref<Widget>& widget : Object().FindAll<Widget>()) {
        if (widget->IsEnabled()) Guarded(widget.GetLifeline(), [&] { widget->Arrange(); });
    }
    arranging = false;
}

Rect Element::Place(Element* parent) {
    const Anchor hook = GetAnchor();
    const Rect area = parent ? margin.Shrink(parent->rect) : Rect{};
    const Rect span{PointIn(area, hook.min), PointIn(area, hook.max)};
    const Vec2 fractions = pivot ? pivot->min : hook.pivot;
    if (parent) HangFrom(*parent, PointIn(span, fractions));

    Vec2 extent = size.value_or(Vec2(0));
    for (int axis = 0; axis < 2; ++axis) {
        // A span overrides the size on its axis: 0 to 1 in a parent 200 wide with margins of 10
        // gives 180. Margins wider than the parent give 0, not a negative size.
        if (hook.min[axis] != hook.max[axis]) extent[axis] = std::max(span.GetSize()[axis], 0.f);
    }
    return {-extent * fractions, extent * (1.f - fractions)};
}

void Element::HangFrom(Element& parent, Vec2 point) {
    const Vec2 position = Object().GetLocalPosition();
    if (!std::exchange(hung, true)) {
        // A copy that was spawned at a position stays there.
        if (position == Vec2(0)) MoveTo(point + at);
    } else if (lastParent && lastParent != &parent) {
        // Re-parenting has settled the pose already.
        inSlot = false;
    } else if (inSlot) {
        // The anchor is not recorded either, because `anchorPoint` holds the slot's point, which
        // PutInSlot compares with.
        return;
    } else if (point != anchorPoint) {
        // Moves by the anchor's own shift, so an offset made by animation survives: at 12 with the
        // anchor going from 10 to 30, it lands on 32.
        MoveTo(position + point - anchorPoint);
    }
    lastParent = parent;
    anchorPoint = point;
}

void Element::MoveTo(Vec2 point) { Object().SetLocalPosition({point, Object().GetLocalPosition().z}); }

}  // namespace fennick
