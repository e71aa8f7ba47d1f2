#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/render/frame_stats.h"
#include "engine/scene/system.h"

namespace fennick {

class Camera;
class FlatMesh;
class FlatRenderer;
class FrameDrawer;
class Lighting;
class MeshRenderer;
class Outline;
class SceneObject;
class SeeThroughPass;

/// The running components of one type, in the order that they were switched on.
template <class T>
class Roster {
public:
    void Add(T* member) { members.push_back(member); }
    void Remove(T* member) {
        if (const auto found = std::ranges::find(members, member); found != members.end()) members.erase(found);
    }

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<T*> members;
};

/// Knows all that there is to draw, and draws it. It touches GL only in a frame that is drawn.
class RenderSystem : public System {
public:
    struct Overlay {
        Lifeline owner;
        std::function<void(FlatMesh&)> paint;
    };

    RenderSystem();
    ~RenderSystem() override;

    /// While a frame is being drawn: the height of the first solid mesh below a point, outside `ignored`.
    std::optional<float> FindDrawnGround(Vec3 from, float reach, const SceneObject& ignored) const;

    Roster<Camera> cameras;
    Roster<MeshRenderer> meshes;
    Roster<FlatRenderer> flats;
    Roster<Lighting> lightings;
    Roster<Outline> outlines;
    Roster<SeeThroughPass> seeThroughPasses;
    Overlay overlay;
    FrameStats stats;

private:
    void OnPhase(Phase phase) override;

    std::unique_ptr<FrameDrawer> drawer;
};

}  // namespace fennick
