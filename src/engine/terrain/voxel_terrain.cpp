#include "engine/terrain/voxel_terrain.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/terrain/mesh_worker.h"
#include "engine/terrain/terrain_save.h"
#include "platform/platform.h"
#include "platform/threads.h"

namespace fennick {
namespace {

/// A stroke shows this many frames after the one it is made in: long enough for the worker on a busy machine at a high
/// frame rate, and always the same, so that a run on a fixed clock plays the same way every time. At 60 frames a second
/// that is a fifteenth of a second, sooner than the shovel digs again.
constexpr int kFramesToShow = 4;
/// How many strokes the journal gains between snapshots, which spare a load from replaying them.
constexpr int kStrokesPerSnapshot = 128;
/// The most threads that build the surfaces at load.
constexpr unsigned kLoadThreads = 4;

/// Topsoil, loam, clay and stone, as in the palette's names for them.
std::vector<SoilLayer> DefaultLayers() {
    const auto color = [](const char* hex) { return *Color::Parse(hex); };
    return {{0, color("#8c5a3a")}, {0.75f, color("#b07645")}, {1.75f, color("#d08c58")}, {3, color("#bcae9c")}};
}

}  // namespace

/// What a terrain keeps while it runs: the soil, its chunks, the worker and the save.
class TerrainWorks {
public:
    struct Chunk {
        glm::ivec3 place{0};
        glm::ivec3 firstCell{0};
        glm::ivec3 lastCell{0};
        Ref<SceneObject> object;
        std::unique_ptr<Mesh> mesh;
    };
    struct Pending {
        SavedStroke saved;
        int frame = 0;
        Callback done;
    };
    /// The save's side of the worker: only the worker touches it, except for what went wrong, which the game's
    /// thread collects to log.
    struct SaveWriter {
        explicit SaveWriter(TerrainSave save) : save(std::move(save)) {}

        void Append(std::vector<SavedStroke> strokes) {
            // Strokes whose write failed go first in the next one, so that the journal keeps their order.
            waiting.insert(waiting.end(), strokes.begin(), strokes.end());
            if (save.Append(waiting)) {
                waiting.clear();
            } else {
                Report(fmt::format("the journal {} could not be written; its strokes are kept for the next try",
                                   save.GetJournalPath().string()));
            }
        }
        void Report(std::string problem) {
            const std::scoped_lock lock(mutex);
            problems.push_back(std::move(problem));
        }
        std::vector<std::string> TakeProblems() {
            const std::scoped_lock lock(mutex);
            return std::exchange(problems, {});
        }

        TerrainSave save;
        std::vector<SavedStroke> waiting;
        std::mutex mutex;
        std::vector<std::string> problems;
    };

    GridShape shape;
    SoilGrid grid;
    SoilPalette palette;
    std::vector<Bounds> spared;
    glm::ivec3 chunkCounts{1};
    std::vector<Chunk> chunks;
    std::shared_ptr<SaveWriter> writer;
    std::unique_ptr<MeshWorker> worker;

    std::uint64_t lastSequence = 0;
    std::deque<Pending> pending;
    /// Shown, and not yet in the journal.
    std::vector<SavedStroke> unsaved;
    int strokesSinceSnapshot = 0;

    void MakeChunks(int chunkCells) {
        chunkCounts = glm::max((shape.cells + chunkCells - 1) / chunkCells, glm::ivec3(1));
        for (int z = 0; z < chunkCounts.z; ++z) {
            for (int y = 0; y < chunkCounts.y; ++y) {
                for (int x = 0; x < chunkCounts.x; ++x) {
                    const glm::ivec3 place(x, y, z);
                    Chunk& chunk = chunks.emplace_back();
                    chunk.place = place;
                    // The first and last chunks take in the cells that close the soil at the grid's faces.
                    chunk.firstCell = place * chunkCells;
                    chunk.lastCell = chunk.firstCell + chunkCells - 1;
                    for (int axis = 0; axis < 3; ++axis) {
                        if (place[axis] == 0) chunk.firstCell[axis] = -1;
                        if (place[axis] == chunkCounts[axis] - 1) chunk.lastCell[axis] = shape.cells[axis];
                    }
                }
            }
        }
    }

    MeshWorker::ChunkWork CopyChunk(int index) const {
        const Chunk& chunk = chunks[index];
        MeshWorker::ChunkWork work{index, {chunk.firstCell, chunk.lastCell, {}, {}, {}}};
        work.soil.box = ChunkSoil::BoxFor(chunk.firstCell, chunk.lastCell);
        grid.CopyBox(work.soil.box, work.soil.densities, work.soil.layers);
        return work;
    }

