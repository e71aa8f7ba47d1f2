/*
 * Walks the nested boxes of an MP4 held in memory and gathers what a decoder needs to know of its
 * first picture track. ReadVideoTrack drives it: it finds the movie box, picks the track, reads
 * its sample entry and decoder configuration, and ends with the first frame's duration. Fields
 * reads whole bytes from boxes, while Bits reads the sequence parameter set bit by bit for the
 * cropped size. Boxes and fields are views into the caller's bytes, which must outlive them.
 * Malformed input leaves as an Error thrown from whichever depth met it.
 */
#include "platform/video_track.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/error.h"
#include "platform/video.h"

namespace fennick {
namespace {

/// A sample entry holds this much before its own boxes: reserved bytes, the reference index, the size, resolutions,
/// the frame count, the compressor's name, the depth and a predefined field.
constexpr size_t kVisualEntryFields = 78;
/// A size field in a sequence parameter set is an Exp-Golomb code of at most this many leading zeros.
constexpr int kLongestCode = 31;
// Unit types that mark a sequence parameter set. H.264 keeps the type in the low five bits of a
// unit's first byte; an HEVC configuration states it once for each array of units, in six bits.
constexpr int kH264Parameters = 7;
constexpr int kHevcParameters = 33;

// Types come from the file and can hold any byte, so one unprintable character turns the whole
// type into hex for the message: the bytes 00 00 00 01 become "00000001".
std::string Fourcc(std::string_view type) {
    // The cast matters because std::isprint is undefined for negative values, which a plain char
    // above 0x7F can be.
    const bool printable =
        std::ranges::all_of(type, [](char c) { return std::isprint(static_cast<unsigned char>(c)); });
    if (printable) return std::string(type);
    std::string hex;
    for (const unsigned char c : type) hex += fmt::format("{:02x}", c);
    return hex;
}

/// Big-endian fields, each within the bytes given.
class Fields {
public:
    explicit Fields(std::string_view bytes) : bytes(bytes) {}

    // The bytes 01 40 give 0x0140, or 320. A count above 8 would push the first bytes out of the
    // result.
    std::uint64_t Read(size_t count) {
        std::uint64_t value = 0;
        for (const unsigned char c : Take(count)) value = value << 8 | c;
        return value;
    }
    std::string_view Take(size_t count) {
        // Compares with what is left rather than adding to an offset, so a huge count from the
        // file cannot wrap around and pass.
        if (count > bytes.size()) throw Error("not an MP4 video: a box is cut short");
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }
    std::string_view Rest() const { return bytes; }

private:
    std::string_view bytes;
};

// The body excludes the header, but for a full box it still begins with the version and flags.
struct Box {
    std::string_view type;
    std::string_view body;
};

/// The boxes one after another in `bytes`, each of which must lie within them. `visit` returns false to stop.
void ForEachBox(std::string_view bytes, const std::function<bool(const Box&)>& visit) {
    while (!bytes.empty()) {
        // Reads from a copy, so that `bytes` still starts at the box itself: the stated size
        // counts the header too.
        Fields header(bytes);
        std::uint64_t size = header.Read(4);
        const std::string_view type = header.Take(4);
        size_t headerSize = 8;
        // A size of 1 means that the real one follows the type in 64 bits; 0 means that the box
        // runs to the end of its holder.
        if (size == 1) {
            size = header.Read(8);
            headerSize = 16;
        } else if (size == 0) {
            size = bytes.size();
        }
        // The lower bound keeps the subtraction below from wrapping and makes each turn advance by
        // at least 8 bytes, so the loop ends. A stated size of 4, for instance, is refused.
        if (size < headerSize || size > bytes.size()) {
            throw Error("not an MP4 video: the box \"{}\" does not fit in the one that holds it", Fourcc(type));
        }
        const Box box{type, bytes.substr(headerSize, size - headerSize)};
        bytes.remove_prefix(size);
        // Boxes after the stop are not looked at, so damage there raises no error.
        if (!visit(box)) return;
    }
}

// Looks only at the boxes directly in `bytes`, not inside them, and gives the first match. A box
// with an empty body still counts as found.
std::optional<std::string_view> Find(std::string_view bytes, std::string_view type) {
    std::optional<std::string_view> found;
    ForEachBox(bytes, [&](const Box& box) {
        if (box.type == type) found = box.body;
        return !found;
    });
    return found;
}

/// The body of a full box, past its version and flags; the version is given apart.
std::string_view FullBody(std::string_view body, int* version = nullptr) {
    Fields fields(body);
    const auto head = static_cast<std::uint32_t>(fields.Read(4));
    if (version) *version = static_cast<int>(head >> 24);
    return fields.Rest();
}

// Needs the body with its head still on, not what FullBody returns.
std::uint32_t Flags(std::string_view body) { return static_cast<std::uint32_t>(Fields(body).Read(4) & 0xFFFFFF); }

/// The bits of a network abstraction layer unit's payload, with the bytes that guard against start codes taken out.
class Bits {
public:
    explicit Bits(std::string_view unit) {
        int zeros = 0;
        for (const unsigned char c : unit) {
            // An encoder puts a 3 after two zero bytes so that the payload never imitates a start
            // code: 00 00 03 01 stands for 00 00 01. The count starts again after a dropped byte,
            // so 00 00 03 00 00 03 loses both threes.
            if (zeros >= 2 && c == 3) {
                zeros = 0;
                continue;
            }
            zeros = c == 0 ? zeros + 1 : 0;
            bytes.push_back(c);
        }
    }

