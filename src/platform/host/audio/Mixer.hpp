#pragma once

#include "platform/audio/IAudioDevice.hpp"
#include "platform/host/audio/MixerVoice.hpp"

#include <map>
#include <mutex>

namespace glimmerpot
{

/// Sums the voices. The main thread only leaves orders, and Render decodes outside the lock,
/// so neither a frame nor the sound ever waits for the other.
class Mixer : public IAudioDevice
{
public:
    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice, float fadeOutSeconds) override;
    std::vector<VoiceId> TakeEnded() override;

    /// Fills the buffer with the next stretch of the mix. For the audio thread.
    void Render(std::span<StereoFrame> output);

private:
    struct Order
    {
        VoiceId voice;
        void (MixerVoice::*operation)(float);
        float argument;
    };

    void TakeOrders();
    void ReportEnded(VoiceId voice);
    void Limit(std::span<StereoFrame> output);

    // Shared between the threads.
    std::mutex m_mutex;
    std::map<VoiceId, MixerVoice> m_starting;
    std::vector<Order> m_orders;
    std::vector<VoiceId> m_ended;

    // The audio thread's own.
    std::map<VoiceId, MixerVoice> m_playing;
    std::vector<StereoFrame> m_scratch;
    float m_limiterGain = 1.0f;
};

} // namespace glimmerpot
