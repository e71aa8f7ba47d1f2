#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/frame_stats.h"
#include "engine/scene/system.h"

namespace fennick {

class Camera;
class FlatMesh;
class FlatRenderer;
class FrameDrawer;
class MeshRenderer;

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

    Roster<Camera> cameras;
    Roster<MeshRenderer> meshes;
    Roster<FlatRenderer> flats;
    Overlay overlay;
    FrameStats stats;

private:
    void OnPhase(Phase phase) override;

    std::unique_ptr<FrameDrawer> drawer;
};

}  // namespace fennick