    /// The chunks whose surface depends on the changed samples: those of the cells around them, and of the gradient
    /// one further.
    std::vector<MeshWorker::ChunkWork> CopyChunksAround(const SampleBox& changed, int chunkCells) const {
        std::vector<MeshWorker::ChunkWork> copies;
        if (changed.IsEmpty()) return copies;
        const glm::ivec3 from =
            glm::clamp(glm::max(changed.min - 2, glm::ivec3(0)) / chunkCells, glm::ivec3(0), chunkCounts - 1);
        const glm::ivec3 to =
            glm::clamp(glm::max(changed.max + 1, glm::ivec3(0)) / chunkCells, glm::ivec3(0), chunkCounts - 1);
        for (int z = from.z; z <= to.z; ++z) {
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    copies.push_back(CopyChunk((z * chunkCounts.y + y) * chunkCounts.x + x));
                }
            }
        }
        return copies;
    }

    /// `triangles` are the surface's, with their tree built off this thread, for the collider.
    void Show(VoxelTerrain& terrain, int index, MeshPart surface, std::shared_ptr<MeshGeometry> triangles) {
        Chunk& chunk = chunks[index];
        if (surface.indices.empty()) {
            if (chunk.object) chunk.object->Destroy();
            chunk.object = nullptr;
            chunk.mesh.reset();
            return;
        }
        auto mesh = std::make_unique<Mesh>();
        for (const Vec3& position : surface.positions) mesh->bounds.Include(position);
        mesh->parts.push_back(std::move(surface));
        if (!chunk.object) {
            chunk.object = SceneObject::Create(
                fmt::format("Chunk {} {} {}", chunk.place.x, chunk.place.y, chunk.place.z), &terrain.Object());
            chunk.object->tag = terrain.Object().tag;
            // The collider comes first, so that it does not build a tree of the model's triangles only to drop it.
            chunk.object->Add<MeshCollider>();
            chunk.object->Add<MeshRenderer>();
        }
        chunk.object->Find<MeshRenderer>()->mesh = mesh.get();
        chunk.object->Find<MeshCollider>()->SetGeometry(std::move(triangles));
        chunk.mesh = std::move(mesh);
    }

    void BuildAll(VoxelTerrain& terrain) {
        std::vector<MeshWorker::ChunkSurface> surfaces(chunks.size());
        std::atomic<size_t> next = 0;
        const auto build = [&] {
            for (size_t i = next++; i < chunks.size(); i = next++) {
                const MeshWorker::ChunkWork work = CopyChunk(static_cast<int>(i));
                MeshPart surface = BuildChunkSurface(work.soil, shape, palette);
                if (!surface.indices.empty()) surfaces[i].triangles = MeshCollider::BuildGeometry(surface);
                surfaces[i].surface = std::move(surface);
            }
        };
        Threads::RunTogether(std::min({kLoadThreads, std::max(1u, std::thread::hardware_concurrency()),
                                       static_cast<unsigned>(chunks.size())}),
                             build);
        for (size_t i = 0; i < chunks.size(); ++i) {
            Show(terrain, static_cast<int>(i), std::move(surfaces[i].surface), std::move(surfaces[i].triangles));
        }
    }

    void ShowDue(VoxelTerrain& terrain, bool all) {
        if (writer) {
            for (const std::string& problem : writer->TakeProblems())
                Log::Error("{}: {}", terrain.GetDebugName(), problem);
        }
        while (!pending.empty() && (all || Time::GetFrame() - pending.front().frame >= kFramesToShow)) {
            Pending stroke = std::move(pending.front());
            pending.pop_front();
            for (MeshWorker::ChunkSurface& built : worker->Take(stroke.saved.sequence)) {
                Show(terrain, built.chunk, std::move(built.surface), std::move(built.triangles));
            }
            if (writer) unsaved.push_back(stroke.saved);
            stroke.done();
        }
    }

    /// The files are written on the worker, after the strokes before them: a disk that is slow for a moment,
    /// which happens, must not hold up a frame.
    void Persist() {
        if (!writer || unsaved.empty()) return;
        strokesSinceSnapshot += static_cast<int>(unsaved.size());
        worker->SubmitTask(
            [writer = writer, strokes = std::exchange(unsaved, {})]() mutable { writer->Append(std::move(strokes)); });
        if (strokesSinceSnapshot < kStrokesPerSnapshot) return;

        strokesSinceSnapshot = 0;
        auto snapshot = std::make_shared<SoilSnapshot>();
        snapshot->sequence = lastSequence;
        snapshot->cells = shape.cells;
        snapshot->voxelSize = shape.voxelSize;
        snapshot->densities.assign(grid.GetDensities().begin(), grid.GetDensities().end());
        snapshot->layers.assign(grid.GetLayers().begin(), grid.GetLayers().end());
        worker->SubmitTask([writer = writer, snapshot] {
            if (auto problem = writer->save.WriteSnapshot(*snapshot)) writer->Report(*std::move(problem));
        });
    }
};

void SoilLayer::Describe(Schema<SoilLayer>& schema) {
    schema.Field("depth", &SoilLayer::depth);
    schema.Required("color", &SoilLayer::color);
}

void TerrainBox::Describe(Schema<TerrainBox>& schema) {
    schema.Field("center", &TerrainBox::center);
    schema.Required("size", &TerrainBox::size);
}

