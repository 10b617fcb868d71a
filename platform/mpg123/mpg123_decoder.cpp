#include "platform/mpg123/mpg123_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <sys/types.h>

#include "platform/audio_out.h"

namespace {

constexpr size_t BytesPerFrame = AudioOut::Channels * sizeof(int16_t);

// The track in memory, read and sought as if it were a file.
struct MemoryInput {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;

    static mpg123_ssize_t Read(void* handle, void* buffer, size_t count)
    {
        auto* input = static_cast<MemoryInput*>(handle);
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
        if (target < 0 || target > static_cast<off_t>(input->size)) return -1;
        input->position = static_cast<size_t>(target);
        return target;
    }
};

class Mpg123Decoder : public Mp3Decoder {
public:
    explicit Mpg123Decoder(mpg123_handle* handle) : handle(handle) {}
    ~Mpg123Decoder() override
    {
        Close();
        mpg123_delete(handle);
    }
    Mpg123Decoder(const Mpg123Decoder&) = delete;
    Mpg123Decoder& operator=(const Mpg123Decoder&) = delete;

    int Open(const uint8_t* data, size_t size) override
    {
        Close();
        input = MemoryInput { data, size, 0 };
        int result = mpg123_open_handle(handle, &input);
        if (result != MPG123_OK) return mpg123_errcode(handle) != 0 ? mpg123_errcode(handle) : result;
        opened = true;
        return 0;
    }

    Status Decode(int16_t* samples, size_t capacityFrames, size_t& frames) override
    {
        frames = 0;
        if (!opened) return Status::End;
        size_t bytes = 0;
        int result = mpg123_read(handle, reinterpret_cast<unsigned char*>(samples), capacityFrames * BytesPerFrame, &bytes);
        frames = bytes / BytesPerFrame;
        if (frames > 0) return Status::Ok;
        if (result == MPG123_DONE) return Status::End;
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT) return FormatIsRight() ? Status::Ok : Status::Error;
        return Status::Error;
    }

    bool Rewind() override { return opened && mpg123_seek(handle, 0, SEEK_SET) >= 0; }

    void Close() override
    {
        if (!opened) return;
        mpg123_close(handle);
        opened = false;
    }

private:
    bool FormatIsRight()
    {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) return true;
        return rate == AudioOut::SampleRate && channels == AudioOut::Channels && encoding == MPG123_ENC_SIGNED_16;
    }

    mpg123_handle* handle;
    MemoryInput input;
    bool opened = false;
};

bool LibraryReady()
{
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

// Only the device's format is allowed: the library then converts rate and channels itself.
bool ForceDeviceFormat(mpg123_handle* handle)
{
    return mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0) == MPG123_OK &&
           mpg123_param(handle, MPG123_FORCE_RATE, AudioOut::SampleRate, 0) == MPG123_OK &&
           mpg123_format_none(handle) == MPG123_OK &&
           mpg123_format(handle, AudioOut::SampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK;
}

} // namespace

std::unique_ptr<Mp3Decoder> CreateMpg123Decoder()
{
    if (!LibraryReady()) return nullptr;
    int error = 0;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (!handle) return nullptr;
    if (mpg123_replace_reader_handle(handle, &MemoryInput::Read, &MemoryInput::Seek, nullptr) != MPG123_OK ||
        !ForceDeviceFormat(handle)) {
        mpg123_delete(handle);
        return nullptr;
    }
    return std::make_unique<Mpg123Decoder>(handle);
}