    // Takes the highest bit of each byte first: from 0xA0, Read(3) gives 5. At most 32 bits fit in
    // the result.
    std::uint32_t Read(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (position >= 8 * bytes.size()) throw Error("the video's sequence parameter set is cut short");
            value = value << 1 | (bytes[position / 8] >> (7 - position % 8) & 1);
            ++position;
        }
        return value;
    }
    // Goes through Read so that skipping past the end raises an error too.
    void Skip(int count) {
        for (int i = 0; i < count; ++i) Read(1);
    }
    // An Exp-Golomb code is n zeros, a one, then n more bits, worth 2^n - 1 plus those bits: 00101
    // gives 3 + 1 = 4. With 31 zeros the largest value is 2^32 - 2, which still fits.
    std::uint32_t Unsigned() {
        int zeros = 0;
        while (Read(1) == 0) {
            if (++zeros > kLongestCode) throw Error("the video's sequence parameter set holds a value out of range");
        }
        return static_cast<std::uint32_t>((std::uint64_t{1} << zeros) - 1 + Read(zeros));
    }
    // Maps the codes 1, 2, 3, 4 to 1, -1, 2, -2. The 64-bit type holds every unsigned code and its
    // negation.
    std::int64_t Signed() {
        const std::int64_t code = Unsigned();
        return code % 2 ? (code + 1) / 2 : -code / 2;
    }

private:
    std::vector<unsigned char> bytes;
    size_t position = 0;
};

// Takes 64-bit values because cropping can leave a negative size, which must arrive here
// unwrapped. The sides are tested before the product, so the product stays small. 1080 by 1920
// passes; 1920 by 1920 fails on its area although each side fits.
void CheckSize(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) throw Error("the video states no picture size");
    if (width > VideoClip::kLargestSide || height > VideoClip::kLargestSide ||
        width * height > VideoClip::kLargestPixels) {
        throw Error("the video's pictures are too large: {} by {} pixels", width, height);
    }
}

// Tells whether the parameter set carries the chroma format, bit depths and scaling lists. A wrong
// answer shifts every later field, and the size read would be meaningless.
bool HasChromaTools(std::uint32_t profile) {
    constexpr std::uint32_t kProfiles[] = {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};
    return std::ranges::find(kProfiles, profile) != std::end(kProfiles);
}

