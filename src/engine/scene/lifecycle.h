#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

enum class AppEvent { Pause, Resume, Quit };

/// Takes components through their hooks, from creation to the release of their memory.
class Lifecycle {
public:
    void Admit(Component& component);
    /// Brings one component's hooks up to date with its switches.
    void Update(Component& component);
    /// The same for whole trees, as one batch.
    void UpdateActivity(const std::vector<SceneObject*>& roots);

    void RunFirstFrames();
    void RunPhysicsSteps() { Tick(physicsStepList, Hook::PhysicsStep, &Component::OnPhysicsStep); }
    void RunFrames() { Tick(frameList, Hook::Frame, &Component::OnFrame); }
    void RunAfterFrames() { Tick(afterFrameList, Hook::AfterFrame, &Component::OnAfterFrame); }
    void Announce(AppEvent event);

    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyNow(std::vector<SceneObject*> roots);
    void RemoveLater(Component& component) { doomedComponents.emplace_back(component); }
    void RemoveNow(Component& component);
    /// Keeps the memory of something that has ended until the frame's end.
    void Bury(std::unique_ptr<Tracked> ended) { graveyard.push_back(std::move(ended)); }
    /// Carries out the deferred destructions, and frees what has ended.
    void EndFrame();
    /// Once this frame's buried things are freed, their memory goes back to the system, as after a whole scene.
    void HandBackMemoryAtFrameEnd() { handBackMemory = true; }

private:
    using Method = void (Component::*)();

    /// The components that take one of the regular hooks, in running order.
    struct TickList {
        std::vector<Ref<Component>> members;
        bool sorted = true;
    };

    static bool RunsBefore(const Ref<Component>& a, const Ref<Component>& b);
    static void Call(Component& component, Method hook);
    static void MarkActivity(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void EndLives(SceneObject& object);
    void Tick(TickList& list, Hook hook, Method method);
    void Finish(Component& component);

    std::int64_t lastSerial = 0;
    std::vector<Ref<Component>> awaitingFirstFrame;
    TickList physicsStepList, frameList, afterFrameList;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> graveyard;
    bool handBackMemory = false;
};

}  // namespace fennick
