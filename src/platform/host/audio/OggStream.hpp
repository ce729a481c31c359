#pragma once

#include "platform/audio/AudioClip.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace glimmerpot
{

/// The one rate of the baked clips and of the mix.
inline constexpr int AUDIO_RATE = 44100;

struct StereoFrame
{
    float left = 0.0f;
    float right = 0.0f;
};

/// Decodes a clip piece by piece.
class OggStream
{
public:
    /// Null unless the data is stereo Ogg Vorbis at AUDIO_RATE.
    static std::unique_ptr<OggStream> Open(AudioClip::Encoded encoded, bool loops);

    OggStream(AudioClip::Encoded encoded, bool loops);
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();

    /// Returns how many frames it filled: fewer than asked for only at the end, which a loop never reaches.
    std::size_t Read(std::span<StereoFrame> frames);

private:
    bool ReadHeaders();
    std::size_t ReadPacket(std::span<StereoFrame> frames);

    static std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* stream);
    static int SeekBytes(void* stream, std::int64_t offset, int origin);
    static long TellBytes(void* stream);

    AudioClip::Encoded m_encoded;
    std::size_t m_position = 0;
    bool m_loops;
    std::unique_ptr<OggVorbis_File> m_file;
};

} // namespace glimmerpot
