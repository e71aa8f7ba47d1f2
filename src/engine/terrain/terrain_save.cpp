/*
 * Turns strokes and whole soil states into checked bytes on disk, and back. An append encodes
 * strokes into one block added to the journal's end, while a snapshot is packed into runs and
 * replaces its file through a draft. Loading goes the other way: the snapshot is read first, and
 * its sequence number decides which journal records are still returned for replay. The encoders
 * and decoders share no description of the layout, so a field added or moved in one must be
 * changed in the other.
 */
#include "engine/terrain/terrain_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace fennick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalMark = "SOILJRN1";
constexpr std::string_view kSnapshotMark = "SOILSNP1";
/// No stroke record is anywhere near this; a larger length is a spoiled one.
constexpr std::uint32_t kLongestRecord = 256;

// CRC-32 by table, eight bits at a step. The table is built on the first call, and the language
// guards that against two threads. No bytes at all give 0, as the two inversions cancel.
std::uint32_t Checksum(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xedb88320u ^ (value >> 1) : value >> 1;
            made[i] = value;
        }
        return made;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

/// Little pieces of plain data, in the machine's own byte order: the save never leaves the device.
class Writer {
public:
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    // More specialised than the template above, so vectors come here and are written one component
    // at a time, without any padding their type may have.
    template <class T>
    void Put(const glm::vec<3, T>& value) {
        for (int i = 0; i < 3; ++i) Put(value[i]);
    }
    void PutBytes(std::string_view more) { bytes.append(more); }

    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    // Copies rather than casts, since a field can start at any offset. On too few bytes the value
    // and the position stay as they were.
    template <class T>
    bool Get(T& value) {
        if (bytes.size() < sizeof(T)) return false;
        std::memcpy(&value, bytes.data(), sizeof(T));
        bytes.remove_prefix(sizeof(T));
        return true;
    }
    template <class T>
    bool Get(glm::vec<3, T>& value) {
        return Get(value.x) && Get(value.y) && Get(value.z);
    }
    // The result is a view into the bytes the reader was given, so it must not outlive them.
    std::optional<std::string_view> Take(size_t count) {
        if (bytes.size() < count) return std::nullopt;
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }
    size_t GetLeft() const { return bytes.size(); }

private:
    std::string_view bytes;
};

// A record is a four-byte length, a four-byte checksum of the payload, then the payload. With a
// point of three floats the payload is 8 + 12 + 1 + 1 + 4 + 4 + 4 + 4 + 1 + 1 = 40 bytes, and the
// record 48.
std::string EncodeStroke(const SavedStroke& saved) {
    Writer payload;
    const TerrainStroke& stroke = saved.stroke;
    payload.Put(saved.sequence);
    payload.Put(saved.point);
    payload.Put(static_cast<std::uint8_t>(stroke.brush));
    payload.Put(static_cast<std::uint8_t>(stroke.action));
    payload.Put(static_cast<std::int32_t>(stroke.textureIndex));
    payload.Put(stroke.opacity);
    payload.Put(stroke.size);
    payload.Put(stroke.stalagmiteHeight);
    payload.Put(static_cast<std::uint8_t>(stroke.stalagmiteUpsideDown));
    payload.Put(static_cast<std::uint8_t>(stroke.opacityIsTarget));
    Writer record;
    record.Put(static_cast<std::uint32_t>(payload.bytes.size()));
    record.Put(Checksum(payload.bytes));
    record.PutBytes(payload.bytes);
    return record.bytes;
}

std::optional<SavedStroke> DecodeStroke(std::string_view payload) {
    Reader reader(payload);
    SavedStroke saved;
    TerrainStroke& stroke = saved.stroke;
    std::uint8_t brush = 0;
    std::uint8_t action = 0;
    std::int32_t texture = 0;
    std::uint8_t upsideDown = 0;
    std::uint8_t target = 0;
    // The chain runs left to right, so its order is the layout that EncodeStroke writes. Bytes
    // left at the end mean another layout, and refuse the record too.
    const bool whole = reader.Get(saved.sequence) && reader.Get(saved.point) && reader.Get(brush) &&
                       reader.Get(action) && reader.Get(texture) && reader.Get(stroke.opacity) &&
                       reader.Get(stroke.size) && reader.Get(stroke.stalagmiteHeight) && reader.Get(upsideDown) &&
                       reader.Get(target) && reader.GetLeft() == 0;
    // Checked while still plain numbers, before the casts. An enumerator added after either of
    // these two must move its bound, or its strokes end the replay.
    if (!whole || brush > static_cast<int>(TerrainBrush::Stalagmite) || action > static_cast<int>(TerrainAction::Fill))
        return std::nullopt;
    stroke.brush = static_cast<TerrainBrush>(brush);
    stroke.action = static_cast<TerrainAction>(action);
    stroke.textureIndex = texture;
    stroke.stalagmiteUpsideDown = upsideDown != 0;
    stroke.opacityIsTarget = target != 0;
    return saved;
}

