/*
 * Scales one decoded stream by a gliding volume and adds it to a shared mix. The other calls only
 * set a target and a step, and AddTo then moves the volume frame by frame.
 */
#include "platform/host/audio/MixerVoice.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
namespace
{

constexpr float SHORTEST_GLIDE_SECONDS = 0.015f;

} // namespace

MixerVoice::MixerVoice(std::unique_ptr<OggStream> stream, const VoiceSettings& settings)
    : m_stream(std::move(stream)), m_volume(settings.fadeInSeconds > 0.0f ? 0.0f : settings.volume)
{
    GlideTo(settings.volume, settings.fadeInSeconds);
}

void MixerVoice::SetVolume(float volume)
{
    // A late volume change must not bring back a voice that is fading out.
    if (!m_isStopping)
        GlideTo(volume, 0.0f);
}

void MixerVoice::Stop(float fadeOutSeconds)
{
    m_isStopping = true;
    GlideTo(0.0f, fadeOutSeconds);
}

bool MixerVoice::AddTo(std::span<StereoFrame> mix, std::vector<StereoFrame>& scratch)
{
    scratch.resize(mix.size());
    const std::size_t count = m_stream->Read(scratch);
    for (std::size_t index = 0; index < count; ++index)
    {
        m_volume += std::clamp(m_targetVolume - m_volume, -m_stepPerFrame, m_stepPerFrame);
        mix[index].left += scratch[index].left * m_volume;
        mix[index].right += scratch[index].right * m_volume;
    }
    // A voice stopped at volume zero has a step of zero, so the comparison must include equality.
    return count == mix.size() && !(m_isStopping && m_volume <= m_stepPerFrame);
}

void MixerVoice::GlideTo(float volume, float seconds)
{
    m_targetVolume = volume;
    // From 1 to 0 in 0 seconds is stretched to 0.015 s, or 661.5 frames, about 0.0015 per frame.
    m_stepPerFrame = std::abs(volume - m_volume) / (std::max(seconds, SHORTEST_GLIDE_SECONDS) * AUDIO_RATE);
}

} // namespace glimmerpot
