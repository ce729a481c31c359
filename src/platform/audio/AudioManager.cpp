/*
 * Keeps one piece of music and a capped list of effects sounding on the audio device. Each new
 * voice takes the next number from one counter, by which the device is told to stop or change it
 * and reports its end. `Awake` finds the device and so must run before anything plays; `Update`
 * then removes effects that have ended or lost their node.
 */
#include "platform/audio/AudioManager.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SilentAudioDevice.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Services.hpp"

#include <algorithm>

namespace glimmerpot
{

// A later node may get the address of a dead one, so the pointer alone proves nothing.
bool AudioManager::Effect::IsOn(const Node* node) const
{
    return settings.node == node && !nodeLifetime.HasEnded();
}

bool AudioManager::Effect::HasLostItsNode() const
{
    // The lifetime is asked first, for the pointer to a node that is gone must not be followed.
    return nodeLifetime.HasEnded() || (settings.node && !settings.node->IsActiveInHierarchy());
}

// Asks `isChosen` twice about an effect, so it must give the same answer both times.
void AudioManager::StopEffects(const auto& isChosen)
{
    for (const Effect& effect : m_effects)
        if (isChosen(effect))
            m_device->Stop(effect.voice, 0.0f);
    std::erase_if(m_effects, isChosen);
}

void AudioManager::SetMusicVolume(float volume)
{
    m_musicVolume = volume;
    RefreshMusicVolume();
}

void AudioManager::SetMusicMuted(bool muted)
{
    m_isMusicMuted = muted;
    RefreshMusicVolume();
}

void AudioManager::SetEffectsMuted(bool muted)
{
    m_areEffectsMuted = muted;
    // Loops start even while muted, so that unmuting can bring them back. Short effects already
    // under way keep their volume.
    for (const Effect& effect : m_effects)
        if (effect.settings.loops)
            m_device->SetVolume(effect.voice, AudibleVolume(effect.settings));
}

void AudioManager::PlayMusic(const AudioClip& clip)
{
    if (!clip.IsLoaded() || clip.Name() == m_musicName)
        return;
    m_device->Stop(m_musicVoice, m_crossFadeSeconds);
    m_musicVoice = ++m_lastVoice;
    m_musicName = clip.Name();
    m_device->Play(m_musicVoice, clip,
                   {.volume = AudibleMusicVolume(), .loops = true, .fadeInSeconds = m_crossFadeSeconds});
}

void AudioManager::PlayEffect(const AudioClip& clip, const EffectSettings& settings)
{
    const bool staysUnheard = m_areEffectsMuted && !settings.loops;
    // `MakeRoom` is asked last because it may silence another effect, which a refused one must not
    // cost.
    if (!clip.IsLoaded() || staysUnheard || WouldDouble(clip, settings.node) || !MakeRoom())
        return;
    m_effects.push_back({++m_lastVoice, clip.Name(), settings, Lifetime(settings.node)});
    m_device->Play(m_lastVoice, clip, {.volume = AudibleVolume(settings), .loops = settings.loops});
}

void AudioManager::StopEffectsOn(const Node& node)
{
    StopEffects([&](const Effect& effect) { return effect.IsOn(&node); });
}

void AudioManager::Awake()
{
    m_device = Services::Find<IAudioDevice>();
    if (!m_device)
        m_device = &Services::Provide<IAudioDevice>(std::make_shared<SilentAudioDevice>());
}

void AudioManager::Update()
{
    for (const VoiceId ended : m_device->TakeEnded())
        std::erase_if(m_effects, [&](const Effect& effect) { return effect.voice == ended; });
    StopEffects([](const Effect& effect) { return effect.HasLostItsNode(); });
    for (Effect& effect : m_effects)
        effect.isNew = false;
}

void AudioManager::OnDestroy()
{
    StopEffects([](const Effect&) { return true; });
    m_device->Stop(m_musicVoice, 0.0f);
}

bool AudioManager::WouldDouble(const AudioClip& clip, const Node* node) const
{
    // A short effect blocks its repeat on the same node until `Update` clears `isNew`, a loop for
    // as long as it is listed.
    return std::ranges::any_of(m_effects, [&](const Effect& effect) {
        return effect.clipName == clip.Name() && effect.IsOn(node) && (effect.isNew || effect.settings.loops);
    });
}

bool AudioManager::MakeRoom()
{
    if (m_effects.size() < m_effectCap)
        return true;
    // New effects go to the back, so the first that does not loop is the oldest. With a cap of 3
    // and a loop, A and B playing, A gives way; with three loops the new effect is refused.
    const auto oldest = std::ranges::find_if(m_effects, [](const Effect& effect) { return !effect.settings.loops; });
    if (oldest == m_effects.end())
        return false;
    m_device->Stop(oldest->voice, 0.0f);
    m_effects.erase(oldest);
    return true;
}

void AudioManager::RefreshMusicVolume()
{
    m_device->SetVolume(m_musicVoice, AudibleMusicVolume());
}

} // namespace glimmerpot