/// Runs of equal bytes: the soil is mostly whole rows of solid and of air.
void PutRuns(Writer& writer, std::span<const std::uint8_t> values) {
    // Three bytes a run, whose length must fit 16 bits: 70000 equal values become runs of 65535
    // and 4465. No values write nothing.
    for (size_t i = 0; i < values.size();) {
        size_t run = 1;
        while (i + run < values.size() && values[i + run] == values[i] && run < 0xffff) ++run;
        writer.Put(static_cast<std::uint16_t>(run));
        writer.Put(values[i]);
        i += run;
    }
}

bool GetRuns(Reader& reader, size_t count, std::vector<std::uint8_t>& values) {
    values.clear();
    values.reserve(count);
    while (values.size() < count) {
        std::uint16_t run = 0;
        std::uint8_t value = 0;
        // Tested before the insert, so the values never grow past the count. PutRuns writes no run
        // of zero.
        if (!reader.Get(run) || !reader.Get(value) || run == 0 || values.size() + run > count) return false;
        values.insert(values.end(), run, value);
    }
    return true;
}

std::optional<SoilSnapshot> ReadSnapshot(const fs::path& file, const GridShape& shape,
                                         std::vector<std::string>& problems) {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) return std::nullopt;
    Reader reader(*bytes);
    std::uint32_t checksum = 0;
    const std::optional<std::string_view> mark = reader.Take(kSnapshotMark.size());
    // The order matters: once the mark and checksum have been read, the file is known to be long
    // enough for the substr, which throws when it starts past the end.
    if (!mark || *mark != kSnapshotMark || !reader.Get(checksum) ||
        Checksum(std::string_view(*bytes).substr(kSnapshotMark.size() + sizeof(checksum))) != checksum) {
        problems.push_back(fmt::format("the terrain's snapshot {} is damaged; the journal is replayed whole",
                                       file.filename().string()));
        return std::nullopt;
    }
    SoilSnapshot snapshot;
    std::uint64_t count = 0;
    if (!reader.Get(snapshot.sequence) || !reader.Get(snapshot.cells) || !reader.Get(snapshot.voxelSize) ||
        !reader.Get(count)) {
        return std::nullopt;
    }
    const glm::ivec3 samples = shape.GetSamples();
    // The count is held against the grid before GetRuns reserves memory by it. The cast comes
    // first so that the whole product is in 64 bits.
    if (snapshot.cells != shape.cells || snapshot.voxelSize != shape.voxelSize ||
        count != static_cast<std::uint64_t>(samples.x) * samples.y * samples.z) {
        problems.emplace_back("the terrain has changed shape since its snapshot; the journal is replayed whole");
        return std::nullopt;
    }
    if (!GetRuns(reader, count, snapshot.densities) || !GetRuns(reader, count, snapshot.layers)) return std::nullopt;
    return snapshot;
}

}  // namespace

TerrainSave::TerrainSave(const fs::path& folder, const std::string& name)
    : journal(folder / (name + ".journal")), snapshot(folder / (name + ".snapshot")) {}

