/*
 * Decodes an Ogg Vorbis clip held in memory into stereo frames. Open builds the object, and
 * ReadHeaders lets vorbisfile parse it through callbacks that read, seek and tell within the
 * encoded bytes. Read then calls ReadPacket until the buffer is full, going back to the start when
 * a looping clip ends.
 */
#include "platform/host/audio/OggStream.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace glimmerpot
{

std::unique_ptr<OggStream> OggStream::Open(AudioClip::Encoded encoded, bool loops)
{
    auto stream = std::make_unique<OggStream>(std::move(encoded), loops);
    return stream->ReadHeaders() ? std::move(stream) : nullptr;
}

OggStream::OggStream(AudioClip::Encoded encoded, bool loops)
    : m_encoded(std::move(encoded)), m_loops(loops), m_file(std::make_unique<OggVorbis_File>())
{
}

OggStream::~OggStream()
{
    ov_clear(m_file.get());
}

std::size_t OggStream::Read(std::span<StereoFrame> frames)
{
    std::size_t filled = 0;
    while (filled < frames.size())
    {
        std::size_t count = ReadPacket(frames.subspan(filled));
        // Zero frames can mean the end or a decoding error. There is one retry after the rewind,
        // so a loop that yields nothing leaves by the break below instead of spinning.
        if (count == 0 && m_loops && ov_pcm_seek(m_file.get(), 0) == 0)
            count = ReadPacket(frames.subspan(filled));
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

bool OggStream::ReadHeaders()
{
    // The library keeps this pointer for its later callbacks, so the object must stay at one
    // address.
    if (ov_open_callbacks(this, m_file.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0)
        return false;
    const vorbis_info& format = *ov_info(m_file.get(), 0);
    return ov_streams(m_file.get()) == 1 && format.channels == 2 && format.rate == AUDIO_RATE;
}

std::size_t OggStream::ReadPacket(std::span<StereoFrame> frames)
{
    float** channels = nullptr;
    // The decoder may return fewer frames than asked for, which is why Read loops.
    const long result = ov_read_float(m_file.get(), &channels, static_cast<int>(frames.size()), nullptr);
    const std::size_t count = result > 0 ? static_cast<std::size_t>(result) : 0;
    for (std::size_t index = 0; index < count; ++index)
        frames[index] = {channels[0][index], channels[1][index]};
    return count;
}

std::size_t OggStream::ReadBytes(void* target, std::size_t size, std::size_t count, void* stream)
{
    auto& self = *static_cast<OggStream*>(stream);
    const std::size_t copied = self.m_encoded->copy(static_cast<char*>(target), size * count, self.m_position);
    self.m_position += copied;
    return copied / size;
}

int OggStream::SeekBytes(void* stream, std::int64_t offset, int origin)
{
    auto& self = *static_cast<OggStream*>(stream);
    const auto size = std::ssize(*self.m_encoded);
    // In 100 bytes, an offset of -10 from SEEK_END gives 90. Position 100 is valid too and reads
    // nothing.
    const std::int64_t position = offset + (origin == SEEK_SET ? 0 : origin == SEEK_END ? size : TellBytes(stream));
    if (position < 0 || position > size)
        return -1;
    self.m_position = static_cast<std::size_t>(position);
    return 0;
}

long OggStream::TellBytes(void* stream)
{
    return static_cast<long>(static_cast<OggStream*>(stream)->m_position);
}

} // namespace glimmerpot
