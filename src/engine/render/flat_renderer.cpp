/*
 * Puts flat renderers on the render system's list while they are enabled, and hands it the painter
 * of the overlay.
 */
#include "engine/render/flat_renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/schema.h"

namespace fennick {

void FlatRenderer::Describe(Schema<FlatRenderer>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("seeThrough", &FlatRenderer::seeThrough);
    schema.Field("paintOrder", &FlatRenderer::paintOrder);
}

void FlatRenderer::OnEnable() { SystemOf<RenderSystem>().flats.Add(this); }

void FlatRenderer::OnDisable() { SystemOf<RenderSystem>().flats.Remove(this); }

// There is one overlay, so a new painter replaces the last. It is stored along with its owner's
// lifeline.
void SetOverlayPainter(const Owner& owner, std::function<void(FlatMesh&)> paint) {
    SystemOf<RenderSystem>().overlay = {owner.lifeline, std::move(paint)};
}

}  // namespace fennick
