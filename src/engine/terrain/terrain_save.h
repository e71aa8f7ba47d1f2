#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/terrain/soil_grid.h"
#include "engine/terrain/voxel_terrain.h"

namespace fennick {

/// A finished stroke, where it was made in the terrain's own space, and its place in the order of all strokes.
struct SavedStroke {
    std::uint64_t sequence = 0;
    Vec3 point;
    TerrainStroke stroke;
};

/// The soil as it stood after a number of strokes.
struct SoilSnapshot {
    std::uint64_t sequence = 0;
    glm::ivec3 cells{0};
    float voxelSize = 0;
    std::vector<std::uint8_t> densities;
    std::vector<std::uint8_t> layers;
};

/// Keeps a terrain's edits on disk. The journal is the truth: each stroke is appended to it as a record with its
/// length and checksum, so a record cut short by a kill, or spoiled later, ends the replay there and costs only the
/// strokes from it on. The snapshot only spares the replay: it is written whole to a draft, flushed and renamed over
/// the old one, and a snapshot that does not read back is ignored in favour of the journal.
class TerrainSave {
public:
    /// What a load found, and what it had to drop.
    struct Loaded {
        std::optional<SoilSnapshot> snapshot;
        /// Those after the snapshot's, in order.
        std::vector<SavedStroke> strokes;
        std::uint64_t lastSequence = 0;
        /// How many records are in the journal, the replayed ones and those before the snapshot's.
        int journalRecords = 0;
        /// Said to the log by the caller, which is on the main thread.
        std::vector<std::string> problems;
    };

    TerrainSave(const std::filesystem::path& folder, const std::string& name);

    /// Never fails: a missing or unreadable save is an untouched terrain. A journal with a bad record is cut back to
    /// the records before it, so that later appends follow good ones.
    Loaded Load(const GridShape& shape) const;
    /// False when the journal could not be written.
    bool Append(std::span<const SavedStroke> strokes) const;
    /// Any thread. Returns what went wrong, or nothing.
    std::optional<std::string> WriteSnapshot(const SoilSnapshot& soil) const;

    const std::filesystem::path& GetJournalPath() const { return journal; }

private:
    std::filesystem::path journal;
    std::filesystem::path snapshot;
};

}  // namespace fennick
