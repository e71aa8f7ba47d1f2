#include "engine/scene/engine.h"

#include <fmt/format.h>
#include "engine/content/content_files.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

std::string DescribeObject(std::string_view path) {
    const Ref<SceneObject> found = Scenes::FindObject(path);
    if (!found) return "null";
    const Vec3 at = found->GetPosition();
    const Vec3 forward = found->GetForward();
    return fmt::format(R"({{"active": {}, "position": [{}, {}, {}], "forward": [{}, {}, {}]}})", found->IsActive(),
                       at.x, at.y, at.z, forward.x, forward.y, forward.z);
}

}  // namespace

Engine::Engine(Platform& platform) : platform(platform), world(std::make_unique<World>()) {
    ContentFiles::AddFolder(platform.GetContentFolder());
    platform.onPause.Add(this, [this] { world->lifecycle.Announce(AppEvent::Pause); });
    platform.onResume.Add(this, [this] { world->lifecycle.Announce(AppEvent::Resume); });
    platform.describeObject = &DescribeObject;
}

Engine::~Engine() {
    platform.describeObject = nullptr;
    world->lifecycle.Announce(AppEvent::Quit);
}

void Engine::RunFrame(bool draw) {
    platform.Poll();
    if (platform.IsMinimised()) return;

    // Under a full-screen ad the clocks stand still, and only the screens take touches and are drawn.
    const bool playing = !platform.IsSuspended();
    if (playing) FrameClock::Current().BeginFrame(platform.GetClock().GetDelta());
    world->RunPhase(Phase::Input);
    if (playing) Simulate();
    world->RunPhase(Phase::Audio);
    world->RunPhase(Phase::Layout);
    if (draw) Draw();
    if (playing) world->scheduler.Run(Moment::EndOfFrame);
    world->lifecycle.EndFrame();
}

void Engine::Simulate() {
    Lifecycle& hooks = world->lifecycle;
    world->scenes.RunRequests();
    hooks.RunFirstFrames();

    for (FrameClock& clock = FrameClock::Current(); clock.BeginPhysicsStep(); clock.EndPhysicsStep()) {
        hooks.RunPhysicsSteps();
        world->RunPhase(Phase::PhysicsStep);
    }

    hooks.RunFrames();
    world->scheduler.Run(Moment::Frame);
    world->RunPhase(Phase::Tweens);

    world->RunPhase(Phase::Navigation);
    world->RunPhase(Phase::Animation);
    world->RunPhase(Phase::Timelines);

    hooks.RunAfterFrames();
    world->RunPhase(Phase::LateTweens);
    world->RunPhase(Phase::Cameras);
    world->RunPhase(Phase::Effects);
}

void Engine::Draw() {
    platform.GetWindow().EnsureContext();
    world->RunPhase(Phase::Draw);
}

}  // namespace fennick
