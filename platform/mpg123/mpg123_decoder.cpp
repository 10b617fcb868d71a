// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/mpg123/mpg123_decoder.h"

#include <mpg123.h>
#include <syn123.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <sys/types.h>

#include "platform/audio_out.h"

namespace {

// Turns an MP3 track in memory into 16-bit stereo sound at the device's rate. The factory at the
// end sets up the library handle with memory callbacks and a fixed output layout, and Open then
// points it at the track. Decode hands out samples from a buffer of finished sound and, when that
// is used up, has one more piece decoded to floats, resampled if the track's rate differs from the
// device's. The buffer, its read position and the last seen rate carry over between calls.
constexpr size_t Channels = AudioOut::Channels;
constexpr size_t BytesPerFrame = Channels * sizeof(float);
// One MPEG frame holds at most 1152 frames of sound.
constexpr size_t DecodeFrames = 1152;
// Full scale for floats from -1 to 1: -1.0 becomes -32768, while 1.0 would give 32768 and is
// clamped to 32767.
constexpr float SampleScale = 32768.0f;

// The track in memory, read and sought as if it were a file.
struct MemoryInput {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;

    static mpg123_ssize_t Read(void* handle, void* buffer, size_t count)
    {
        auto* input = static_cast<MemoryInput*>(handle);
        // With 10 bytes left and 4096 asked for, 10 are copied and the next call returns 0, which
        // the library takes as the end of the input.
        size_t take = std::min(count, input->size - input->position);
        std::memcpy(buffer, input->data + input->position, take);
        input->position += take;
        return static_cast<mpg123_ssize_t>(take);
    }

    static off_t Seek(void* handle, off_t offset, int whence)
    {
        auto* input = static_cast<MemoryInput*>(handle);
        off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(input->position)
                                                                   : static_cast<off_t>(input->size);
        off_t target = base + offset;
        // A target equal to the size is allowed, as in a file. Refusing anything beyond it keeps
        // `position` within the size, so the subtraction in Read cannot wrap.
        if (target < 0 || target > static_cast<off_t>(input->size)) return -1;
        input->position = static_cast<size_t>(target);
        return target;
    }
};

class Mpg123Decoder : public Mp3Decoder {
public:
    Mpg123Decoder(mpg123_handle* handle, syn123_handle* resampler)
        : handle(handle), resampler(resampler), decoded(DecodeFrames * Channels)
    {
    }
    ~Mpg123Decoder() override
    {
        Close();
        mpg123_delete(handle);
        syn123_del(resampler);
    }
    // A copy would free both handles twice, and the library would still hold the address of the
    // first object's `input`.
    Mpg123Decoder(const Mpg123Decoder&) = delete;
    Mpg123Decoder& operator=(const Mpg123Decoder&) = delete;

    int Open(const uint8_t* data, size_t size) override
    {
        Close();
        input = MemoryInput { data, size, 0 };
        int result = mpg123_open_handle(handle, &input);
        // A failed open must not return 0, so the plain result stands in when the handle has no
        // error code.
        if (result != MPG123_OK) return mpg123_errcode(handle) != 0 ? mpg123_errcode(handle) : result;
        opened = true;
        // Zero means the rate is not known yet, which makes the first decoded piece ask for the
        // format.
        trackRate = 0;
        ready.clear();
        readyAt = 0;
        // A new track starts the resampler afresh; a rewind keeps its history, so a loop's seam is smooth.
        syn123_setup_resample(resampler, 0, 0, 0, 0, 0);
        return 0;
    }

    Status Decode(int16_t* samples, size_t capacityFrames, size_t& frames) override
    {
        frames = 0;
        if (!opened) return Status::End;
        // At most one piece is decoded per call, so a step that only met a new format gives Ok
        // with 0 frames and the caller asks again.
        if (readyAt == ready.size()) {
            Status status = DecodeStep();
            if (status != Status::Ok) return status;
        }
        // What does not fit waits for the next call: of 1152 ready frames and room for 500, 500 go
        // out, `readyAt` moves by 1000 samples and 652 frames remain.
        frames = std::min(capacityFrames, (ready.size() - readyAt) / Channels);
        for (size_t i = 0; i < frames * Channels; ++i) {
            float value = ready[readyAt + i] * SampleScale;
            samples[i] = static_cast<int16_t>(std::clamp(value, -SampleScale, SampleScale - 1.0f));
        }
        readyAt += frames * Channels;
        return Status::Ok;
    }

