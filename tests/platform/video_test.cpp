#include "platform/video.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "support/hostile_creatives.h"
#include "support/tiny_video.h"

namespace fennick {
namespace {

// Nothing of a track is decoded before its size is known from the container and found fit for a tile.
TEST(VideoClip, OnlyATrackOfAKnownCodingAndAStatedSizeWithinTheLimitsIsDecoded) {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"PNG frames of 16000 by 16000 pixels", PngCodedMov({16000, 16000}, 2)},
        {"small PNG frames, which are not a video coding", PngCodedMov({64, 48}, 2)},
        {"a track too wide", TinyVideo(2048, 64, 2, {.rough = true})},
        {"a track of more pixels than 1080p", TinyVideo(1920, 1088, 2, {.rough = true})},
        {"a track that states less than its pictures hold",
         TinyVideo(1920, 1088, 2, {.stated = glm::ivec2(64, 48), .rough = true})},
        {"MPEG-4 Part 2, whose size only its pictures state", TinyVideo(64, 48, 2, {.encoder = "mpeg4"})},
        {"words", "these are words, not a video"},
    };
    PeakMemory memory;
    for (const auto& [why, bytes] : refused) {
        SCOPED_TRACE(why);
        EXPECT_THROW(VideoClip{bytes}, Error);
    }
    constexpr double kSmallMegabytes = 60;
    EXPECT_LT(memory.GetRise(), kSmallMegabytes);

    // The largest that is let in, and a small one, play on from frame to frame in the size a tile shows.
    VideoClip large(TinyVideo(1920, 1080, 3, {.rough = true}));
    EXPECT_EQ(large.GetSize(), glm::ivec2(512, 288));
    VideoClip small(TinyVideo(64, 48, 12));
    EXPECT_EQ(small.GetSize(), glm::ivec2(64, 48));
    EXPECT_NEAR(small.GetFrameSeconds(), 1.0 / 12, 1e-6);
    const std::span<const std::uint8_t> shown = small.NextFrame();
    const std::vector<std::uint8_t> first(shown.begin(), shown.end());
    const std::span<const std::uint8_t> second = small.NextFrame();
    EXPECT_FALSE(std::ranges::equal(first, second));
    // Passing over the eleven frames after the second comes back round to the first.
    EXPECT_TRUE(std::ranges::equal(first, small.NextFrame(11)));
}

}  // namespace
}  // namespace fennick
