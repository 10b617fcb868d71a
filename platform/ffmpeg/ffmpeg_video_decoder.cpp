// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ffmpeg/ffmpeg_video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <climits>

namespace {

// Turns a video file into 16-bit pixels, one numbered frame at a time. Open goes through OpenFile
// and ReadInfo; after that DecodeFrame calls Reach, which decodes onward or seeks first, and
// NextFrame leaves the picture in `frame` for one of two conversions. `current` and `next` tie
// that picture to its number and are cleared whenever the place in the stream is lost. The count
// here rises in Open and falls in the destructor; being atomic, it stays right across threads.
std::atomic<int> openDecoders { 0 };

// Frames asked for a little ahead are decoded through; further ahead, or behind, it is
// cheaper to seek to the key frame before them.
constexpr int MaxDecodeAhead = 48;

// The packed format libswscale writes for a layout; none for a layout it has no name for.
AVPixelFormat PackedFormat(const VideoPixelLayout& layout)
{
    // The numbers are loss and shift for red, green and blue in turn: a loss of 3 keeps 5 of 8
    // bits, and a shift of 11 puts them at the top of the pixel.
    if (layout == VideoPixelLayout { 3, 11, 2, 5, 3, 0 }) return AV_PIX_FMT_RGB565;
    if (layout == VideoPixelLayout { 3, 10, 3, 5, 3, 0 }) return AV_PIX_FMT_RGB555;
    if (layout == VideoPixelLayout { 3, 0, 2, 5, 3, 11 }) return AV_PIX_FMT_BGR565;
    if (layout == VideoPixelLayout { 3, 0, 3, 5, 3, 10 }) return AV_PIX_FMT_BGR555;
    return AV_PIX_FMT_NONE;
}

// Keeps the shifts in ConvertWithScaler defined and each channel's lowest bit inside the 16-bit
// pixel; a loss of 8 drops the channel altogether.
bool ChannelFits(int loss, int shift) { return loss >= 0 && loss <= 8 && shift >= 0 && shift < 16; }

bool Valid(AVRational rate) { return rate.num > 0 && rate.den > 0; }

} // namespace

void StartFfmpegVideo() { av_log_set_level(AV_LOG_ERROR); }

void EndFfmpegVideo() {}

int FfmpegVideoDecoder::OpenCount() { return openDecoders.load(); }

std::unique_ptr<FfmpegVideoDecoder> FfmpegVideoDecoder::Open(const std::string& path, VideoOpenError& error)
{
    std::unique_ptr<FfmpegVideoDecoder> decoder(new FfmpegVideoDecoder());
    // Counted before anything can fail, because the destructor takes one off even when the file
    // did not open.
    ++openDecoders;
    error = VideoOpenError::None;
    if (!decoder->OpenFile(path, error)) return nullptr;
    return decoder;
}

// Also runs on a decoder that OpenFile left half built: these calls accept null pointers, so
// whatever was made is freed and the rest is passed over.
FfmpegVideoDecoder::~FfmpegVideoDecoder()
{
    sws_freeContext(converter);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    --openDecoders;
}

// Sets `error` to the reason for the coming stage before trying it, so that each early return
// already carries the right one. Only the end of the last stage clears it.
bool FfmpegVideoDecoder::OpenFile(const std::string& path, VideoOpenError& error)
{
    error = VideoOpenError::NoStream;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(format, nullptr) < 0) return false;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            stream = static_cast<int>(i);
            break;
        }
    }
    if (stream < 0) return false;

    error = VideoOpenError::NoDecoder;
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder) return false;
    codec = avcodec_alloc_context3(decoder);
    // The container holds the picture size and any setup data the codec needs, so they are copied
    // over before the codec is opened.
    if (!codec || avcodec_parameters_to_context(codec, parameters) < 0) return false;
    // One thread: frame threads would hold frames back, and the game's videos are small.
    codec->thread_count = 1;
    if (avcodec_open2(codec, decoder, nullptr) < 0) return false;
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!frame || !packet) return false;

    error = VideoOpenError::NoInfo;
    if (!ReadInfo()) return false;
    error = VideoOpenError::None;
    return true;
}

