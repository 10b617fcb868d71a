#pragma once

#include <memory>
#include <string>

// The video stream of a file as the game times it: frames per second = rate / scale, frames
// numbered from `start` for `length` frames, each width x height pixels.
struct VideoStreamInfo {
    int rate = 0;
    int scale = 0;
    int start = 0;
    int length = 0;
    int width = 0;
    int height = 0;
};

// The pixel layouts a decoder can write: the two 16-bit display layouts (native byte order)
// and 8-bit red, green, blue for anything else.
enum class VideoPixelFormat { Rgb565, Rgb555, Rgb24 };

// Why a video could not be opened.
enum class VideoOpenError {
    None,
    NoStream,  // no such file, or no video stream in it
    NoDecoder, // the stream's codec cannot be decoded
    NoInfo,    // the stream does not say its frame size or length
};

// Decodes the first video stream of one file, frame by frame in any order. Closing the
// decoder (destroying it) frees everything it holds.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual const VideoStreamInfo& Info() const = 0;
    // Writes frame `index` into `pixels`: Info().height rows of Info().width pixels, top row
    // first, rows `pitchBytes` apart. False when the frame cannot be decoded; `pixels` are
    // then left as they were, and any frame may be asked for next.
    virtual bool DecodeFrame(int index, VideoPixelFormat format, void* pixels, int pitchBytes) = 0;
};
