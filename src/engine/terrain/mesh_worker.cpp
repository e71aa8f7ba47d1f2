#include "engine/terrain/mesh_worker.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>

#include "engine/physics/mesh_collider.h"
#include "platform/threads.h"

namespace fennick {
namespace {

/// The most threads that build one stroke's chunks.
constexpr size_t kThreads = 2;
/// Below the game's threads, which must finish each frame, while a stroke has a few frames to show.
constexpr int kNiceness = 10;

/// Without threads the work runs on the game's own thread, which keeps its priority.
void YieldToTheGame() {
    if (Threads::AreAvailable()) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
}

}  // namespace

MeshWorker::MeshWorker(GridShape shape, SoilPalette palette) : shape(std::move(shape)), palette(std::move(palette)) {
    // Without threads, each job is done as it comes, on the game's thread: what is built, and when it shows, stay the
    // same.
    if (Threads::AreAvailable()) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

MeshWorker::~MeshWorker() {
    thread.request_stop();
    changed.notify_all();
}

void MeshWorker::Submit(std::uint64_t stroke, std::vector<ChunkWork> chunks) {
    if (!thread.joinable()) return Do({stroke, std::move(chunks), {}});
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back({stroke, std::move(chunks), {}});
    }
    changed.notify_all();
}

void MeshWorker::SubmitTask(std::function<void()> task) {
    if (!thread.joinable()) return Do({0, {}, std::move(task)});
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back({0, {}, std::move(task)});
    }
    changed.notify_all();
}

std::vector<MeshWorker::ChunkSurface> MeshWorker::Take(std::uint64_t stroke) {
    std::unique_lock lock(mutex);
    changed.wait(
        lock, [&] { return std::ranges::any_of(finished, [&](const Done& done) { return done.stroke == stroke; }); });
    const auto found = std::ranges::find(finished, stroke, &Done::stroke);
    std::vector<ChunkSurface> surfaces = std::move(found->surfaces);
    finished.erase(found);
    return surfaces;
}

void MeshWorker::Run(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            if (!changed.wait(lock, stop, [&] { return !waiting.empty(); })) return;
            job = std::move(waiting.front());
            waiting.pop_front();
        }
        Do(std::move(job));
    }
}

void MeshWorker::Do(Job job) {
    if (job.task) {
        job.task();
        return;
    }
    Done done{job.stroke, std::vector<ChunkSurface>(job.chunks.size())};
    std::atomic<size_t> next = 0;
    // A stroke across a corner changes several chunks, which are built side by side.
    Threads::RunTogether(static_cast<unsigned>(std::min(job.chunks.size(), kThreads)), [&] {
        YieldToTheGame();
        for (size_t i = next++; i < job.chunks.size(); i = next++) {
            MeshPart surface = BuildChunkSurface(job.chunks[i].soil, shape, palette);
            // The collider's tree is built here too, or the game's thread would build it in the frame that shows the
            // stroke.
            std::shared_ptr<MeshGeometry> triangles;
            if (!surface.indices.empty()) triangles = MeshCollider::BuildGeometry(surface);
            done.surfaces[i] = {job.chunks[i].chunk, std::move(surface), std::move(triangles)};
        }
    });
    {
        const std::scoped_lock lock(mutex);
        finished.push_back(std::move(done));
    }
    changed.notify_all();
}

}  // namespace fennick
