#include "platform/video_track.h"

#include <gmock/gmock.h>

#include <random>

#include "base/error.h"
#include "platform/video.h"
#include "support/hostile_creatives.h"
#include "support/tiny_video.h"

namespace fennick {
namespace {

using testing::StartsWith;

/// `bytes` with `with` written over them `skip` bytes on from the first `marker` in the movie box.
std::string Patched(std::string bytes, std::string_view marker, std::ptrdiff_t skip, std::string_view with) {
    const size_t at = bytes.find(marker, bytes.find("moov"));
    EXPECT_NE(at, std::string::npos) << marker;
    if (at != std::string::npos)
        bytes.replace(static_cast<size_t>(static_cast<std::ptrdiff_t>(at) + skip), with.size(), with);
    return bytes;
}

// The boxes say what the decoder would find, and refuse what the desktop's decoder refuses, without decoding.
TEST(VideoTrack, TheBoxesOfAClipGiveItsCodingSizeAndRateAndRefuseWhatTheDecoderRefuses) {
    struct Good {
        std::string why;
        std::string bytes;
        VideoTrack::Coding coding;
        glm::ivec2 coded;
        std::string codecs;
    };
    const std::vector<Good> good = {
        {"H.264 in fragments", TinyVideo(64, 48, 12), VideoTrack::Coding::H264, {64, 48}, "avc1."},
        {"the largest that is let in, cropped from whole blocks",
         TinyVideo(1920, 1080, 3, {.rough = true}),
         VideoTrack::Coding::H264,
         {1920, 1080},
         "avc1."},
        {"one movie box with its sample tables",
         TinyVideo(64, 48, 12, {.fragmented = false}),
         VideoTrack::Coding::H264,
         {64, 48},
         "avc1."},
        {"HEVC, cropped", TinyVideo(100, 60, 12, {.encoder = "libx265"}), VideoTrack::Coding::Hevc, {100, 60}, "hev1."},
    };
    for (const Good& clip : good) {
        SCOPED_TRACE(clip.why);
        const VideoTrack track = ReadVideoTrack(clip.bytes);
        EXPECT_EQ(track.coding, clip.coding);
        EXPECT_EQ(track.coded, clip.coded);
        EXPECT_EQ(track.stated, clip.coded);
        EXPECT_THAT(track.codecs, StartsWith(clip.codecs));
        EXPECT_NEAR(track.frameSeconds, 1.0 / 12, 1e-6);
        EXPECT_NO_THROW(VideoClip{clip.bytes});
    }
    EXPECT_EQ(ReadVideoTrack(good[0].bytes).codecs.size(), std::string("avc1.64000a").size());

    const std::string clip = good[0].bytes;
    // What the desktop's decoder refuses, and damage to the boxes that it lets pass as far as it can read them.
    const std::vector<std::pair<std::string, std::string>> refusedByBoth = {
        {"PNG frames of 16000 by 16000 pixels", PngCodedMov({16000, 16000}, 2)},
        {"small PNG frames, which are not a video coding", PngCodedMov({64, 48}, 2)},
        {"a track too wide", TinyVideo(2048, 64, 2, {.rough = true})},
        {"a track of more pixels than 1080p", TinyVideo(1920, 1088, 2, {.rough = true})},
        {"a track that states less than its pictures hold",
         TinyVideo(1920, 1088, 2, {.stated = glm::ivec2(64, 48), .rough = true})},
        {"MPEG-4 Part 2, whose size only its pictures state", TinyVideo(64, 48, 2, {.encoder = "mpeg4"})},
        {"words", "these are words, not a video"},
        {"nothing", ""},
        {"a 64-bit box size past the end",
         Patched(clip, "moov", -4, std::string("\0\0\0\1moov\x7f\0\0\0\0\0\0\0", 16))},
        {"a sample entry of no known coding", Patched(clip, "avc1", 0, "encv")},
        {"a stated size of nothing", Patched(clip, "avc1", 28, std::string(4, '\0'))},
        {"a sequence parameter set longer than its box", Patched(clip, "avcC", 10, "\xff\xff")},
        {"no sequence parameter set", Patched(clip, "avcC", 9, "\xe0")},
        {"a track that is not a picture track", Patched(clip, "vide", 0, "soun")},
    };
    const std::vector<std::pair<std::string, std::string>> refusedByTheBoxes = {
        {"a movie box larger than the file", Patched(clip, "moov", -4, std::string("\x7f\xff\xff\xff", 4))},
        {"a sample entry larger than its table", Patched(clip, "avc1", -4, std::string("\0\1\0\0", 4))},
    };
    PeakMemory memory;
    for (const auto& [why, bytes] : refusedByBoth) {
        SCOPED_TRACE(why);
        EXPECT_THROW(ReadVideoTrack(bytes), Error);
        EXPECT_THROW(VideoClip{bytes}, Error);
    }
    for (const auto& [why, bytes] : refusedByTheBoxes) {
        SCOPED_TRACE(why);
        EXPECT_THROW(ReadVideoTrack(bytes), Error);
    }
    constexpr double kSmallMegabytes = 60;
    EXPECT_LT(memory.GetRise(), kSmallMegabytes);
}

// However the bytes are cut or damaged, the reader stays inside them and either refuses or finds a size in the limits.
TEST(VideoTrack, CutOrDamagedBoxesAreRefusedOrReadWithinTheirBytes) {
    const std::string clip = TinyVideo(64, 48, 12);
    const size_t movieEnd = clip.find("moof") - 4;
    ASSERT_LT(movieEnd, clip.size());
    // Cut inside the movie box, it is refused; cut later, it is either refused or what the whole one is, with fewer
    // fragments.
    for (size_t length = 0; length < clip.size(); ++length) {
        const std::string_view cut = std::string_view(clip).substr(0, length);
        if (length < movieEnd) {
            EXPECT_THROW(ReadVideoTrack(cut), Error) << length;
            continue;
        }
        try {
            EXPECT_EQ(ReadVideoTrack(cut).coded, glm::ivec2(64, 48));
        } catch (const Error&) {
        }
    }

    std::mt19937 random(17);
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string damaged = clip;
        for (int flip = 0; flip < 1 + round % 4; ++flip) {
            damaged[std::uniform_int_distribution<size_t>(0, movieEnd)(random)] ^=
                static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(random));
        }
        try {
            const VideoTrack track = ReadVideoTrack(damaged);
            EXPECT_LE(track.coded.x, VideoClip::kLargestSide);
            EXPECT_LE(track.coded.y, VideoClip::kLargestSide);
            EXPECT_LE(track.coded.x * track.coded.y, VideoClip::kLargestPixels);
            EXPECT_GT(track.coded.x * track.coded.y, 0);
            ++read;
        } catch (const Error&) {
        }
    }
    // Most single flips land in fields that the reader does not look at.
    EXPECT_GT(read, 100);
}

}  // namespace
}  // namespace fennick
