#pragma once

#include "platform/audio/IAudioDevice.hpp"
#include "platform/host/audio/OggStream.hpp"

namespace glimmerpot
{

/// One clip being played. Its volume always glides, because a jump is heard as a click.
class MixerVoice
{
public:
    MixerVoice(std::unique_ptr<OggStream> stream, const VoiceSettings& settings);

    void SetVolume(float volume);
    void Stop(float fadeOutSeconds);

    /// Adds the next frames to the mix, decoding them into the scratch space. False once the voice has ended.
    bool AddTo(std::span<StereoFrame> mix, std::vector<StereoFrame>& scratch);

private:
    void GlideTo(float volume, float seconds);

    std::unique_ptr<OggStream> m_stream;
    float m_volume;
    float m_targetVolume = 0.0f;
    float m_stepPerFrame = 0.0f;
    bool m_isStopping = false;
};

} // namespace glimmerpot
