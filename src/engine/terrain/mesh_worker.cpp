#include "engine/terrain/mesh_worker.h"

namespace fennick {

MeshWorker::MeshWorker(GridShape shape, SoilPalette palette)
    : shape(shape), palette(std::move(palette)), thread([this](const std::stop_token& stop) { Run(stop); }) {}

MeshWorker::~MeshWorker() {
    thread.request_stop();
    changed.notify_all();
}

void MeshWorker::Submit(std::uint64_t stroke, std::vector<ChunkWork> chunks) {
    {
        const std::scoped_lock lock(mutex);
        for (Job& earlier : waiting) {
            std::erase_if(earlier.chunks, [&](const ChunkWork& work) {
                return std::ranges::any_of(chunks, [&](const ChunkWork& later) { return later.chunk == work.chunk; });
            });
        }
        waiting.push_back({stroke, std::move(chunks), {}});
    }
    changed.notify_all();
}

void MeshWorker::SubmitTask(std::function<void()> task) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back({0, {}, std::move(task)});
    }
    changed.notify_all();
}

std::vector<MeshWorker::ChunkSurface> MeshWorker::Take(std::uint64_t stroke) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] {
        return std::ranges::any_of(finished, [&](const Done& done) { return done.stroke == stroke; });
    });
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
        if (job.task) {
            job.task();
            continue;
        }
        Done done{job.stroke, {}};
        for (const ChunkWork& work : job.chunks) {
            done.surfaces.push_back({work.chunk, BuildChunkSurface(work.soil, shape, palette)});
        }
        {
            const std::scoped_lock lock(mutex);
            finished.push_back(std::move(done));
        }
        changed.notify_all();
    }
}

}  // namespace fennick
