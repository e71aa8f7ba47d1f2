/*
 * Checks that a picture's kind and size are read from its first bytes, and that the decoder turns
 * down pictures that ask for too much before spending memory or time on them. The inputs are PNG
 * and JPEG files made up in memory, some of them cut or altered byte by byte. The first test
 * covers the header reader alone and the second the limits and the shrinking in
 * Texture::DecodePicture.
 */
#include "engine/render/picture_header.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "engine/render/texture.h"
#include "support/hostile_creatives.h"

namespace fennick {
namespace {

std::string Jpeg(glm::ivec2 size, unsigned char frame) { return MadeUpJpeg(size, frame); }

/// A JPEG with an application segment, a table that looks like a frame and fill bytes before its frame.
std::string JpegWithSegmentsBeforeItsFrame() {
    std::string jpeg = Jpeg({640, 480}, 0xC0);
    // The lengths are passed because the literals contain zero bytes, at which a plain C string
    // would end. Marker 0xC4 is a Huffman table although its number lies among those of the
    // frames, so a reader can't take all of 0xC0 to 0xCF for frames.
    const std::string before = std::string("\xff\xe0\x00\x06JFIF", 8) +
                               std::string("\xff\xc4\x00\x0a\x00\x08\x7f\xff\x7f\xff", 10) + "\xff\xff\xff";
    return jpeg.insert(2, before);
}

TEST(PictureHeader, StatesTheSizeOfEveryCodingOrSaysWhyNot) {
    std::string zeroWidth = GradientPng({6, 4});
    // A PNG's width is the four bytes from 16 on, after the signature of 8, the chunk's length of
    // 4 and its type of 4.
    zeroWidth.replace(16, 4, std::string(4, '\0'));
    std::string beyondTheFormat = GradientPng({6, 4});
    beyondTheFormat.replace(16, 4, "\x80\x00\x00\x00");
    std::string scanFirst = Jpeg({64, 64}, 0xC0);
    // Takes out the whole frame segment: 2 bytes of marker and 17 of length, sizes and three
    // components.
    scanFirst.erase(scanFirst.find("\xff\xc0"), 19);
    struct Case {
        std::string why, bytes;
        // Empty when the bytes must be refused; the size is then not looked at.
        std::optional<PictureHeader::Kind> kind;
        glm::ivec2 size{0};
    };
    const std::vector<Case> cases = {
        {"a PNG", GradientPng({6, 4}), PictureHeader::Kind::Png, {6, 4}},
        {"a vast PNG of a megabyte", ZeroPng({20000, 20000}), PictureHeader::Kind::Png, {20000, 20000}},
        {"a baseline JPEG", Jpeg({640, 480}, 0xC0), PictureHeader::Kind::Jpeg, {640, 480}},
        {"a progressive JPEG", Jpeg({300, 200}, 0xC2), PictureHeader::Kind::Jpeg, {300, 200}},
        {"an arithmetic JPEG", Jpeg({16000, 16000}, 0xC9), PictureHeader::Kind::Jpeg, {16000, 16000}},
        {"an arithmetic progressive JPEG", Jpeg({65535, 3}, 0xCA), PictureHeader::Kind::Jpeg, {65535, 3}},
        {"a lossless JPEG", Jpeg({8, 9}, 0xC3), PictureHeader::Kind::Jpeg, {8, 9}},
        {"a hierarchical arithmetic JPEG", Jpeg({8, 9}, 0xCF), PictureHeader::Kind::Jpeg, {8, 9}},
        {"a JPEG with segments before its frame",
         JpegWithSegmentsBeforeItsFrame(),
         PictureHeader::Kind::Jpeg,
         {640, 480}},
        {"a PNG cut short", GradientPng({6, 4}).substr(0, 20), {}},
        {"a JPEG cut short in its frame", Jpeg({640, 480}, 0xC0).substr(0, 80), {}},
        {"a JPEG cut short before its frame", Jpeg({640, 480}, 0xC0).substr(0, 30), {}},
        {"a PNG of no width", zeroWidth, {}},
        {"a PNG beyond what the format allows", beyondTheFormat, {}},
        {"a JPEG whose height comes later", Jpeg({640, 0}, 0xC0), {}},
        {"a JPEG whose scan comes before any frame", scanFirst, {}},
        {"a JPEG that ends at once", "\xff\xd8\xff\xd9", {}},
        {"words", "these are words, not pixels", {}},
        {"nothing", "", {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.why);
        const auto header = ReadPictureHeader(item.bytes);
        if (!item.kind) {
            ASSERT_TRUE(std::holds_alternative<std::string>(header));
            EXPECT_FALSE(std::get<std::string>(header).empty());
            continue;
        }
        // The message is only evaluated when the assertion fails, which is when the variant holds
        // the string, so std::get can't throw here.
        ASSERT_TRUE(std::holds_alternative<PictureHeader>(header)) << std::get<std::string>(header);
        EXPECT_EQ(std::get<PictureHeader>(header).kind, *item.kind);
        EXPECT_EQ(std::get<PictureHeader>(header).size, item.size);
    }
}

// Each of these once took seconds and gigabytes before it was refused for its size.
TEST(PictureHeader, APictureStatingTooMuchIsRefusedBeforeItIsDecodedAndOneWithinTheLimitsDecodes) {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"a PNG of 20000 by 20000 pixels", ZeroPng({20000, 20000})},
        {"a PNG of 16385 by 16385 pixels", ZeroPng({16385, 16385})},
        {"a PNG one pixel too wide", ZeroPng({Texture::kLargestPictureSide + 1, 64})},
        {"an arithmetic JPEG of 16000 by 16000 pixels", MadeUpJpeg({16000, 16000})},
        {"a JPEG whose height comes later", MadeUpJpeg({640, 0}, 0xC0)},
    };
    // Started once the inputs exist, so their own bytes don't count. Decoded at four bytes a
    // pixel, the first picture alone would take 1.6 gigabytes, against the 40 megabytes allowed
    // for all of them.
    PeakMemory memory;
    for (const auto& [why, bytes] : refused) {
        SCOPED_TRACE(why);
        EXPECT_THROW(Texture::DecodePicture(bytes, why, 512), Error);
    }
    constexpr double kSmallMegabytes = 40;
    EXPECT_LT(memory.GetRise(), kSmallMegabytes);

    // A small file of thousands of scans would keep the decoder busy for minutes, however small its picture.
    EXPECT_THROW(Texture::DecodePicture(ManyScanJpeg({256, 256}, 1000), "many scans", 512), Error);
    // The same picture size with fewer scans passes, so it is the number of scans that is refused
    // above.
    EXPECT_EQ(Texture::DecodePicture(ManyScanJpeg({256, 256}, 10), "a few scans", 512).size, glm::ivec2(256));

    // What is within the limits is decoded, and shrunk to the size asked for.
    EXPECT_EQ(Texture::DecodePicture(MadeUpJpeg({640, 320}), "arithmetic", 512).size, glm::ivec2(512, 256));
    // The longer side is brought to 512 and the other keeps the proportion: 4096 by 16 is divided
    // by 8 and gives 512 by 2.
    EXPECT_EQ(Texture::DecodePicture(ZeroPng({4096, 16}), "wide", 512).size, glm::ivec2(512, 2));
}

}  // namespace
}  // namespace fennick