/// The cropped size from an H.264 sequence parameter set, past its unit's header.
glm::i64vec2 H264Size(Bits bits) {
    // Most fields here have variable length, so each must be read in order even when its value is
    // dropped.
    const std::uint32_t profile = bits.Read(8);
    bits.Skip(16);  // constraints and level
    bits.Unsigned();
    // Profiles that do not state a chroma format use 4:2:0, which is format 1.
    std::uint32_t chroma = 1;
    bool separatePlanes = false;
    if (HasChromaTools(profile)) {
        chroma = bits.Unsigned();
        if (chroma > 3) throw Error("the video's sequence parameter set holds a value out of range");
        if (chroma == 3) separatePlanes = bits.Read(1) != 0;
        // The two bit depths, then a flag for bypassing the transform.
        bits.Unsigned();
        bits.Unsigned();
        bits.Skip(1);
        if (bits.Read(1)) {
            // Only 4:4:4 has the four further 8 by 8 lists. The first six lists hold 16 entries,
            // the others 64.
            for (int list = 0; list < (chroma == 3 ? 12 : 8); ++list) {
                if (!bits.Read(1)) continue;
                std::int64_t last = 8;
                std::int64_t next = 8;
                for (int entry = 0; entry < (list < 6 ? 16 : 64) && next != 0; ++entry) {
                    // Each entry is coded as a difference modulo 256, and the second remainder
                    // keeps it from being negative: 8 with -10 gives 254. A result of 0 ends the
                    // list early, with no further differences in the stream.
                    next = ((last + bits.Signed()) % 256 + 256) % 256;
                    if (next != 0) last = next;
                }
            }
        }
    }
    bits.Unsigned();
    const std::uint32_t order = bits.Unsigned();
    // The picture order type decides what follows: one code for type 0, a flag and a list of
    // offsets for type 1, nothing otherwise.
    if (order == 0) {
        bits.Unsigned();
    } else if (order == 1) {
        bits.Skip(1);
        bits.Signed();
        bits.Signed();
        const std::uint32_t cycle = bits.Unsigned();
        // Bounds the loop below; the format allows no longer cycle.
        if (cycle > 255) throw Error("the video's sequence parameter set holds a value out of range");
        for (std::uint32_t i = 0; i < cycle; ++i) bits.Signed();
    }
    bits.Unsigned();
    bits.Skip(1);
    // Both counts are stored less one, and widened before the addition. 119 gives 120 blocks of
    // 16, or 1920 pixels.
    const std::int64_t widthInBlocks = std::int64_t{bits.Unsigned()} + 1;
    const std::int64_t heightInUnits = std::int64_t{bits.Unsigned()} + 1;
    // When fields are allowed, a height unit covers two rows of blocks, and one more flag follows.
    const bool framesOnly = bits.Read(1) != 0;
    if (!framesOnly) bits.Skip(1);
    bits.Skip(1);
    glm::i64vec2 size{widthInBlocks * 16, heightInUnits * 16 * (framesOnly ? 1 : 2)};
    if (bits.Read(1)) {
        const bool sampled = chroma != 0 && !separatePlanes;
        const std::int64_t unitX = sampled && chroma < 3 ? 2 : 1;
        // Cropping is counted in chroma samples, and in twice as many rows when fields are
        // allowed. For 1080 rows of 4:2:0 frames, 68 units give 1088, and a bottom crop of 4 takes
        // off 4 * 2 = 8.
        const std::int64_t unitY = (sampled && chroma == 1 ? 2 : 1) * (framesOnly ? 1 : 2);
        const std::int64_t left = bits.Unsigned();
        const std::int64_t right = bits.Unsigned();
        const std::int64_t top = bits.Unsigned();
        const std::int64_t bottom = bits.Unsigned();
        size -= glm::i64vec2{(left + right) * unitX, (top + bottom) * unitY};
    }
    return size;
}

