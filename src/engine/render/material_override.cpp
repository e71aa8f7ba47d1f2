/*
 * Passes a set of surface changes on to the mesh renderers at and below an object. After loading,
 * `ApplyWithThoseBelow` writes the loaded fields into the matching slots; later the setters write
 * single values. Both ways go through `ForEachSlot`, which picks the slots by name.
 */
#include "engine/render/material_override.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

void MaterialOverride::Describe(Schema<MaterialOverride>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("slot", &MaterialOverride::slot);
    schema.Field("material", &MaterialOverride::material);
    schema.Field("color", &MaterialOverride::color);
    schema.Field("texture", &MaterialOverride::texture);
    schema.Field("uvOffset", &MaterialOverride::uvOffset);
    schema.Field("flashColor", &MaterialOverride::flashColor);
    schema.Field("floats", &MaterialOverride::floats);
    schema.Operation("SetColor", &MaterialOverride::SetColor);
    schema.Operation("SetTexture", &MaterialOverride::SetTexture);
    schema.Operation("SetMaterial", &MaterialOverride::SetMaterial);
    schema.AfterLoad(&MaterialOverride::ApplyWithThoseBelow);
}

CONTENT_TYPE(MaterialOverride);

// This writes to the renderers alone and leaves the `color` field as it was loaded. If no slot
// matches, nothing happens.
void MaterialOverride::SetColor(Color newColor) {
    ForEachSlot([&](MeshRenderer& renderer, int index) { renderer.SetColor(newColor, index); });
}

void MaterialOverride::SetTexture(const Ref<Texture>& newTexture) {
    ForEachSlot([&](MeshRenderer& renderer, int index) { renderer.SetTexture(newTexture, index); });
}

void MaterialOverride::SetMaterial(const Ref<Material>& newMaterial) {
    ForEachSlot([&](MeshRenderer& renderer, int index) { renderer.SetMaterial(newMaterial, index); });
}

// Applying this one overwrites what overrides further down have set, so those are applied again
// after it. That holds whichever of them loads first, as long as the search gives parents before
// their children.
void MaterialOverride::ApplyWithThoseBelow() const {
    for (const auto& below : Object().FindAllInChildren<MaterialOverride>(Search::IncludeHidden)) below->Apply();
}

void MaterialOverride::Apply() const {
    const int changed = ForEachSlot([this](MeshRenderer& renderer, int index) {
        // What is not set is skipped, so that a value from an override further up stays. The
        // setters fill separate fields of a slot, and a new material does not wipe out a colour
        // set before it.
        if (material) renderer.SetMaterial(material, index);
        if (color) renderer.SetColor(*color, index);
        if (texture) renderer.SetTexture(texture, index);
        if (uvOffset) renderer.SetUvOffset(*uvOffset, index);
        if (flashColor) renderer.SetFlashColor(*flashColor, index);
        for (const auto& [which, value] : floats) renderer.SetFloat(which, value, index);
    });
    // An empty name matches every slot, so a count of 0 then means that there were no slots at
    // all. With a name, it may also be misspelt.
    if (changed == 0 && slot.empty()) throw Error("{} has no model", Object().GetPath());
    if (changed == 0) throw Error("{} has no material slot '{}'", Object().GetPath(), slot);
}

// Slots of the same name in several renderers are all changed, and each counts. Hidden objects are
// included, so they already look right when they are shown.
int MaterialOverride::ForEachSlot(const std::function<void(MeshRenderer&, int)>& change) const {
    int count = 0;
    for (const Ref<MeshRenderer>& renderer : Object().FindAllInChildren<MeshRenderer>(Search::IncludeHidden)) {
        for (int index = 0; index < renderer->GetSlotCount(); ++index) {
            if (!slot.empty() && renderer->GetSlotName(index) != slot) continue;
            change(*renderer, index);
            ++count;
        }
    }
    return count;
}

}  // namespace fennick
