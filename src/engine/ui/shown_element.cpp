/*
 * Collects the elements to show, each with the look gathered on the way down to it, and answers
 * touches and paints from that. The look goes to each child by value after the element's own
 * widgets have changed it, so an effect reaches what is below but not the siblings. Touch tests go
 * by the object's world matrix, painting by the look.
 */
#include "engine/ui/shown_element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer.h"

namespace fennick {

Rect ShownElement::GetVisibleRect() const {
    const Rect whole = Transformed(element->GetLastRect(), element->Object().GetWorldMatrix());
    return look.clip ? whole.Intersection(*look.clip) : whole;
}

bool ShownElement::StopsTouches() const {
    return look.blocks && std::ranges::any_of(element->Object().GetComponents(), [](Component* component) {
               const auto* graphic = dynamic_cast<Graphic*>(component);
               return component->IsEnabled() &&
                      (dynamic_cast<PointerListener*>(component) || (graphic && graphic->blocks));
           });
}

bool ShownElement::Covers(Vec2 screenPoint) const {
    const Rect visible = GetVisibleRect();
    // The visible rectangle is upright, so a turned element needs the second test, in its own
    // space.
    return !visible.IsEmpty() && visible.Contains(screenPoint) &&
           element->GetLastRect().Contains(element->Object().PointToLocal({screenPoint, 0}));
}

void ShownElement::Paint(FlatMesh& mesh, std::optional<float> pixelsPerUnit) const {
    for (const Ref<Graphic>& graphic : element->Object().FindAll<Graphic>()) {
        if (!graphic->IsEnabled()) continue;
        Painter painter{mesh, look, element->GetLastRect(), pixelsPerUnit};
        // The clip is in screen pixels, which mean nothing without a pixel scale.
        if (!pixelsPerUnit) painter.look.clip.reset();
        mesh.SetClip(painter.look.clip);
        Guarded(graphic.GetLifeline(), [&] { graphic->Paint(painter); });
        // The next graphic starts from plain alpha, whatever blend this one set.
        mesh.SetBlend(FlatBlend::Alpha);
    }
}

void ListShown(const SceneObject& root, Appearance look, std::vector<ShownElement>& shown) {
    if (const Ref<Element> element = root.Find<Element>()) {
        // Walked in place, since this runs for every element a few times a frame.
        for (Component* component : root.GetComponents()) {
            const auto* widget = dynamic_cast<Widget*>(component);
            if (widget && widget->IsEnabled()) widget->Affect(look);
        }
        // Returning here leaves out the children as well.
        if (look.tint.a <= 0) return;
        shown.push_back({element, look});
    }
    for (int i = 0; i < root.GetChildCount(); ++i) {
        const SceneObject& child = root.GetChild(i);
        if (!child.IsActiveSelf() || child.Find<Canvas>()) continue;
        Appearance inner = look;
        inner.matrix *= ComposeMatrix(child.GetLocalPosition(), child.GetLocalRotation(), child.GetLocalScale());
        ListShown(child, inner, shown);
    }
}

}  // namespace fennick
