#include "engine/render/picture_header.h"

#include <cstdint>

namespace fennick {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t ReadBigEndian(std::string_view bytes, size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::variant<PictureHeader, std::string> ReadPng(std::string_view bytes) {
    // The signature, then the IHDR chunk, which must come first: length 13, its type, width, height.
    constexpr size_t kIhdrEnd = 8 + 8 + 8;
    if (bytes.size() < kIhdrEnd) return std::string("the PNG is cut short before its size");
    if (ReadBigEndian(bytes, 8, 4) != 13 || bytes.substr(12, 4) != "IHDR") {
        return std::string("the PNG does not begin with its header");
    }
    const std::uint32_t width = ReadBigEndian(bytes, 16, 4);
    const std::uint32_t height = ReadBigEndian(bytes, 20, 4);
    // The format allows no more than 2^31 - 1 a side, and no zero.
    constexpr std::uint32_t kLargest = 0x7fffffff;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) {
        return std::string("the PNG states no usable size");
    }
    return PictureHeader{PictureHeader::Kind::Png, {static_cast<int>(width), static_cast<int>(height)}};
}

/// Frame markers: every SOFn but DHT (C4), JPG (C8) and DAC (CC), which share their range.
bool IsFrameMarker(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::variant<PictureHeader, std::string> ReadJpeg(std::string_view bytes) {
    constexpr std::uint8_t kStartOfScan = 0xDA;
    constexpr std::uint8_t kEndOfImage = 0xD9;
    size_t at = 2;
    while (true) {
        // A marker is 0xFF and a code, after any number of 0xFF fill bytes.
        if (at >= bytes.size() || static_cast<std::uint8_t>(bytes[at]) != 0xFF) {
            return std::string("the JPEG is cut short or broken before its size");
        }
        while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xFF) ++at;
        if (at >= bytes.size()) return std::string("the JPEG is cut short before its size");
        const auto marker = static_cast<std::uint8_t>(bytes[at++]);
        // Markers that stand alone: TEM, the restarts and a stray start of image.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (marker == kStartOfScan || marker == kEndOfImage || marker == 0x00) {
            return std::string("the JPEG has no frame header before its pixels");
        }
        if (at + 2 > bytes.size()) return std::string("the JPEG is cut short before its size");
        const std::uint32_t length = ReadBigEndian(bytes, at, 2);
        if (length < 2 || at + length > bytes.size()) return std::string("the JPEG is cut short before its size");
        if (IsFrameMarker(marker)) {
            // Length, precision, height, width, then the number of components.
            if (length < 8) return std::string("the JPEG's frame header is cut short");
            const auto height = static_cast<int>(ReadBigEndian(bytes, at + 3, 2));
            const auto width = static_cast<int>(ReadBigEndian(bytes, at + 5, 2));
            // A height of zero is given later, by a marker inside the pixels: it cannot be known beforehand.
            if (width == 0 || height == 0) return std::string("the JPEG states no size before its pixels");
            return PictureHeader{PictureHeader::Kind::Jpeg, {width, height}};
        }
        at += length;
    }
}

}  // namespace

std::variant<PictureHeader, std::string> ReadPictureHeader(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return ReadPng(bytes);
    if (bytes.starts_with("\xff\xd8\xff")) return ReadJpeg(bytes);
    return std::string("neither a PNG nor a JPEG");
}

}  // namespace fennick
