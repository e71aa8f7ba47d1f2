#include "platform/video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "base/error.h"

namespace fennick {
namespace {

constexpr int kReadBlock = 16 * 1024;
constexpr int kChannels = 4;
/// Codings whose decoders are trusted with outside bytes, and whose tracks state their size in the container. The
/// container leaves the size of an MPEG-4 Part 2 track to its pictures, so that one is not among them.
constexpr AVCodecID kDecodedCodings[] = {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC};

void CheckSize(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) throw Error("the video states no picture size");
    if (size.x > VideoClip::kLargestSide || size.y > VideoClip::kLargestSide ||
        std::int64_t{size.x} * size.y > VideoClip::kLargestPixels) {
        throw Error("the video's pictures are too large: {} by {} pixels", size.x, size.y);
    }
}

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

struct VideoClip::Decoder {
    std::string bytes;
    int64_t position = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int stream = -1;
    glm::ivec2 size{0};
    double frameSeconds = 1.0 / 30;
    bool rateKnown = false;
    std::vector<std::uint8_t> pixels;
    /// Set while `pixels` holds a frame that has not been handed out.
    bool holding = false;

    ~Decoder() {
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
        av_packet_free(&packet);
        av_frame_free(&frame);
    }

    static int Read(void* opaque, uint8_t* into, int count) {
        auto& self = *static_cast<Decoder*>(opaque);
        const int64_t left = static_cast<int64_t>(self.bytes.size()) - self.position;
        if (left <= 0) return AVERROR_EOF;
        const int taken = static_cast<int>(std::min<int64_t>(count, left));
        std::memcpy(into, self.bytes.data() + self.position, taken);
        self.position += taken;
        return taken;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& self = *static_cast<Decoder*>(opaque);
        const auto total = static_cast<int64_t>(self.bytes.size());
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE: return total;
            case SEEK_SET: break;
            case SEEK_CUR: offset += self.position; break;
            case SEEK_END: offset += total; break;
            default: return -1;
        }
        if (offset < 0 || offset > total) return -1;
        return self.position = offset;
    }

    void Open(int maxSide) {
        auto* const buffer = static_cast<uint8_t*>(av_malloc(kReadBlock));
        io = avio_alloc_context(buffer, kReadBlock, 0, this, &Read, nullptr, &Seek);
        format = avformat_alloc_context();
        if (!io || !format) throw Error("the video decoder did not start");
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // Only the bytes at hand: no protocol may be opened for a reference inside the file.
        format->protocol_whitelist = av_strdup("");
        const AVInputFormat* const mp4 = av_find_input_format("mp4");
        if (int code = avformat_open_input(&format, nullptr, mp4, nullptr); code < 0) {
            throw Error("not an MP4 video: {}", Describe(code));
        }
        // Nothing is decoded before the track's stated size is checked. Probing for the streams' details would decode
        // frames, so only what the container's header says is used, and the other tracks are never read.
        for (unsigned index = 0; index < format->nb_streams; ++index) {
            AVStream& track = *format->streams[index];
            const bool picture = track.codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
                                 (track.disposition & AV_DISPOSITION_ATTACHED_PIC) == 0;
            if (picture && stream < 0) {
                stream = static_cast<int>(index);
            } else {
                track.discard = AVDISCARD_ALL;
            }
        }
        if (stream < 0) throw Error("the video has no picture track");
        const AVCodecParameters& stated = *format->streams[stream]->codecpar;
        if (std::ranges::find(kDecodedCodings, stated.codec_id) == std::end(kDecodedCodings)) {
            throw Error("the video's pictures are coded as {}, which is not decoded here",
                        avcodec_get_name(stated.codec_id));
        }
        CheckSize({stated.width, stated.height});
        const AVCodec* const found = avcodec_find_decoder(stated.codec_id);
        if (!found) throw Error("the video has no picture track it can decode");
        codec = avcodec_alloc_context3(found);
        if (!codec || avcodec_parameters_to_context(codec, &stated) < 0) throw Error("the video decoder did not start");
        // Also for pictures that state more than their track does: the decoder refuses to make room for them.
        codec->max_pixels = kLargestPixels;
        codec->thread_count = 1;
        if (int code = avcodec_open2(codec, found, nullptr); code < 0) {
            throw Error("the video's pictures cannot be decoded: {}", Describe(code));
        }
        CheckSize({codec->width, codec->height});
        const double scale = std::min(1.0, static_cast<double>(maxSide) / std::max(codec->width, codec->height));
        size = {std::max(1, static_cast<int>(codec->width * scale)),
                std::max(1, static_cast<int>(codec->height * scale))};
        const AVRational rate = av_guess_frame_rate(format, format->streams[stream], nullptr);
        rateKnown = rate.num > 0 && rate.den > 0;
        if (rateKnown) frameSeconds = std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 120, 1.0);
        pixels.assign(static_cast<size_t>(kChannels) * size.x * size.y, 255);
        // The first frame proves that the pictures decode.
        if (!Decode(false, true)) throw Error("the video has no picture that decodes");
        holding = true;
    }

    /// Decodes the next frame, and with `keep` puts it in `pixels`. With `rewind`, starts over after the last.
    bool Decode(bool rewind, bool keep) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            while (true) {
                const int received = avcodec_receive_frame(codec, frame);
                if (received == 0) {
                    const AVRational base = format->streams[stream]->time_base;
                    // Without a rate in the container, each frame's own time is used.
                    if (!rateKnown && frame->pkt_duration > 0 && base.num > 0) {
                        frameSeconds =
                            std::clamp(static_cast<double>(frame->pkt_duration) * av_q2d(base), 1.0 / 120, 1.0);
                    }
                    const bool fits = frame->width <= kLargestSide && frame->height <= kLargestSide;
                    if (keep && fits) Convert();
                    av_frame_unref(frame);
                    return fits;
                }
                if (received == AVERROR_EOF) break;
                if (received != AVERROR(EAGAIN)) return false;
                const int read = av_read_frame(format, packet);
                if (read < 0) {
                    avcodec_send_packet(codec, nullptr);
                    continue;
                }
                if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
                av_packet_unref(packet);
            }
            if (!rewind) return false;
            av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD);
            avcodec_flush_buffers(codec);
        }
        return false;
    }

    void Convert() {
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                      size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return;
        uint8_t* planes[] = {pixels.data()};
        const int strides[] = {kChannels * size.x};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    }
};

VideoClip::VideoClip(std::string bytes, int maxSide) : decoder(std::make_unique<Decoder>()) {
    decoder->bytes = std::move(bytes);
    decoder->Open(maxSide);
}

VideoClip::~VideoClip() = default;

glm::ivec2 VideoClip::GetSize() const { return decoder->size; }

double VideoClip::GetFrameSeconds() const { return decoder->frameSeconds; }

std::span<const std::uint8_t> VideoClip::NextFrame(int advance) {
    const int count = std::max(1, advance) - (std::exchange(decoder->holding, false) ? 1 : 0);
    for (int step = 0; step < count; ++step) decoder->Decode(true, step == count - 1);
    return decoder->pixels;
}

}  // namespace fennick