// Fills in rate, length and size. A stream whose length cannot be found is refused, since Reach
// checks each request against it.
bool FfmpegVideoDecoder::ReadInfo()
{
    const AVStream* video = format->streams[stream];
    AVRational rate = video->avg_frame_rate;
    // If neither rate is known, rateNum stays 0 and FrameIndexOf and SeekBefore take timestamps,
    // counted from the start, as frame numbers.
    if (!Valid(rate)) rate = video->r_frame_rate;
    if (Valid(rate)) {
        info.rate = rate.num;
        info.scale = rate.den;
        rateNum = rate.num;
        rateDen = rate.den;
    }
    timeBaseNum = video->time_base.num;
    timeBaseDen = video->time_base.den;
    if (timeBaseNum <= 0 || timeBaseDen <= 0) return false;
    // The first timestamp need not be zero, so frame 0 is wherever the stream starts.
    startTime = video->start_time != AV_NOPTS_VALUE ? video->start_time : 0;

    long long length = video->nb_frames;
    // Without a frame count, the duration is measured in frame lengths: 90000 ticks of 1/9000
    // second at 15 frames a second make 150 frames.
    if (length <= 0 && Valid(rate) && video->duration != AV_NOPTS_VALUE)
        length = av_rescale_q(video->duration, video->time_base, av_inv_q(rate));
    if (length <= 0 || length > INT_MAX) return false;
    info.length = static_cast<int>(length);
    info.start = 0;
    info.width = video->codecpar->width;
    info.height = video->codecpar->height;
    return info.width > 0 && info.height > 0;
}

