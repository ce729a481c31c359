#pragma once

#include "platform/audio/IAudioDevice.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

#include <string_view>

namespace glimmerpot
{

struct EffectSettings
{
    float volume = 1.0f;
    bool loops = false;
    /// The effect ends when this node is hidden or destroyed, or when its sounds are stopped.
    const Node* node = nullptr;
};

/// Decides what is heard: one piece of music and a capped number of effects, each with its mute switch.
/// Plays on the run's `IAudioDevice`, and in silence where there is none. A clip that is not loaded plays nothing.
class AudioManager : public Component, public Singleton<AudioManager>
{
public:
    void SetCrossFade(float seconds) { m_crossFadeSeconds = seconds; }
    void SetMusicVolume(float volume);
    /// Beyond the cap the oldest effect gives way to the new one; a loop never does.
    void SetEffectCap(std::size_t cap) { m_effectCap = cap; }

    /// Muted music runs on unheard.
    void SetMusicMuted(bool muted);
    /// Effects under way finish, the click on the switch among them; loops run on unheard.
    void SetEffectsMuted(bool muted);
    bool IsMusicMuted() const { return m_isMusicMuted; }
    bool AreEffectsMuted() const { return m_areEffectsMuted; }

    /// Loops the clip, cross-fading from the music before it. Music that is playing already just goes on.
    void PlayMusic(const AudioClip& clip);
    /// Empty before any music has played.
    std::string_view MusicName() const { return m_musicName; }

    /// Does nothing if the same clip on the same node is looping or began in this frame: it would only be louder.
    void PlayEffect(const AudioClip& clip, const EffectSettings& settings = {});
    void StopEffectsOn(const Node& node);

private:
    struct Effect
    {
        VoiceId voice;
        std::string_view clipName;
        EffectSettings settings;
        Lifetime nodeLifetime;
        bool isNew = true;

        bool IsOn(const Node* node) const;
        bool HasLostItsNode() const;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool WouldDouble(const AudioClip& clip, const Node* node) const;
    bool MakeRoom();
    void StopEffects(const auto& isChosen);
    void RefreshMusicVolume();
    float AudibleMusicVolume() const { return m_isMusicMuted ? 0.0f : m_musicVolume; }
    float AudibleVolume(const EffectSettings& settings) const { return m_areEffectsMuted ? 0.0f : settings.volume; }

    IAudioDevice* m_device = nullptr;
    VoiceId m_lastVoice = 0;

    VoiceId m_musicVoice = 0;
    std::string_view m_musicName;
    float m_musicVolume = 1.0f;
    float m_crossFadeSeconds = 0.0f;
    bool m_isMusicMuted = false;

    /// Oldest first.
    std::vector<Effect> m_effects;
    std::size_t m_effectCap = 16;
    bool m_areEffectsMuted = false;
};

} // namespace glimmerpot
