/*
 * Keeps an instance for each running renderer that has a mesh, and finds the ground below a point.
 * Update drops what has gone, pairs the remaining instances with the roster, brings each up to
 * date and finally removes empty batches. FindGround uses the bounds and matrices from the last
 * Update, so it does not see later movement.
 */
#include "engine/render/draw/mesh_instances.h"

#include <glm/gtx/intersect.hpp>

namespace fennick {
namespace {

/// How many times `direction` it is to the part's nearest triangle ahead.
float CastAt(const MeshPart& part, Vec3 origin, Vec3 direction) {
    // Infinity stands for no hit, and loses every comparison for the nearest.
    float nearest = kInfinity;
    for (size_t i = 0; i < part.indices.size(); i += 3) {
        const auto corner = [&](int k) { return part.positions[part.indices[i + k]]; };
        Vec2 across;
        float along = 0;
        if (glm::intersectRayTriangle(origin, direction, corner(0), corner(1), corner(2), across, along) &&
            along >= 0) {
            nearest = std::min(nearest, along);
        }
    }
    return nearest;
}

}  // namespace

void MeshInstances::Update(const Roster<MeshRenderer>& renderers, const Light& newLight) {
    // A mesh made at run time may have gone, and another may have its address by now.
    std::erase_if(instances, [](const auto& instance) {
        const MeshRenderer* renderer = instance->renderer.Get();
        return !renderer || !renderer->IsRunning() || !renderer->mesh || renderer->mesh != instance->mesh.mesh;
    });
    // Instances hold plain references to these entries, so those whose mesh has gone had to be
    // erased first.
    std::erase_if(meshes, [](const auto& entry) { return !entry.second.mesh; });

    // Both lists are in the order of being switched on, so one walk pairs them.
    const bool lightChanged = std::exchange(light, newLight) != newLight;
    std::vector<std::unique_ptr<MeshInstance>> before = std::exchange(instances, {});
    instances.reserve(before.size());
    auto next = before.begin();
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->mesh) continue;
        // The search resumes after the last match, so it never meets the pointers already moved
        // out. A newcomer is not found and leaves `next` where it was.
        const auto found =
            std::find_if(next, before.end(), [&](const auto& known) { return known->renderer == renderer; });
        if (found == before.end()) {
            instances.push_back(std::make_unique<MeshInstance>(*renderer, GetGpuMesh(*renderer->mesh)));
        } else {
            instances.push_back(std::move(*found));
            next = found + 1;
        }
        instances.back()->Update(light, lightChanged, batches);
    }
    // Unmatched instances go before the batches are checked, because their baked parts refer to
    // batches.
    before.clear();
    std::erase_if(batches, [](const auto& entry) { return entry.second.IsEmpty(); });
}

// Entries of an unordered_map stay in place as it grows, which keeps the instances' references
// valid.
GpuMesh& MeshInstances::GetGpuMesh(Mesh& mesh) { return meshes.try_emplace(&mesh, mesh).first->second; }

std::optional<float> MeshInstances::FindGround(Vec3 from, float reach, const SceneObject& ignored) const {
    float drop = reach;
    for (const auto& instance : instances) {
        const Bounds& box = instance->bounds;
        if (from.x < box.min.x || from.x > box.max.x || from.z < box.min.z || from.z > box.max.z) continue;
        // From a height of 10 with a reach of 5, a box whose top is at 4 is skipped. Each hit
        // shortens `drop`, so later boxes face a stricter test.
        if (from.y < box.min.y || from.y - drop > box.max.y) continue;
        if (instance->renderer->GetSkeleton() || instance->renderer->Object().IsWithin(ignored)) continue;

        const Mat4 toLocal = glm::inverse(instance->toWorld);
        for (size_t i = 0; i < instance->parts.size(); ++i) {
            if (instance->parts[i].surface.IsBlended()) continue;
            // The direction is not normalised in local space, so the result still counts world
            // units. In an object scaled by 2, down has length 0.5, and a floor 3 units below is
            // 1.5 local units away, which is 3 times that.
            drop = std::min(drop,
                            CastAt(instance->mesh.mesh->parts[i], toLocal * Vec4(from, 1), toLocal * Vec4(kDown, 0)));
        }
    }
    // A surface at exactly `reach` counts as no ground.
    return drop < reach ? std::optional(from.y - drop) : std::nullopt;
}

}  // namespace fennick
