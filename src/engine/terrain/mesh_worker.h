#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/terrain/surface_mesher.h"

namespace fennick {

class MeshGeometry;

/// Builds chunk surfaces, and the trees of their colliders' triangles, on a thread of its own, in the order that the
/// strokes came, from copies of the soil: the game's thread never waits for it unless it asks to, and only swaps in
/// what it built. It may also be handed other work, such as writing a file. Where there are no threads (a web page),
/// each job is done as it is handed over.
class MeshWorker {
public:
    struct ChunkWork {
        int chunk = 0;
        ChunkSoil soil;
    };
    struct ChunkSurface {
        int chunk = 0;
        MeshPart surface;
        /// The surface's triangles for its collider, with their tree built; none for an empty surface.
        std::shared_ptr<MeshGeometry> triangles;
    };

    MeshWorker(GridShape shape, SoilPalette palette);
    ~MeshWorker();

    /// The chunks that a stroke changed. Each stroke's are built, even where a later one changes them again, so that
    /// what shows when does not hang on how quick the worker was.
    void Submit(std::uint64_t stroke, std::vector<ChunkWork> chunks);
    /// Runs after the strokes submitted so far; it must not touch the game.
    void SubmitTask(std::function<void()> task);
    /// The surfaces of a stroke, waiting for them if need be. Strokes are taken in the order submitted.
    std::vector<ChunkSurface> Take(std::uint64_t stroke);

private:
    struct Job {
        std::uint64_t stroke = 0;
        std::vector<ChunkWork> chunks;
        std::function<void()> task;
    };
    struct Done {
        std::uint64_t stroke = 0;
        std::vector<ChunkSurface> surfaces;
    };

    void Run(const std::stop_token& stop);
    void Do(Job job);

    const GridShape shape;
    const SoilPalette palette;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> waiting;
    std::deque<Done> finished;
    /// None without threads.
    std::jthread thread;
};

}  // namespace fennick
