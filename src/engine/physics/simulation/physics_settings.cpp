/*
 * Reads gravity and the layers that ignore each other from the settings content, and stores every
 * such pair in both directions.
 */
#include "engine/physics/simulation/physics_settings.h"

#include "engine/content/content_files.h"

namespace fennick {

PhysicsSettings PhysicsSettings::Load() {
    const ContentNode& file = ContentFiles::ReadYaml("settings/physics.yaml");
    file.AllowOnly({"gravity", "ignore"});
    PhysicsSettings settings{.gravity = kDown * file["gravity"].AsFloat()};
    for (const ContentNode& entry : file["ignore"].AsMap()) {
        const int layer = Layers::FromContent(entry.KeyAsNode());
        const LayerMask others = LayerMask::FromContent(entry);
        settings.ignored[layer].bits |= others.bits;
        // Mirrors the entry: if layer 2 lists layer 5, bit 2 is also set in ignored[5].
        for (int other = 0; other < Layers::kCount; ++other) {
            if (others.Contains(other)) settings.ignored[other].bits |= 1u << layer;
        }
    }
    return settings;
}

}  // namespace fennick
