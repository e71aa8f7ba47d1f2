/*
 * Reads a surface's texture offset on the first frame, then advances it every frame and writes it
 * back to the same material slot.
 */
#include "game/world/effects/auto_scroll_uv.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(AutoScrollUV);

void AutoScrollUV::Describe(Schema<AutoScrollUV>& schema) {
    schema.Field("targetMaterialSlot", &AutoScrollUV::targetMaterialSlot);
    schema.Field("scrollSpeed", &AutoScrollUV::scrollSpeed);
}

void AutoScrollUV::OnFirstFrame() {
    meshRenderer = Object().Find<MeshRenderer>();
    if (!meshRenderer) throw Error("a scrolling texture needs a mesh beside it");
    offset = meshRenderer->GetSurface(targetMaterialSlot).uvOffset;
}

void AutoScrollUV::OnFrame() {
    // Scaled by frame time: a speed of 0.5 over a 0.02 second frame adds 0.01.
    offset += Time::GetDelta() * scrollSpeed;
    meshRenderer->SetUvOffset(offset, targetMaterialSlot);
}

}  // namespace fennick
