/*
 * Turns a running time into passes, positions and callbacks for whatever a subclass applies.
 * PlayTo goes forward, finishes each pass it crosses, then applies the rest and reports progress.
 * Show only displays a moment and leaves the playing state alone. Any callback may kill the
 * playhead, so PlayTo checks for that between its steps.
 */
#include "platform/tween/Playhead.hpp"

#include <algorithm>
#include <limits>

namespace glimmerpot
{
namespace
{
/// Frames add up to a hair less than the round times that they stand for.
constexpr double TOLERANCE = 1e-6;
} // namespace

void Playhead::PlayTo(double time)
{
    if (IsOver())
        return;
    m_time = time;
    if (time + TOLERANCE < delay)
        return;
    if (!std::exchange(m_started, true))
        Call(onStart);

    // A long frame may cross several passes. With passes of 0.5, three loops and a jump from 0 to
    // 1.2, two passes are finished here and the third is applied at 0.2 below.
    for (const int done = PassesDoneAt(Elapsed()); m_pass < done && !IsOver();)
    {
        ApplyPass(m_pass, m_passLength, Direction::Forward);
        if (++m_pass != loops && !IsOver())
            BeginPass();
        Call(onStepComplete);
    }
    if (IsOver())
        return;
    // After the last pass its end state is already applied. An endless playhead has loops below 0,
    // so the pass never equals it and onComplete is not reached.
    if (m_pass != loops)
        ApplyPass(m_pass, Elapsed() - m_pass * m_passLength, Direction::Forward);
    Call(onUpdate);
    if (m_pass == loops && !std::exchange(m_complete, true))
        Call(onComplete);
}

void Playhead::Show(double time)
{
    if (IsKilled())
        return;
    const double elapsed = std::clamp(time, delay, Span()) - delay;
    // Held to the last pass, so the very end shows that pass complete: two passes of 1 at time 2
    // give pass 1 at position 1.
    const int pass = loops < 0 ? PassesDoneAt(elapsed) : std::min(PassesDoneAt(elapsed), loops - 1);
    ApplyPass(pass, elapsed - pass * m_passLength, Direction::Backward);
}

void Playhead::Rewind()
{
    m_time = 0;
    m_pass = 0;
    m_started = m_complete = false;
    BeginPass();
}

void Playhead::KillIf(const std::function<bool(const Playhead&)>& matches)
{
    if (!IsKilled() && matches(*this))
        Kill();
}

double Playhead::Elapsed() const
{
    return std::clamp(m_time, delay, Span()) - delay;
}

double Playhead::Span() const
{
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + m_passLength * loops;
}

int Playhead::PassesDoneAt(double elapsed) const
{
    // Avoids dividing by zero: without length all passes are done at once, while an endless one
    // counts none.
    if (m_passLength <= 0)
        return std::max(loops, 0);
    const auto passes = static_cast<int>((elapsed + TOLERANCE) / m_passLength);
    return loops < 0 ? passes : std::min(passes, loops);
}

void Playhead::ApplyPass(int pass, double position, Direction direction)
{
    position = std::clamp(position, 0.0, m_passLength);
    // Odd passes of a yoyo run back: position 0.2 of 1 becomes 0.8.
    if (loopKind == Loop::Yoyo && pass % 2 == 1)
        Apply(m_passLength - position, Direction::Backward);
    else
        Apply(position, direction);
}

// Taken by value, so a callback that replaces the stored function does not destroy the one
// running.
void Playhead::Call(std::function<void()> callback) const
{
    if (callback && !IsKilled())
        callback();
}
} // namespace glimmerpot
