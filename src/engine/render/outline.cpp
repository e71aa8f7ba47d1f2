/*
 * Describes the outline's fields to the content schema, and keeps the component in the render
 * system's roster for as long as it is enabled.
 */
#include "engine/render/outline.h"

#include "engine/render/render_system.h"
#include "engine/scene/schema.h"

namespace fennick {

void Outline::Describe(Schema<Outline>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("highlighted", &Outline::highlighted);
    schema.Field("color", &Outline::color);
    schema.Field("width", &Outline::width);
    schema.Operation("SetHighlighted", &Outline::SetHighlighted);
}

CONTENT_TYPE(Outline);

// It joins whether highlighted or not, so switching the highlight needs no change to the roster.
void Outline::OnEnable() { SystemOf<RenderSystem>().outlines.Add(this); }

void Outline::OnDisable() { SystemOf<RenderSystem>().outlines.Remove(this); }

}  // namespace fennick