void VoxelTerrain::Describe(Schema<VoxelTerrain>& schema) {
    schema.Field("size", &VoxelTerrain::size);
    schema.Field("headroom", &VoxelTerrain::headroom);
    schema.Field("voxelSize", &VoxelTerrain::voxelSize);
    schema.Field("chunkCells", &VoxelTerrain::chunkCells);
    schema.Field("layers", &VoxelTerrain::layers);
    schema.Field("undiggable", &VoxelTerrain::undiggable);
    schema.Field("saveName", &VoxelTerrain::saveName);
    schema.AfterLoad([](const VoxelTerrain& terrain) {
        if (glm::any(glm::lessThanEqual(terrain.size, kZero))) throw Error("a terrain's size must be positive");
        if (terrain.voxelSize <= 0) throw Error("a terrain's voxelSize must be positive");
        if (terrain.headroom < 0) throw Error("a terrain's headroom cannot be negative");
        if (terrain.chunkCells < 4) throw Error("a terrain's chunks must be at least 4 cells across");
        if (terrain.layers.empty()) throw Error("a terrain needs at least one soil layer");
        for (size_t i = 1; i < terrain.layers.size(); ++i) {
            if (terrain.layers[i].depth <= terrain.layers[i - 1].depth)
                throw Error("a terrain's soil layers must go down in order of depth");
        }
        if (terrain.saveName.find_first_of("/\\") != std::string::npos || terrain.saveName.starts_with('.'))
            throw Error("a terrain's saveName is a plain file name");
    });
}

CONTENT_TYPE(VoxelTerrain);

VoxelTerrain::VoxelTerrain() : layers(DefaultLayers()) {}

VoxelTerrain::~VoxelTerrain() = default;

void VoxelTerrain::OnCreate() { GetWorks(); }

TerrainWorks& VoxelTerrain::GetWorks() const {
    if (works) return *works;
    works = std::make_unique<TerrainWorks>();
    TerrainWorks& w = *works;
    w.shape = GridShape(size, headroom, voxelSize);
    w.grid = SoilGrid(w.shape);
    for (const SoilLayer& layer : layers) {
        w.palette.depths.push_back(layer.depth);
        w.palette.colors.push_back(ToLinear(layer.color));
    }
    for (const TerrainBox& box : undiggable) w.spared.push_back(Bounds::Around(box.center, box.size));

    if (!saveName.empty()) {
        w.writer = std::make_shared<TerrainWorks::SaveWriter>(
            TerrainSave(Platform::Current().GetDataFolder() / "terrain", saveName));
        TerrainSave::Loaded loaded = w.writer->save.Load(w.shape);
        for (const std::string& problem : loaded.problems) Log::Warning("{}: {}", GetDebugName(), problem);
        if (loaded.snapshot) w.grid.Restore(loaded.snapshot->densities, loaded.snapshot->layers);
        for (const SavedStroke& saved : loaded.strokes) w.grid.Apply(saved.point, saved.stroke, w.spared);
        w.lastSequence = loaded.lastSequence;
        w.strokesSinceSnapshot = static_cast<int>(loaded.strokes.size());
    }
    w.MakeChunks(chunkCells);
    // The chunks' objects are this terrain's own parts, made once.
    w.BuildAll(const_cast<VoxelTerrain&>(*this));
    w.worker = std::make_unique<MeshWorker>(w.shape, w.palette);
    return w;
}

void VoxelTerrain::OnFrame() { GetWorks().ShowDue(*this, false); }

uint64_t VoxelTerrain::ModifyAsync(Vec3 point, const TerrainStroke& stroke, Callback done) {
    TerrainWorks& w = GetWorks();
    TerrainWorks::Pending& made = w.pending.emplace_back();
    made.saved = {++w.lastSequence, Object().PointToLocal(point), stroke};
    made.frame = Time::GetFrame();
    made.done = std::move(done);
    const SampleBox changed = w.grid.Apply(made.saved.point, stroke, w.spared);
    w.worker->Submit(made.saved.sequence, w.CopyChunksAround(changed, chunkCells));
    return made.saved.sequence;
}

bool VoxelTerrain::IsModifying(uint64_t id) const {
    return works &&
           std::ranges::any_of(works->pending, [id](const auto& stroke) { return stroke.saved.sequence == id; });
}

void VoxelTerrain::PersistAll() { GetWorks().Persist(); }

bool VoxelTerrain::IsSolidAt(Vec3 point) const {
    const TerrainWorks& w = GetWorks();
    const Vec3 local = Object().PointToLocal(point);
    // The soil that the surface takes to go on past the block's sides and bottom is not there to be in.
    const Vec3 at = w.shape.ToSample(local);
    if (glm::any(glm::lessThan(at, Vec3(0))) || at.x > w.shape.cells.x || at.z > w.shape.cells.z) return false;
    return w.grid.SampleDensity(local) > SoilGrid::kSurface;
}

Bounds VoxelTerrain::GetBounds() const {
    const GridShape& shape = GetWorks().shape;
    const Vec3 corner = shape.ToLocal(Vec3(shape.cells));
    const Bounds local{shape.origin, {corner.x, 0, corner.z}};
    return local.Transformed(Object().GetWorldMatrix());
}

void VoxelTerrain::WaitForStrokes() { GetWorks().ShowDue(*this, true); }

}  // namespace fennick