/// The cropped size from an HEVC sequence parameter set, past its unit's header.
glm::i64vec2 HevcSize(Bits bits) {
    bits.Skip(4);
    const std::uint32_t sublayers = bits.Read(3);
    bits.Skip(1);
    // The profile, tier and level of the whole stream, then of each sub-layer that says it has its own.
    bits.Skip(96);
    // The flags of all sub-layers come before any of their data, so they are kept until the data
    // is skipped.
    std::vector<std::pair<bool, bool>> stated(sublayers);
    for (auto& [profile, level] : stated) {
        profile = bits.Read(1) != 0;
        level = bits.Read(1) != 0;
    }
    // The flags are padded to eight pairs when there are any sub-layers: two of them use 4 bits,
    // and 12 are skipped.
    if (sublayers > 0) bits.Skip(2 * (8 - static_cast<int>(sublayers)));
    for (const auto& [profile, level] : stated) bits.Skip((profile ? 88 : 0) + (level ? 8 : 0));
    bits.Unsigned();
    const std::uint32_t chroma = bits.Unsigned();
    if (chroma > 3) throw Error("the video's sequence parameter set holds a value out of range");
    if (chroma == 3) bits.Skip(1);
    // Braces fix the order of the two reads, width first; parentheses would not. Unlike H.264, the
    // size is stated in pixels, not blocks.
    glm::i64vec2 size{bits.Unsigned(), bits.Unsigned()};
    if (bits.Read(1)) {
        const std::int64_t unitX = chroma == 1 || chroma == 2 ? 2 : 1;
        const std::int64_t unitY = chroma == 1 ? 2 : 1;
        const std::int64_t left = bits.Unsigned();
        const std::int64_t right = bits.Unsigned();
        const std::int64_t top = bits.Unsigned();
        const std::int64_t bottom = bits.Unsigned();
        size -= glm::i64vec2{(left + right) * unitX, (top + bottom) * unitY};
    }
    return size;
}

/// Reads the decoder configuration of an H.264 entry: its `codecs` name and its first sequence parameter set.
std::string_view ReadAvcConfig(std::string_view config, std::string_view entry, VideoTrack& track) {
    Fields fields(config);
    fields.Read(1);
    const std::string_view described = fields.Take(3);
    track.codecs = fmt::format("{}.{:02x}{:02x}{:02x}", entry, static_cast<unsigned char>(described[0]),
                               static_cast<unsigned char>(described[1]), static_cast<unsigned char>(described[2]));
    fields.Read(1);
    // The low five bits count the sequence parameter sets. An empty result, here and below, makes
    // ReadVideoTrack raise the error.
    if ((fields.Read(1) & 0x1F) == 0) return {};
    const std::string_view unit = fields.Take(fields.Read(2));
    if (unit.empty() || (unit[0] & 0x1F) != kH264Parameters) return {};
    // Drops the unit's one-byte header, as H264Size starts at the profile.
    return unit.substr(1);
}

