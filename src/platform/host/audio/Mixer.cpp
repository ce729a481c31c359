/*
 * Mixes playing voices into blocks of stereo frames. Play, SetVolume and Stop merely queue work
 * under the lock; Render takes it over at the start of its block, then mixes without holding the
 * lock. Ended voices collect until TakeEnded fetches them.
 */
#include "platform/host/audio/Mixer.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace glimmerpot
{
namespace
{

constexpr float CEILING = 0.98f;
constexpr float LIMITER_RECOVERY_PER_FRAME = 2.0f / AUDIO_RATE;

} // namespace

void Mixer::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings)
{
    // Opened before locking, so that Render need not wait for it.
    auto stream = OggStream::Open(clip.Data(), settings.loops);
    if (!stream)
    {
        Log::Error("sound/{}.ogg is damaged", clip.Name());
        ReportEnded(voice);
        return;
    }
    const std::scoped_lock lock(m_mutex);
    m_starting.try_emplace(voice, std::move(stream), settings);
}

void Mixer::SetVolume(VoiceId voice, float volume)
{
    const std::scoped_lock lock(m_mutex);
    m_orders.push_back({voice, &MixerVoice::SetVolume, volume});
}

void Mixer::Stop(VoiceId voice, float fadeOutSeconds)
{
    const std::scoped_lock lock(m_mutex);
    m_orders.push_back({voice, &MixerVoice::Stop, fadeOutSeconds});
}

std::vector<VoiceId> Mixer::TakeEnded()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_ended, {});
}

void Mixer::Render(std::span<StereoFrame> output)
{
    TakeOrders();
    // Voices add to the output, so it must start at zero.
    std::ranges::fill(output, StereoFrame{});
    for (auto voice = m_playing.begin(); voice != m_playing.end();)
    {
        if (voice->second.AddTo(output, m_scratch))
        {
            ++voice;
        }
        else
        {
            ReportEnded(voice->first);
            voice = m_playing.erase(voice);
        }
    }
    Limit(output);
}

void Mixer::TakeOrders()
{
    const std::scoped_lock lock(m_mutex);
    // New voices join before orders run, so a Stop queued right after Play finds its voice.
    m_playing.merge(m_starting);
    for (const Order& order : m_orders)
    {
        if (const auto found = m_playing.find(order.voice); found != m_playing.end())
            (found->second.*order.operation)(order.argument);
    }
    m_orders.clear();
}

void Mixer::ReportEnded(VoiceId voice)
{
    // Takes the lock itself, so callers must not hold it.
    const std::scoped_lock lock(m_mutex);
    m_ended.push_back(voice);
}

/// When many sounds pile up, turns the whole mix down for a moment rather than let it clip.
void Mixer::Limit(std::span<StereoFrame> output)
{
    for (StereoFrame& frame : output)
    {
        const float peak = std::max({std::abs(frame.left), std::abs(frame.right), CEILING});
        // A peak of 1.96 drops the gain to 0.5 at once; climbing back to 1 takes AUDIO_RATE / 4
        // frames. CEILING within the peak prevents division by zero and holds the gain at 1 or
        // less.
        m_limiterGain = std::min(m_limiterGain + LIMITER_RECOVERY_PER_FRAME, CEILING / peak);
        frame = {frame.left * m_limiterGain, frame.right * m_limiterGain};
    }
}

} // namespace glimmerpot
