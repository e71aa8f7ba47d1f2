#include "engine/render/picture_decoder.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <vector>

#include "base/error.h"

namespace fennick {
namespace {

constexpr size_t kChannels = 4;

/// Takes the rows of a picture from the top, and keeps the mean of each block of them that one pixel of the target
/// covers. Only one row of sums is held.
class Shrinker {
public:
    Shrinker(glm::ivec2 source, glm::ivec2 target)
        : source(source),
          result{target, std::vector<std::uint8_t>(static_cast<size_t>(kChannels) * target.x * target.y)},
          sums(static_cast<size_t>(kChannels) * target.x),
          columns(static_cast<size_t>(target.x) + 1) {
        for (int x = 0; x <= target.x; ++x) columns[x] = Split(x, source.x, target.x);
    }

    /// The next row, of `source.x` pixels of straight alpha.
    void Add(const std::uint8_t* rgba) {
        if (row >= source.y) return;
        const glm::ivec2 target = result.size;
        for (int x = 0; x < target.x; ++x) {
            double* sum = &sums[kChannels * x];
            for (int column = columns[x]; column < columns[x + 1]; ++column) {
                const std::uint8_t* pixel = rgba + kChannels * column;
                for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * pixel[3];
                sum[3] += pixel[3];
            }
        }
        ++row;
        if (row < Split(band + 1, source.y, target.y)) return;
        const int rows = row - Split(band, source.y, target.y);
        std::uint8_t* targetRow = &result.rgba[static_cast<size_t>(kChannels) * band * target.x];
        for (int x = 0; x < target.x; ++x) {
            const double* sum = &sums[kChannels * x];
            const double count = static_cast<double>(rows) * (columns[x + 1] - columns[x]);
            std::uint8_t* pixel = targetRow + kChannels * x;
            for (int c = 0; c < 3; ++c)
                pixel[c] = sum[3] > 0 ? static_cast<std::uint8_t>(std::lround(sum[c] / sum[3])) : 0;
            pixel[3] = static_cast<std::uint8_t>(std::lround(sum[3] / count));
        }
        std::ranges::fill(sums, 0.0);
        ++band;
    }

    bool IsComplete() const { return row == source.y; }
    Pixels Take() { return std::move(result); }

private:
    /// Where the source's pixels for the target's `index`th begin; the blocks cover every source pixel once.
    static int Split(int index, int sourceCount, int targetCount) {
        return static_cast<int>(static_cast<std::int64_t>(index) * sourceCount / targetCount);
    }

    glm::ivec2 source;
    Pixels result;
    std::vector<double> sums;
    std::vector<int> columns;
    int row = 0;
    int band = 0;
};

struct PngSource {
    std::string_view bytes;
    size_t at = 0;
};

[[noreturn]] void PngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarned(png_structp, png_const_charp) {}

void ReadPngBytes(png_structp png, png_bytep into, png_size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (source.bytes.size() - source.at < count) png_error(png, "cut short");
    std::memcpy(into, source.bytes.data() + source.at, count);
    source.at += count;
}

/// Returns false when libpng finds the bytes broken. Nothing here may need a destructor: a failure jumps out.
bool ReadPng(std::string_view bytes, Shrinker& shrinker, std::vector<std::uint8_t>& rows, glm::ivec2 size) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource source{bytes};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadPngBytes);
    png_read_info(png, info);
    if (static_cast<int>(png_get_image_width(png, info)) != size.x ||
        static_cast<int>(png_get_image_height(png, info)) != size.y) {
        png_error(png, "changed size");
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(kChannels) * size.x) png_error(png, "unexpected layout");
    // An interlaced picture comes in passes over the whole of it, so it is held whole; any other, a row at a time.
    const size_t stride = static_cast<size_t>(kChannels) * size.x;
    rows.resize(stride * (passes > 1 ? size.y : 1));
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < size.y; ++y) {
            std::uint8_t* row = rows.data() + (passes > 1 ? stride * y : 0);
            png_read_row(png, row, nullptr);
            if (passes == 1) shrinker.Add(row);
        }
    }
    if (passes > 1) {
        for (int y = 0; y < size.y; ++y) shrinker.Add(rows.data() + stride * y);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JpegFailed(j_common_ptr jpeg) { std::longjmp(reinterpret_cast<JpegFailure*>(jpeg->err)->jump, 1); }
void JpegMessage(j_common_ptr) {}

/// Each scan of a progressive JPEG is a pass over the whole picture, and a few bytes make one, so a small file could
/// keep the decoder busy for minutes. Encoders write a dozen or so; this is far more than any of them writes.
constexpr int kMostJpegScans = 64;

void CountJpegScans(j_common_ptr jpeg) {
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMostJpegScans) JpegFailed(jpeg);
}

/// As `ReadPng`.
bool ReadJpeg(std::string_view bytes, glm::ivec2 size, glm::ivec2 target, std::optional<Shrinker>& shrinker,
              std::vector<std::uint8_t>& row, std::vector<std::uint8_t>& rgba) {
    jpeg_decompress_struct jpeg{};
    JpegFailure failure{};
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JpegFailed;
    failure.manager.output_message = JpegMessage;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = CountJpegScans;
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    if (static_cast<int>(jpeg.image_width) != size.x || static_cast<int>(jpeg.image_height) != size.y) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    const bool inked = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = inked ? JCS_CMYK : JCS_EXT_RGBA;
    // The coarsest of the decoder's own scales that still gives the target's size.
    const int larger = static_cast<int>(std::max(jpeg.image_width, jpeg.image_height));
    const int wanted = std::max(target.x, target.y);
    jpeg.scale_num = 1;
    jpeg.scale_denom = 1;
    while (jpeg.scale_denom < 8 && larger / static_cast<int>(jpeg.scale_denom * 2) >= wanted) jpeg.scale_denom *= 2;
    jpeg_start_decompress(&jpeg);
    const glm::ivec2 decoded(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    if (decoded.x < target.x || decoded.y < target.y || jpeg.output_components != static_cast<int>(kChannels)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    shrinker.emplace(decoded, target);
    row.resize(static_cast<size_t>(kChannels) * decoded.x);
    rgba.resize(row.size());
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&jpeg, rows, 1);
        if (inked) {
            // Inks as the usual encoders store them, inverted: the light that each leaves.
            for (int x = 0; x < decoded.x; ++x) {
                const std::uint8_t* ink = &row[kChannels * x];
                std::uint8_t* pixel = &rgba[kChannels * x];
                for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((ink[c] * ink[3] + 127) / 255);
                pixel[3] = 255;
            }
        }
        shrinker->Add(inked ? rgba.data() : row.data());
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return true;
}

}  // namespace

Pixels DecodeShrunk(std::string_view bytes, const PictureHeader& header, glm::ivec2 target) {
    std::vector<std::uint8_t> first, second;
    if (header.kind == PictureHeader::Kind::Png) {
        Shrinker shrinker(header.size, target);
        if (!ReadPng(bytes, shrinker, first, header.size) || !shrinker.IsComplete()) {
            throw Error("the PNG is broken");
        }
        return shrinker.Take();
    }
    std::optional<Shrinker> shrinker;
    if (!ReadJpeg(bytes, header.size, target, shrinker, first, second) || !shrinker || !shrinker->IsComplete()) {
        throw Error("the JPEG is broken");
    }
    return shrinker->Take();
}

}  // namespace fennick
