// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ffmpeg/yuv_to_rgb16.h"
#include "platform/video_decoder.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Quietens the library's own log to errors; there is nothing else to start or end.
void StartFfmpegVideo();
void EndFfmpegVideo();

// A video decoder over libavformat, libavcodec and libswscale. Frames asked for in order are
// decoded one after the other; any other frame seeks to the key frame before it first.
// Planar YUV frames (what MJPEG and most codecs give) are converted by YuvToRgb16 straight
// into the target; other pixel formats go through libswscale, also straight into the target
// when the layout is one it writes (5-6-5 or 5-5-5, either channel order).
class FfmpegVideoDecoder : public VideoDecoder {
public:
    // Null, with the reason in `error`, when the file cannot be decoded.
    static std::unique_ptr<FfmpegVideoDecoder> Open(const std::string& path, VideoOpenError& error);
    ~FfmpegVideoDecoder() override;
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    const VideoStreamInfo& Info() const override { return info; }
    bool DecodeFrame(int index, const VideoFrameTarget& target) override;
    // Decodes frame `index` and converts nothing: the library's decoding alone, which the
    // benchmarks set against the whole of DecodeFrame.
    bool DecodeOnly(int index);

    // Decoders open in the whole program; every one is closed when its owner lets it go.
    static int OpenCount();

private:
    FfmpegVideoDecoder() = default;
    bool OpenFile(const std::string& path, VideoOpenError& error);
    bool ReadInfo();
    // Leaves `frame` holding the decoded frame `index`.
    bool Reach(int index);
    bool SeekBefore(int index);
    // The next frame out of the decoder, reading packets as it needs them.
    bool NextFrame();
    int FrameIndexOf(long long timestamp) const;
    // The decoded frame's planes when YuvToRgb16 can convert them.
    bool PlanarYuv(YuvPlanes& planes) const;
    bool ConvertWithScaler(const VideoFrameTarget& target);
    bool PrepareConverter(int outputFormat);

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* converter = nullptr;
    struct ConverterKey {
        int width = 0;
        int height = 0;
        int source = -1;
        bool fullRange = false;
        int output = -1;
        bool operator==(const ConverterKey&) const = default;
    };
    ConverterKey converterKey;
    YuvToRgb16 yuvConverter;
    // Rows of 8-bit red, green and blue for a layout libswscale does not write, kept between
    // frames.
    std::vector<uint8_t> rgbRows;
    int stream = -1;
    VideoStreamInfo info;
    // The frame rate in the stream's time base, for turning timestamps into frame numbers.
    int rateNum = 0;
    int rateDen = 1;
    int timeBaseNum = 0;
    int timeBaseDen = 1;
    long long startTime = 0;
    // The frame in `frame`, and the one the decoder gives next; -1 when not known.
    int current = -1;
    int next = -1;
    bool draining = false;
};
