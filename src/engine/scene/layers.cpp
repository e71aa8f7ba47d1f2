/*
 * Resolves the layer names and numbers that content writes to indexes and 32-bit sets. Names are
 * looked up in the current world's settings, so the World has to exist before one is resolved.
 */
#include "engine/scene/layers.h"

#include "base/text.h"
#include "engine/scene/world.h"

namespace fennick {

int Layers::Named(std::string_view name) {
    const ContentNode* entry = World::Current().GetSettings()["layers"].Find(name);
    if (!entry) throw Error("there is no layer '{}'", name);
    return entry->AsInt();
}

int Layers::FromContent(const ContentNode& node) {
    const auto number = ParseInt(node.AsText());
    // Text that parses as a number is taken as it stands, and only other text is looked up as a
    // name.
    const int layer = number ? *number : node.Blame([&] { return Named(node.AsText()); });
    if (layer < 0 || layer >= kCount) node.Fail("layers are numbered from 0 to {}", kCount - 1);
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Named(name);
    return mask;
}

LayerMask LayerMask::FromContent(const ContentNode& node) {
    if (node.IsText() && node.AsText() == "all") return All();
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        // `{except: [0, 1]}` first gives the bits 0x3, then their complement 0xFFFFFFFC.
        return ~FromContent(node["except"]);
    }
    LayerMask mask;
    for (const ContentNode& layer : node.AsList()) mask.bits |= 1u << Layers::FromContent(layer);
    return mask;
}

}  // namespace fennick
