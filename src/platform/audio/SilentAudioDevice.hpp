#pragma once

#include "platform/audio/IAudioDevice.hpp"

#include <utility>

namespace glimmerpot
{

/// Plays nothing and needs no clock: an effect ends as soon as it starts, a loop when it is stopped.
class SilentAudioDevice final : public IAudioDevice
{
public:
    void Play(VoiceId voice, const AudioClip&, const VoiceSettings& settings) override
    {
        if (!settings.loops)
            m_ended.push_back(voice);
    }

    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId, float) override {}
    std::vector<VoiceId> TakeEnded() override { return std::exchange(m_ended, {}); }

private:
    std::vector<VoiceId> m_ended;
};

} // namespace glimmerpot
