/*
 * Paints up to four rectangles around the area that the hole's image covers, leaving that area to
 * the image itself.
 */
#include "engine/ui/iris_mask.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"

namespace fennick {

CONTENT_TYPE(IrisMask);

void IrisMask::Describe(Schema<IrisMask>& schema) {
    schema.Extends<Graphic>();
    schema.Required("hole", &IrisMask::hole);
}

void IrisMask::Paint(Painter& painter) {
    const SceneObject& object = hole->Object();
    // Leads from the image's space to this element's, which holds only for a direct child; a
    // rotation is left out.
    const Mat4 toCover = ComposeMatrix(object.GetLocalPosition(), kNoRotation, object.GetLocalScale());
    const Rect all = painter.rect;
    const Rect gap = Transformed(hole->GetElement().GetLastRect(), toCover).Intersection(all);
    if (gap.IsEmpty() || !object.IsActive()) return painter.Fill(all, hole->color);

    // The sides take just the gap's height, so no two strips overlap and a translucent colour
    // stays even.
    painter.Fill({all.min, {all.max.x, gap.min.y}}, hole->color);
    painter.Fill({{all.min.x, gap.max.y}, all.max}, hole->color);
    painter.Fill({{all.min.x, gap.min.y}, {gap.min.x, gap.max.y}}, hole->color);
    painter.Fill({{gap.max.x, gap.min.y}, {all.max.x, gap.max.y}}, hole->color);
}

}  // namespace fennick