TerrainSave::Loaded TerrainSave::Load(const GridShape& shape) const {
    Loaded loaded;
    loaded.snapshot = ReadSnapshot(snapshot, shape, loaded.problems);
    const std::uint64_t since = loaded.snapshot ? loaded.snapshot->sequence : 0;
    // Starts at the snapshot's number, so that new strokes are numbered above it even with no
    // journal to read.
    loaded.lastSequence = since;

    const std::optional<std::string> bytes = Files::Read(journal);
    if (!bytes) return loaded;
    Reader reader(*bytes);
    const std::optional<std::string_view> mark = reader.Take(kJournalMark.size());
    size_t goodLength = kJournalMark.size();
    bool damaged = !mark || *mark != kJournalMark;
    std::uint64_t previous = 0;
    while (!damaged && reader.GetLeft() > 0) {
        std::uint32_t length = 0;
        std::uint32_t checksum = 0;
        std::optional<std::string_view> payload;
        std::optional<SavedStroke> saved;
        if (reader.Get(length) && length <= kLongestRecord && reader.Get(checksum) && (payload = reader.Take(length)) &&
            Checksum(*payload) == checksum) {
            saved = DecodeStroke(*payload);
        }
        // Sequences only rise; one that does not belongs to no write of ours.
        if (!saved || saved->sequence <= previous) {
            damaged = true;
            break;
        }
        previous = saved->sequence;
        // Measured after the payload is taken, so it is where this record ends. With 48-byte
        // records and a torn third one, the journal is cut to 8 + 2 * 48 = 104 bytes.
        goodLength = bytes->size() - reader.GetLeft();
        ++loaded.journalRecords;
        // With a snapshot at 128 and records 1 to 130, only 129 and 130 are returned, though all
        // 130 are counted.
        if (saved->sequence > since) {
            loaded.lastSequence = saved->sequence;
            loaded.strokes.push_back(*saved);
        }
    }
    if (damaged) {
        loaded.problems.push_back(
            fmt::format("the terrain's journal {} is damaged after {} strokes; the rest is dropped",
                        journal.filename().string(), loaded.journalRecords));
        std::string kept = bytes->substr(0, goodLength);
        if (!mark || *mark != kJournalMark) kept = std::string(kJournalMark);
        Files::Write(journal, kept);
    }
    return loaded;
}

// Strokes must come in rising sequence, above those already in the journal, or Load stops at the
// first that does not.
bool TerrainSave::Append(std::span<const SavedStroke> strokes) const {
    std::error_code ignored;
    fs::create_directories(journal.parent_path(), ignored);
    std::string bytes;
    // A file that a kill left empty gets its mark too.
    if (const auto size = fs::file_size(journal, ignored); ignored || size == 0) bytes = kJournalMark;
    for (const SavedStroke& saved : strokes) bytes += EncodeStroke(saved);
    // One write, so that a kill leaves at most the last record cut short, which a load drops.
    const int file = open(journal.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const off_t before = lseek(file, 0, SEEK_END);
    const bool written = write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // A write cut short, by a full disk say, is taken back, or every later record would follow a torn one and be lost
    // at the next load.
    if (!written && before >= 0) (void)ftruncate(file, before);
    return close(file) == 0 && written;
}

std::optional<std::string> TerrainSave::WriteSnapshot(const SoilSnapshot& soil) const {
    Writer body;
    body.Put(soil.sequence);
    body.Put(soil.cells);
    body.Put(soil.voxelSize);
    // One count serves both arrays, so they must be equally long.
    body.Put(static_cast<std::uint64_t>(soil.densities.size()));
    PutRuns(body, soil.densities);
    PutRuns(body, soil.layers);
    Writer file;
    file.PutBytes(kSnapshotMark);
    file.Put(Checksum(body.bytes));
    file.PutBytes(body.bytes);

    std::error_code ignored;
    fs::create_directories(snapshot.parent_path(), ignored);
    const fs::path draft = snapshot.string() + ".draft";
    std::FILE* stream = std::fopen(draft.c_str(), "wb");
    if (!stream) return fmt::format("cannot write {}: {}", draft.string(), std::strerror(errno));
    // One item of the full size, so fwrite returns 1 only when all of it went in. The flush hands
    // the stream's buffer to the system, and must come before fsync can put it on the disk.
    const bool written = std::fwrite(file.bytes.data(), file.bytes.size(), 1, stream) == 1 &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    // Closing comes first so that it happens even after a failed write; the rename is reached only
    // when all before it succeeded, which leaves the old snapshot in place otherwise.
    if (std::fclose(stream) != 0 || !written || std::rename(draft.c_str(), snapshot.c_str()) != 0) {
        // Put together before the draft is removed, as that may change errno.
        const std::string problem = fmt::format("cannot write {}: {}", snapshot.string(), std::strerror(errno));
        fs::remove(draft, ignored);
        return problem;
    }
    return std::nullopt;
}

}  // namespace fennick
