/*
 * Keeps the one World of a run and lends it to the rest of the engine through a file-wide pointer,
 * which the constructor sets and the destructor clears. Phases go to the systems in the order they
 * were added.
 */
#include "engine/scene/world.h"

#include "base/per_run.h"
#include "engine/content/content_files.h"
#include "engine/scene/frame_clock.h"

namespace fennick {
namespace {

World* current = nullptr;

}  // namespace

World& World::Current() {
    if (!current) throw Error("the engine is not running");
    return *current;
}

World::World() {
    if (current) throw Error("the engine is running already");
    current = this;
    FrameClock::Current() = {};
}

World::~World() {
    scenes.Clear();
    scheduler.Clear();
    lifecycle.EndFrame();
    dataAssets.clear();
    fileAssets.clear();
    // Last added goes first, and each is off the list before its destructor runs. `current` is
    // still set here, so a system may call `World::Current()` while it is torn down.
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    EndRun();
    current = nullptr;
}

const ContentNode& World::GetSettings() {
    if (!settings) settings = &ContentFiles::ReadYaml("settings/world.yaml");
    return *settings;
}

void World::RunPhase(Phase phase) {
    // By index, because one system may bring in another.
    for (size_t i = 0; i < systems.size(); ++i) {  // NOLINT(modernize-loop-convert)
        System& system = *systems[i];
        Guarded(system.GetLifeline(), [&] { system.OnPhase(phase); });
    }
}

void AddSystem(std::unique_ptr<System> system) { World::Current().systems.push_back(std::move(system)); }

}  // namespace fennick