// Rounds to the nearest frame because a time base may not hold frame times exactly: at 15 frames a
// second in milliseconds, frame 2 is stamped 133, which is 1.995 frames and must give 2. Returns
// -1 for a missing timestamp or a number out of range.
int FfmpegVideoDecoder::FrameIndexOf(long long timestamp) const
{
    if (timestamp == AV_NOPTS_VALUE) return -1;
    const AVRational timeBase { timeBaseNum, timeBaseDen };
    long long index = timestamp - startTime;
    if (rateNum > 0) {
        index = av_rescale_q_rnd(index, timeBase, AVRational { rateDen, rateNum },
                                 static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
    }
    return index < 0 || index > INT_MAX ? -1 : static_cast<int>(index);
}

bool FfmpegVideoDecoder::SeekBefore(int index)
{
    // Forgotten before the seek, so a failed seek cannot leave an old frame number standing.
    current = next = -1;
    draining = false;
    long long timestamp = startTime;
    if (rateNum > 0) timestamp += av_rescale_q(index, AVRational { rateDen, rateNum }, AVRational { timeBaseNum, timeBaseDen });
    // If the seek to the wanted time fails, the second call goes back to the start of the stream,
    // and Reach decodes forward from there.
    if (av_seek_frame(format, stream, timestamp, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(format, stream, INT64_MIN, startTime, startTime, 0) < 0)
        return false;
    // Drops pictures and references from the old position, and lets a decoder that was drained at
    // the end of the file take packets again.
    avcodec_flush_buffers(codec);
    return true;
}

// Asks the decoder for a picture first and feeds it a packet only when it wants more, since one
// packet need not yield one frame. False means the end of the stream or an error.
bool FfmpegVideoDecoder::NextFrame()
{
    for (;;) {
        int result = avcodec_receive_frame(codec, frame);
        if (result == 0) {
            int index = FrameIndexOf(frame->best_effort_timestamp);
            // Without a usable timestamp the frame is numbered by counting on from the last one.
            // Just after a seek there is nothing to count from, so it fails.
            if (index < 0) index = next;
            if (index < 0) return false;
            current = index;
            next = index + 1;
            return true;
        }
        if (result != AVERROR(EAGAIN) || draining) return false;
        for (;;) {
            if (av_read_frame(format, packet) < 0) {
                // The end of the file: what the decoder still holds comes out next.
                avcodec_send_packet(codec, nullptr);
                draining = true;
                break;
            }
            if (packet->stream_index != stream) {
                // Each packet read holds a reference to its data, so packets of other streams,
                // such as sound, must be released too.
                av_packet_unref(packet);
                continue;
            }
            result = avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            if (result < 0 && result != AVERROR(EAGAIN)) return false;
            break;
        }
    }
}

bool FfmpegVideoDecoder::Reach(int index)
{
    if (index < 0 || index >= info.start + info.length) return false;
    // The picture is still in `frame`, so asking for the same frame again costs no decoding.
    if (index == current) return true;
    // With next at 10, frame 57 is decoded through to and frame 58 seeks. While next is -1, as on
    // a new decoder, a request seeks first.
    const bool ahead = next >= 0 && index >= next && index - next < MaxDecodeAhead;
    if (!ahead && !SeekBefore(index)) return false;
    while (NextFrame()) {
        // A frame missing from the stream is stood in for by the one after it.
        if (current >= index) return true;
    }
    // Whatever went wrong, the next request starts afresh from a key frame.
    current = next = -1;
    return false;
}

bool FfmpegVideoDecoder::DecodeOnly(int index) { return Reach(index); }

bool FfmpegVideoDecoder::DecodeFrame(int index, const VideoFrameTarget& target)
{
    // The pitch is in bytes at two a pixel, so a width of 320 needs at least 640; an odd pitch
    // would put rows off the 16-bit boundary.
    if (!target.pixels || target.pitchBytes % 2 != 0 || target.pitchBytes / 2 < info.width) return false;
    if (!Reach(index)) return false;
    YuvPlanes planes;
    // A frame can differ in size from what the stream announced; such a frame goes to the scaler,
    // which brings it to the announced size.
    if (frame->width == info.width && frame->height == info.height && PlanarYuv(planes) &&
        YuvToRgb16::Supports(planes, info.width, info.height, target.layout)) {
        yuvConverter.Convert(planes, info.width, info.height, target.layout, target.pixels, target.pitchBytes);
        return true;
    }
    return ConvertWithScaler(target);
}

// Judges the format by the library's description of its layout. The planes point into `frame`
// without copying, so they hold only until the next frame is decoded.
bool FfmpegVideoDecoder::PlanarYuv(YuvPlanes& planes) const
{
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
    if (!description || description->nb_components < 3) return false;
    constexpr uint64_t NotPlainYuv = AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM |
                                     AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BE | AV_PIX_FMT_FLAG_FLOAT |
                                     AV_PIX_FMT_FLAG_BAYER;
    if (!(description->flags & AV_PIX_FMT_FLAG_PLANAR) || (description->flags & NotPlainYuv)) return false;
    // One byte a sample, each of Y, U and V alone in its own plane, in that order.
    for (int i = 0; i < 3; ++i) {
        const AVComponentDescriptor& component = description->comp[i];
        if (component.plane != i || component.depth != 8 || component.step != 1 || component.shift != 0 ||
            component.offset != 0)
            return false;
    }
    planes.y = frame->data[0];
    planes.u = frame->data[1];
    planes.v = frame->data[2];
    planes.yPitch = frame->linesize[0];
    planes.uPitch = frame->linesize[1];
    planes.vPitch = frame->linesize[2];
    // Shifts by which the colour planes are smaller: 1 and 1 for 4:2:0, so a 320 x 240 picture has
    // 160 x 120 colour samples.
    planes.chromaShiftX = description->log2_chroma_w;
    planes.chromaShiftY = description->log2_chroma_h;
    // The YUVJ formats imply full range by themselves; for others the frame's own colour range
    // decides.
    switch (frame->format) {
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_YUVJ422P:
    case AV_PIX_FMT_YUVJ444P:
    case AV_PIX_FMT_YUVJ440P:
    case AV_PIX_FMT_YUVJ411P:
        planes.fullRange = true;
        break;
    default:
        planes.fullRange = frame->color_range == AVCOL_RANGE_JPEG;
        break;
    }
    return true;
}

bool FfmpegVideoDecoder::ConvertWithScaler(const VideoFrameTarget& target)
{
    const VideoPixelLayout& layout = target.layout;
    const AVPixelFormat packed = PackedFormat(layout);
    if (packed != AV_PIX_FMT_NONE) {
        if (!PrepareConverter(packed)) return false;
        uint8_t* planes[4] = { reinterpret_cast<uint8_t*>(target.pixels), nullptr, nullptr, nullptr };
        int pitches[4] = { target.pitchBytes, 0, 0, 0 };
        return sws_scale(converter, frame->data, frame->linesize, 0, frame->height, planes, pitches) > 0;
    }
    // A layout of its own: the picture passes through rows of red, green and blue.
    if (!ChannelFits(layout.redLoss, layout.redShift) || !ChannelFits(layout.greenLoss, layout.greenShift) ||
        !ChannelFits(layout.blueLoss, layout.blueShift) || !PrepareConverter(AV_PIX_FMT_RGB24))
        return false;
    const size_t rowBytes = static_cast<size_t>(info.width) * 3;
    // Later frames of the same size reuse this storage, as the announced size does not change
    // after opening.
    rgbRows.resize(rowBytes * static_cast<size_t>(info.height));
    uint8_t* planes[4] = { rgbRows.data(), nullptr, nullptr, nullptr };
    int pitches[4] = { static_cast<int>(rowBytes), 0, 0, 0 };
    if (sws_scale(converter, frame->data, frame->linesize, 0, frame->height, planes, pitches) <= 0) return false;
    auto* out = reinterpret_cast<uint8_t*>(target.pixels);
    // Steps by the target's own pitch, which may be wider than the picture, while the source rows
    // are packed tight.
    for (int row = 0; row < info.height; ++row, out += target.pitchBytes) {
        const uint8_t* rgb = rgbRows.data() + rowBytes * static_cast<size_t>(row);
        auto* pixels = reinterpret_cast<uint16_t*>(out);
        for (int column = 0; column < info.width; ++column, rgb += 3) {
            // With a loss of 4 and a shift of 8, a red of 200 becomes 12, then 3072 in the pixel.
            pixels[column] = static_cast<uint16_t>(((rgb[0] >> layout.redLoss) << layout.redShift) |
                                                   ((rgb[1] >> layout.greenLoss) << layout.greenShift) |
                                                   ((rgb[2] >> layout.blueLoss) << layout.blueShift));
        }
    }
    return true;
}

// One converter for as long as the frames keep their size and format; it is made again only
// when they change.
bool FfmpegVideoDecoder::PrepareConverter(int outputFormat)
{
    int source = frame->format;
    bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
    // The JPEG formats are their plain twins at full range; the converter wants them so.
    switch (source) {
    case AV_PIX_FMT_YUVJ420P: source = AV_PIX_FMT_YUV420P; fullRange = true; break;
    case AV_PIX_FMT_YUVJ422P: source = AV_PIX_FMT_YUV422P; fullRange = true; break;
    case AV_PIX_FMT_YUVJ444P: source = AV_PIX_FMT_YUV444P; fullRange = true; break;
    case AV_PIX_FMT_YUVJ440P: source = AV_PIX_FMT_YUV440P; fullRange = true; break;
    case AV_PIX_FMT_YUVJ411P: source = AV_PIX_FMT_YUV411P; fullRange = true; break;
    default: break;
    }
    // Built after the formats are folded together, so YUVJ420P and full-range YUV420P share one
    // converter.
    const ConverterKey key { frame->width, frame->height, source, fullRange, outputFormat };
    if (converter && key == converterKey) return true;
    sws_freeContext(converter);
    converter = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(source), info.width, info.height,
                               static_cast<AVPixelFormat>(outputFormat), SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The converter is null now, so the old key cannot match and the next frame tries again.
    if (!converter) return false;
    if (fullRange) {
        const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
        // Marks both sides as full range, so samples of 0 to 255 are not stretched as if they ran
        // from 16 to 235. Brightness 0 and 1 << 16, which is 1.0 in 16.16 fixed point, leave the
        // picture otherwise unchanged.
        sws_setColorspaceDetails(converter, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
    }
    converterKey = key;
    return true;
}
