/*
 * Encodes generated pictures with FFmpeg and returns the finished MP4 as a string, without
 * touching the disk. Frames go to the encoder one by one, its packets go on to the muxer, and the
 * muxer writes into a buffer that grows in memory. The order is fixed: header, frames, a flush of
 * the encoder, trailer, and only then the buffer's bytes.
 */
#include "support/tiny_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cstring>

#include "base/error.h"

namespace fennick {

std::string TinyVideo(int width, int height, int frames, const VideoMaking& making) {
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* const codec = avcodec_find_encoder_by_name(making.encoder.c_str());
    AVFormatContext* format = nullptr;
    if (!codec || avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr) < 0) {
        throw Error("cannot make a video here");
    }
    AVStream* const stream = avformat_new_stream(format, nullptr);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->width = width;
    context->height = height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = {1, 12};
    context->gop_size = 4;
    context->thread_count = 1;
    // MP4 keeps the codec's headers in the container rather than in the stream. The encoder has to
    // know this before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* settings = nullptr;
    av_dict_set(&settings, "preset", "ultrafast", 0);
    if (making.rough) av_dict_set(&settings, "crf", "51", 0);
    // x265 prints through a log of its own, which FFmpeg's log level does not silence.
    if (making.encoder == "libx265") av_dict_set(&settings, "x265-params", "log-level=none", 0);
    if (avcodec_open2(context, codec, &settings) < 0) throw Error("cannot start the video encoder");
    av_dict_free(&settings);
    avcodec_parameters_from_context(stream->codecpar, context);
    // Changed only after the encoder's parameters were copied, so the container states this size
    // while the encoded pictures keep their real one.
    if (making.stated) {
        stream->codecpar->width = making.stated->x;
        stream->codecpar->height = making.stated->y;
    }
    stream->time_base = context->time_base;

    avio_open_dyn_buf(&format->pb);
    AVDictionary* options = nullptr;
    if (making.fragmented) av_dict_set(&options, "movflags", "frag_keyframe+empty_moov", 0);
    if (avformat_write_header(format, &options) < 0) throw Error("cannot start the video");
    av_dict_free(&options);

    AVFrame* frame = av_frame_alloc();
    frame->format = context->pix_fmt;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    const auto drain = [&] {
        while (avcodec_receive_packet(context, packet) == 0) {
            // Writing the header may have replaced the stream's time base, so timestamps counted
            // in twelfths of a second are converted.
            av_packet_rescale_ts(packet, context->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int index = 0; index < frames; ++index) {
        // The encoder may still hold the last picture's buffer; drawing into it unasked could
        // alter a frame not yet encoded.
        av_frame_make_writable(frame);
        if (making.rough) {
            // A grey that brightens: quick to make and to encode, yet each frame differs.
            std::memset(frame->data[0], 60 + index % 128, static_cast<size_t>(frame->linesize[0]) * height);
            // 128 is neutral in both colour planes, which leaves the picture grey. In 4:2:0 these
            // planes have half the height.
            std::memset(frame->data[1], 128, static_cast<size_t>(frame->linesize[1]) * (height / 2));
            std::memset(frame->data[2], 128, static_cast<size_t>(frame->linesize[2]) * (height / 2));
            frame->pts = index;
            avcodec_send_frame(context, frame);
            drain();
            continue;
        }
        // Bands are 8 pixels wide and move 4 to the left each frame: the edge at x = 8 in frame 0
        // is at x = 4 in frame 1. Rows are found by `linesize`, as they may be padded beyond the
        // width.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                frame->data[0][y * frame->linesize[0] + x] = ((x + index * 4) / 8 % 2) ? 200 : 60;
        }
        for (int y = 0; y < height / 2; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 90;
                frame->data[2][y * frame->linesize[2] + x] = 180;
            }
        }
        frame->pts = index;
        avcodec_send_frame(context, frame);
        drain();
    }
    // A null frame tells the encoder that no more will come, so that it gives up the packets it
    // was holding back.
    avcodec_send_frame(context, nullptr);
    drain();
    // Without fragments, the movie box is written here, once all samples are known.
    av_write_trailer(format);

    uint8_t* bytes = nullptr;
    const int size = avio_close_dyn_buf(format->pb, &bytes);
    // Copied with its size, since the bytes contain zeros, and before the buffer is freed.
    std::string clip(reinterpret_cast<const char*>(bytes), size);
    av_free(bytes);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    avformat_free_context(format);
    return clip;
}

}  // namespace fennick