/// The same for an HEVC entry.
std::string_view ReadHevcConfig(std::string_view config, std::string_view entry, VideoTrack& track) {
    Fields fields(config);
    fields.Read(1);
    // Two bits of profile space, one of tier, five of profile.
    const auto profile = static_cast<std::uint32_t>(fields.Read(1));
    const auto compatible = static_cast<std::uint32_t>(fields.Read(4));
    const std::string_view constraints = fields.Take(6);
    const auto level = static_cast<std::uint32_t>(fields.Read(1));
    fields.Take(9);
    std::uint32_t reversed = 0;
    // The `codecs` text wants the compatibility flags in reverse bit order: 0x60000000 is written
    // as 6.
    for (int bit = 0; bit < 32; ++bit) reversed |= (compatible >> bit & 1) << (31 - bit);
    const std::string_view spaces[] = {"", "A", "B", "C"};
    track.codecs = fmt::format("{}.{}{}.{:X}.{}{}", entry, spaces[profile >> 6], profile & 0x1F, reversed,
                               profile & 0x20 ? 'H' : 'L', level);
    // Trailing zero bytes are left out of the name. The npos test is needed because no index would
    // ever exceed npos and the loop would run off the constraints.
    const size_t used = constraints.find_last_not_of('\0');
    for (size_t i = 0; used != std::string_view::npos && i <= used; ++i) {
        track.codecs += fmt::format(".{:X}", static_cast<unsigned char>(constraints[i]));
    }
    const auto arrays = fields.Read(1);
    for (std::uint64_t array = 0; array < arrays; ++array) {
        const auto type = fields.Read(1) & 0x3F;
        const auto units = fields.Read(2);
        for (std::uint64_t unit = 0; unit < units; ++unit) {
            // Units of other types are taken as well, to reach the next one. An HEVC unit header
            // is two bytes long.
            const std::string_view bytes = fields.Take(fields.Read(2));
            if (type == kHevcParameters && bytes.size() > 2) return bytes.substr(2);
        }
    }
    return {};
}

/// The duration of the first sample that a movie fragment gives the track, in its time scale; 0 when it gives none.
std::uint64_t FragmentDuration(std::string_view fragment, std::uint64_t trackId) {
    std::uint64_t duration = 0;
    ForEachBox(fragment, [&](const Box& box) {
        if (box.type != "traf") return true;
        const auto header = Find(box.body, "tfhd");
        if (!header) return true;
        const std::uint32_t flags = Flags(*header);
        Fields fields(FullBody(*header));
        if (fields.Read(4) != trackId) return true;
        // Optional fields are present only when their flag is set and come in this order, so each
        // must be consumed to reach the default duration.
        if (flags & 0x01) fields.Read(8);
        if (flags & 0x02) fields.Read(4);
        if (flags & 0x08) duration = fields.Read(4);
        // A duration stated for the sample itself wins over the fragment's default.
        if (const auto run = Find(box.body, "trun"); run && Flags(*run) & 0x100) {
            const std::uint32_t runFlags = Flags(*run);
            Fields samples(FullBody(*run));
            if (samples.Read(4) > 0) {
                if (runFlags & 0x01) samples.Read(4);
                if (runFlags & 0x04) samples.Read(4);
                duration = samples.Read(4);
            }
        }
        // Stops at the track's first entry, even if that gave no duration.
        return false;
    });
    return duration;
}

}  // namespace

