#include "support/hostile_creatives.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <zlib.h>

#include <fstream>
#include <vector>

#include "base/error.h"
#include "platform/files.h"
#include "platform/window.h"

namespace fennick {
namespace {

void AppendBigEndian(std::string& into, std::uint32_t value, int count = 4) {
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) into += static_cast<char>(value >> shift & 0xFF);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const size_t start = png.size();
    png.append(type);
    png.append(data);
    const auto* crcFrom = reinterpret_cast<const Bytef*>(png.data() + start);
    AppendBigEndian(png, crc32(0, crcFrom, static_cast<uInt>(png.size() - start)));
}

/// A raw deflate of `count` zeros that ends on a byte with the dictionary forgotten, so that copies of it follow on.
std::string DeflatedZeros(size_t count) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_RLE) != Z_OK) throw Error("no deflate");
    std::vector<Bytef> zeros(count), out(count / 64 + 1024);
    stream.next_in = zeros.data();
    stream.avail_in = static_cast<uInt>(count);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FULL_FLUSH);
    std::string deflated(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
    deflateEnd(&stream);
    return deflated;
}

/// A zlib stream of `count` zeros, made of copies of one small deflated block rather than by compressing them all.
std::string ZlibZeros(size_t count) {
    constexpr size_t kBlock = 1 << 20;
    const std::string block = DeflatedZeros(kBlock);
    std::string stream = "\x78\xda";
    for (size_t left = count; left > 0;) {
        const size_t taken = std::min(left, kBlock);
        stream += taken == kBlock ? block : DeflatedZeros(taken);
        left -= taken;
    }
    // A last, empty, stored block; then the checksum, which for zeros is the count and one.
    stream.append("\x01\x00\x00\xff\xff", 5);
    constexpr std::uint32_t kAdlerBase = 65521;
    AppendBigEndian(stream, static_cast<std::uint32_t>(count % kAdlerBase) << 16 | 1);
    return stream;
}

double ReadStatus(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    return 0;
}

}  // namespace

std::string ZeroPng(glm::ivec2 size) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, size.x);
    AppendBigEndian(header, size.y);
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no interlace
    AppendChunk(png, "IHDR", header);
    // Each row is its filter's byte, zero for none, and then its pixels.
    AppendChunk(png, "IDAT", ZlibZeros(static_cast<size_t>(size.y) * (1 + 3 * static_cast<size_t>(size.x))));
    AppendChunk(png, "IEND", "");
    return png;
}

std::string MadeUpJpeg(glm::ivec2 size, unsigned char frame) {
    std::string jpeg = "\xff\xd8";
    // One quantisation table of ones.
    jpeg.append("\xff\xdb\x00\x43\x00", 5);
    jpeg.append(64, '\x01');
    // The frame: 8 bits, the size, three components sampled alike, all on table 0.
    jpeg += '\xff';
    jpeg += static_cast<char>(frame);
    jpeg.append("\x00\x11\x08", 3);
    AppendBigEndian(jpeg, size.y, 2);
    AppendBigEndian(jpeg, size.x, 2);
    jpeg.append("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    // A scan of all three, of the whole spectrum, and a few bytes of it.
    jpeg.append("\xff\xda\x00\x0c\x03\x01\x00\x02\x00\x03\x00\x00\x3f\x00", 14);
    for (int i = 0; i < 100; ++i) jpeg += static_cast<char>(i * 37 % 255);
    jpeg.append("\xff\xd9", 2);
    return jpeg;
}

std::string ManyScanJpeg(glm::ivec2 size, int scans) {
    std::string jpeg = MadeUpJpeg(size, 0xCA);
    jpeg.erase(jpeg.find("\xff\xda"));
    // The same first scan of the DC of all three, over and over; the decoder passes over the picture for each.
    for (int scan = 0; scan < scans; ++scan) {
        jpeg.append("\xff\xda\x00\x0c\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00", 14);
        jpeg.append("\x12\x34", 2);
    }
    jpeg.append("\xff\xd9", 2);
    return jpeg;
}

std::string PngCodedMov(glm::ivec2 size, int frames) {
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mov", nullptr) < 0) throw Error("cannot make a MOV here");
    AVStream* const stream = avformat_new_stream(format, nullptr);
    stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    stream->codecpar->codec_id = AV_CODEC_ID_PNG;
    stream->codecpar->codec_tag = 0;
    stream->codecpar->width = size.x;
    stream->codecpar->height = size.y;
    stream->codecpar->format = AV_PIX_FMT_RGB24;
    stream->time_base = {1, 12};
    avio_open_dyn_buf(&format->pb);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov", 0);
    if (avformat_write_header(format, &options) < 0) throw Error("cannot start the MOV");
    av_dict_free(&options);
    const std::string picture = ZeroPng(size);
    AVPacket* packet = av_packet_alloc();
    for (int index = 0; index < frames; ++index) {
        av_new_packet(packet, static_cast<int>(picture.size()));
        std::memcpy(packet->data, picture.data(), picture.size());
        packet->flags |= AV_PKT_FLAG_KEY;
        packet->stream_index = stream->index;
        packet->pts = packet->dts = av_rescale_q(index, {1, 12}, stream->time_base);
        packet->duration = av_rescale_q(1, {1, 12}, stream->time_base);
        av_interleaved_write_frame(format, packet);
    }
    av_write_trailer(format);
    uint8_t* bytes = nullptr;
    const int length = avio_close_dyn_buf(format->pb, &bytes);
    std::string mov(reinterpret_cast<const char*>(bytes), length);
    av_free(bytes);
    av_packet_free(&packet);
    avformat_free_context(format);
    return mov;
}

std::string GradientPng(glm::ivec2 size) {
    FramePixels pixels{{size.x, size.y}, std::vector<std::uint8_t>(4 * static_cast<size_t>(size.x) * size.y)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* pixel = &pixels.rgba[4 * (static_cast<size_t>(y) * size.x + x)];
            pixel[0] = static_cast<std::uint8_t>(x * 255 / size.x);
            pixel[1] = static_cast<std::uint8_t>(y * 255 / size.y);
            pixel[2] = static_cast<std::uint8_t>((x + y) * 255 / (size.x + size.y));
            pixel[3] = 255;
        }
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("gradient_{}.png", getpid());
    if (!pixels.SavePng(file)) throw Error("cannot write {}", file.string());
    std::string png = Files::Read(file).value();
    std::filesystem::remove(file);
    return png;
}

void PeakMemory::Reset() {
    // Sets the high-water mark of the resident pages back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    start = ReadStatus("VmHWM:");
}

double PeakMemory::GetRise() const { return GetHighest() - start; }

double PeakMemory::GetHighest() { return ReadStatus("VmHWM:"); }

}  // namespace fennick
