/*
 * Draws one texture whenever the component is enabled and puts it on all the renderers, so that
 * they match. With no textures they keep what they have, and a later draw may repeat the last one.
 */
#include "game/world/decor/random_texture.h"

#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(RandomTexture);

void RandomTexture::Describe(Schema<RandomTexture>& schema) {
    schema.Required("renderers", &RandomTexture::renderers);
    schema.Required("textures", &RandomTexture::textures);
}

void RandomTexture::OnEnable() {
    if (!textures.empty()) SetTexture(textures[Random::Index(textures.size())]);
}

void RandomTexture::SetTexture(const Ref<Texture>& tex) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetTexture(tex);
}

}  // namespace fennick