    bool Rewind() override
    {
        // Leftover sound from the old position would otherwise be heard before the track's start.
        // `trackRate` stays, so an unchanged rate does not set up the resampler again.
        ready.clear();
        readyAt = 0;
        return opened && mpg123_seek(handle, 0, SEEK_SET) >= 0;
    }

    void Close() override
    {
        if (!opened) return;
        mpg123_close(handle);
        opened = false;
    }

private:
    // Decodes the next piece of the track into `ready`, at the device's rate.
    Status DecodeStep()
    {
        ready.clear();
        readyAt = 0;
        size_t bytes = 0;
        int result = mpg123_read(handle, reinterpret_cast<unsigned char*>(decoded.data()), decoded.size() * sizeof(float), &bytes);
        size_t frames = bytes / BytesPerFrame;
        // The result counts only when no sound came, so frames delivered together with an end or
        // format message are still handed out.
        if (frames == 0) {
            if (result == MPG123_DONE) return Status::End;
            if (result == MPG123_OK || result == MPG123_NEW_FORMAT) return TakeFormat() ? Status::Ok : Status::Error;
            return Status::Error;
        }
        if (trackRate == 0 && !TakeFormat()) return Status::Error;
        if (trackRate == AudioOut::SampleRate) {
            ready.assign(decoded.begin(), decoded.begin() + static_cast<ptrdiff_t>(frames * Channels));
            return Status::Ok;
        }
        // Room is made for the library's count and then cut to what was really produced; 1152
        // frames at 22050 Hz become about 2304.
        ready.resize(syn123_resample_count(trackRate, AudioOut::SampleRate, frames) * Channels);
        size_t made = syn123_resample(resampler, ready.data(), decoded.data(), frames);
        ready.resize(made * Channels);
        return Status::Ok;
    }

    // Follows the track's rate; false for output the decoder was not asked for.
    bool TakeFormat()
    {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        // No format to read yet is not an error; the rate is left as it was.
        if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) return true;
        if (channels != static_cast<int>(Channels) || encoding != MPG123_ENC_FLOAT_32 || rate <= 0) return false;
        // Setting up the resampler again would throw away its history, so it is done only when the
        // rate changes.
        if (rate == trackRate) return true;
        trackRate = rate;
        if (rate == AudioOut::SampleRate) return true;
        return syn123_setup_resample(resampler, rate, AudioOut::SampleRate, static_cast<int>(Channels), 0, 0) == SYN123_OK;
    }

    mpg123_handle* handle;
    syn123_handle* resampler;
    // The library keeps this member's address while a track is open.
    MemoryInput input;
    bool opened = false;
    long trackRate = 0;
    std::vector<float> decoded;
    // Sound at the device's rate not handed out yet, from `readyAt` on.
    std::vector<float> ready;
    // Counts single samples, not frames, and moves in steps of whole frames.
    size_t readyAt = 0;
};

bool LibraryReady()
{
    // The library is started on the first call only; a failure is remembered too and not tried
    // again.
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

// Every rate at its own speed, always two channels (a mono track is doubled), as floats for
// the resampler. Decoding at the track's own rate keeps the library's gapless trimming, so a
// looping track has no gap at its seam.
bool SetOutputFormat(mpg123_handle* handle)
{
    if (mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0) != MPG123_OK) return false;
    // Clears the accepted formats first, so that only those added below can come out, which
    // TakeFormat relies on.
    if (mpg123_format_none(handle) != MPG123_OK) return false;
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) {
        if (mpg123_format(handle, rates[i], MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK) return false;
    }
    return count > 0;
}

} // namespace

std::unique_ptr<Mp3Decoder> CreateMpg123Decoder()
{
    if (!LibraryReady()) return nullptr;
    int error = 0;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (!handle) return nullptr;
    syn123_handle* resampler = syn123_new(AudioOut::SampleRate, static_cast<int>(Channels), MPG123_ENC_FLOAT_32, 0, &error);
    // The callbacks must be in place before Open passes its `input` to the handle. Until the
    // decoder object exists nobody owns the two handles, so each failure frees them here.
    if (!resampler || mpg123_replace_reader_handle(handle, &MemoryInput::Read, &MemoryInput::Seek, nullptr) != MPG123_OK ||
        !SetOutputFormat(handle)) {
        mpg123_delete(handle);
        if (resampler) syn123_del(resampler);
        return nullptr;
    }
    return std::make_unique<Mpg123Decoder>(handle, resampler);
}
