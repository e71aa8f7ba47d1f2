/*
 * Runs the frame drawer in the draw phase and keeps the statistics of its latest frame for others
 * to read.
 */
#include "engine/render/render_system.h"

#include "engine/render/draw/frame_drawer.h"

namespace fennick {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::OnPhase(Phase phase) {
    if (phase != Phase::Draw) return;
    // Made at the first draw, so a run that never draws has no drawer.
    if (!drawer) drawer = std::make_unique<FrameDrawer>(*this);
    stats = drawer->Draw();
}

std::optional<float> RenderSystem::FindDrawnGround(Vec3 from, float reach, const SceneObject& ignored) const {
    // Before the first draw there are no instances to search, and the answer is empty.
    return drawer ? drawer->GetInstances().FindGround(from, reach, ignored) : std::nullopt;
}

FrameStats GetFrameStats() { return SystemOf<RenderSystem>().stats; }

}  // namespace fennick
