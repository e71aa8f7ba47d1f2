/*
 * Describes the pass to the content schema, where its layers are required and its colour is
 * optional, and lists it with the render system while it is enabled.
 */
#include "engine/render/see_through_pass.h"

#include "engine/render/render_system.h"
#include "engine/scene/schema.h"

namespace fennick {

void SeeThroughPass::Describe(Schema<SeeThroughPass>& schema) {
    schema.Order(kEngineOrder);
    schema.Required("layers", &SeeThroughPass::layers);
    schema.Field("color", &SeeThroughPass::color);
}

CONTENT_TYPE(SeeThroughPass);

void SeeThroughPass::OnEnable() { SystemOf<RenderSystem>().seeThroughPasses.Add(this); }

void SeeThroughPass::OnDisable() { SystemOf<RenderSystem>().seeThroughPasses.Remove(this); }

}  // namespace fennick