VideoTrack ReadVideoTrack(std::string_view bytes) {
    std::optional<std::string_view> movie;
    std::optional<std::string_view> firstFragment;
    // Runs through all top-level boxes, since the fragment may come after the movie box; a
    // malformed one anywhere raises an error.
    ForEachBox(bytes, [&](const Box& box) {
        if (box.type == "moov" && !movie) movie = box.body;
        if (box.type == "moof" && !firstFragment) firstFragment = box.body;
        return true;
    });
    if (!movie) throw Error("not an MP4 video: it holds no movie box");

    std::optional<std::string_view> media;
    std::uint64_t trackId = 0;
    ForEachBox(*movie, [&](const Box& box) {
        if (box.type != "trak") return true;
        const auto found = Find(box.body, "mdia");
        const auto handler = found ? Find(*found, "hdlr") : std::nullopt;
        if (!handler) return true;
        Fields fields(FullBody(*handler));
        fields.Read(4);
        if (fields.Take(4) != "vide") return true;
        media = found;
        if (const auto header = Find(box.body, "tkhd")) {
            int version = 0;
            Fields track(FullBody(*header, &version));
            // Skips the creation and modification times, which take 8 bytes each in version 1 and
            // 4 otherwise.
            track.Take(version == 1 ? 16 : 8);
            trackId = track.Read(4);
        }
        return false;
    });
    if (!media) throw Error("the video has no picture track");

    const auto information = Find(*media, "minf");
    const auto table = information ? Find(*information, "stbl") : std::nullopt;
    const auto descriptions = table ? Find(*table, "stsd") : std::nullopt;
    if (!descriptions) throw Error("the video's picture track describes no coding");
    Fields listed(FullBody(*descriptions));
    if (listed.Read(4) == 0) throw Error("the video's picture track describes no coding");
    std::optional<Box> entry;
    // Only the first entry is used, however many are listed.
    ForEachBox(listed.Rest(), [&](const Box& box) {
        entry = box;
        return false;
    });
    if (!entry) throw Error("the video's picture track describes no coding");

    VideoTrack track;
    std::string_view configName;
    if (entry->type == "avc1" || entry->type == "avc3") {
        track.coding = VideoTrack::Coding::H264;
        configName = "avcC";
    } else if (entry->type == "hvc1" || entry->type == "hev1") {
        track.coding = VideoTrack::Coding::Hevc;
        configName = "hvcC";
    } else {
        throw Error("the video's pictures are coded as {}, which is not decoded here", Fourcc(entry->type));
    }
    Fields fields(entry->body);
    fields.Take(24);
    track.stated.x = static_cast<int>(fields.Read(2));
    track.stated.y = static_cast<int>(fields.Read(2));
    CheckSize(track.stated.x, track.stated.y);
    // The 24 bytes skipped and the 4 of the size are already consumed, so 50 remain before the
    // entry's own boxes.
    fields.Take(kVisualEntryFields - 28);
    const auto config = Find(fields.Rest(), configName);
    if (!config) throw Error("the video's pictures cannot be decoded: they have no decoder configuration");
    const std::string_view parameters = track.coding == VideoTrack::Coding::H264
                                            ? ReadAvcConfig(*config, entry->type, track)
                                            : ReadHevcConfig(*config, entry->type, track);
    if (parameters.empty()) {
        throw Error("the video's pictures cannot be decoded: their configuration holds no sequence parameter set");
    }
    const glm::i64vec2 coded =
        track.coding == VideoTrack::Coding::H264 ? H264Size(Bits(parameters)) : HevcSize(Bits(parameters));
    // Checked apart from the stated size, because the two come from different places and may
    // disagree. It also bounds both sides, so the narrowing below loses nothing.
    CheckSize(coded.x, coded.y);
    track.coded = glm::ivec2(coded);

    // The first frame's duration: from the sample table, else from the first fragment, else from the fragments'
    // defaults.
    std::uint64_t scale = 0;
    if (const auto header = Find(*media, "mdhd")) {
        int version = 0;
        Fields time(FullBody(*header, &version));
        time.Take(version == 1 ? 16 : 8);
        scale = time.Read(4);
    }
    std::uint64_t duration = 0;
    if (const auto times = Find(*table, "stts")) {
        Fields entries(FullBody(*times));
        if (entries.Read(4) > 0) {
            // Skips how many samples share the first duration.
            entries.Read(4);
            duration = entries.Read(4);
        }
    }
    // Fragmented files often leave the table empty, so 0 means that the next source is tried.
    if (duration == 0 && firstFragment) duration = FragmentDuration(*firstFragment, trackId);
    if (const auto extends = Find(*movie, "mvex"); duration == 0 && extends) {
        ForEachBox(*extends, [&](const Box& box) {
            if (box.type != "trex") return true;
            Fields defaults(FullBody(box.body));
            if (defaults.Read(4) != trackId) return true;
            defaults.Read(4);
            duration = defaults.Read(4);
            return false;
        });
    }
    // A duration of 512 at a scale of 12800 gives 0.04 seconds; 5 at a scale of 1 is held to 1.
    // Without both numbers the field stays 0, and the caller chooses its own default.
    if (duration > 0 && scale > 0) {
        track.frameSeconds = std::clamp(static_cast<double>(duration) / static_cast<double>(scale), 1.0 / 120, 1.0);
    }
    return track;
}

}  // namespace fennick
