#pragma once

#include <cstdint>
#include <vector>

namespace glimmerpot
{

class AudioClip;

/// Names one playing of a clip. Never reused, and never 0.
using VoiceId = std::uint64_t;

struct VoiceSettings
{
    float volume = 1.0f;
    bool loops = false;
    float fadeInSeconds = 0.0f;
};

/// Makes clips audible. Called on the main thread; a voice that is not playing is ignored.
class IAudioDevice
{
public:
    virtual ~IAudioDevice() = default;

    /// The clip must be loaded.
    virtual void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice, float fadeOutSeconds) = 0;

    /// The voices that have ended since the last call.
    virtual std::vector<VoiceId> TakeEnded() = 0;
};

} // namespace glimmerpot
