#pragma once

#include "platform/tween/Playhead.hpp"

#include <vector>

namespace glimmerpot
{
/// Owns the running tweens and sequences and advances them, oldest first.
class TweenPlayer
{
public:
    using Filter = std::function<bool(const Playhead&)>;

    static TweenPlayer& Current();

    Tween Add(std::shared_ptr<Playhead> playhead);
    /// What callbacks add plays from the next update on.
    void Update(double seconds);
    void KillIf(const Filter& matches);
    void ForEachWithId(std::string_view id, const std::function<void(Playhead&)>& change);

private:
    std::vector<std::shared_ptr<Playhead>> m_playing;
};
} // namespace glimmerpot
