/*
 * Stands in for an audio device in tests: it plays nothing and keeps the name and volume of each
 * voice, which Playing() turns into one line of text.
 */
#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/IAudioDevice.hpp"

#include <fmt/core.h>

#include <map>
#include <utility>

namespace glimmerpot
{
/// Keeps every voice going until it is stopped or the test ends it.
class RecordingAudioDevice final : public IAudioDevice
{
public:
    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override
    {
        m_voices[voice] = {std::string(clip.Name()), settings.volume};
        lastFadeIn = settings.fadeInSeconds;
    }

    void SetVolume(VoiceId voice, float volume) override
    {
        // Without this check the index would add a nameless voice for one already gone.
        if (m_voices.contains(voice))
            m_voices[voice].second = volume;
    }

    void Stop(VoiceId voice, float fadeOutSeconds) override
    {
        // The voice goes at once, whatever the fade, and is not reported as ended.
        m_voices.erase(voice);
        lastFadeOut = fadeOutSeconds;
    }

    // Hands the list over and empties it, so each end is reported once.
    std::vector<VoiceId> TakeEnded() override { return std::exchange(m_ended, {}); }

    // Needs at least one voice. The newest is the one with the highest id.
    void EndNewest()
    {
        m_ended.push_back(m_voices.rbegin()->first);
        m_voices.erase(m_ended.back());
    }

    /// The voices, oldest first, with their volumes: "theme:0.25 click:1".
    std::string Playing() const
    {
        std::string list;
        for (const auto& [id, voice] : m_voices)
            list += fmt::format("{}{}:{}", list.empty() ? "" : " ", voice.first, voice.second);
        return list;
    }

    float lastFadeIn = 0;
    float lastFadeOut = 0;

private:
    // Ordered by id, which gives Playing() its order.
    std::map<VoiceId, std::pair<std::string, float>> m_voices;
    std::vector<VoiceId> m_ended;
};
} // namespace glimmerpot
