/*
 * Keeps the list of playing playheads, moves them forward on Update, and drops those that are over
 * or now nested in another.
 */
#include "platform/tween/TweenPlayer.hpp"

#include "platform/scene/PerRun.hpp"

namespace glimmerpot
{
TweenPlayer& TweenPlayer::Current()
{
    return PerRun<TweenPlayer>();
}

Tween TweenPlayer::Add(std::shared_ptr<Playhead> playhead)
{
    return Tween(m_playing.emplace_back(std::move(playhead)));
}

void TweenPlayer::Update(double seconds)
{
    // Callbacks may add to m_playing while it is walked. The count is therefore fixed first and
    // items are reached by index, as growth would invalidate iterators.
    for (std::size_t i = 0, count = m_playing.size(); i < count; ++i)
        if (Playhead& playhead = *m_playing[i]; !playhead.nested && !playhead.paused)
            playhead.PlayTo(playhead.Time() + seconds);
    std::erase_if(m_playing, [](const auto& playhead) { return playhead->nested || playhead->IsOver(); });
}

void TweenPlayer::KillIf(const Filter& matches)
{
    for (const auto& playhead : m_playing)
        playhead->KillIf(matches);
}

void TweenPlayer::ForEachWithId(std::string_view id, const std::function<void(Playhead&)>& change)
{
    // A playhead nested since the last Update is still listed, so it is skipped here.
    for (const auto& playhead : m_playing)
        if (!playhead->nested && playhead->id == id)
            change(*playhead);
}
} // namespace glimmerpot
