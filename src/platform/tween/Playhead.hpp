#pragma once

#include "platform/core/Object.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace glimmerpot
{
/// The timing that tweens and sequences share: delay, passes and callbacks. Game code holds a `Tween` instead.
class Playhead
{
public:
    Playhead(const Object& owner, double passLength) : m_passLength(passLength), m_owner(&owner) {}
    virtual ~Playhead() = default;

    /// Plays forward to `time`, counted from before the delay, and runs the callbacks on the way.
    void PlayTo(double time);
    /// Shows the state at `time` without callbacks; for a sequence on its way back.
    void Show(double time);
    /// Back to before the delay. Start values stay as first read.
    void Rewind();
    virtual void Kill() { m_killed = true; }
    virtual void Reverse() {}
    /// Kills what `matches`, here or nested below.
    virtual void KillIf(const std::function<bool(const Playhead&)>& matches);

    bool IsOver() const { return IsKilled() || m_complete; }
    /// Null once it is gone.
    const Object* Owner() const { return m_owner.Get(); }
    double Time() const { return m_time; }
    double Elapsed() const;
    /// Delay and all passes; infinite for an endless one.
    double Span() const;

    std::string id;
    double delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DEFAULT_OVERSHOOT;
    bool paused = false;
    /// Driven by a sequence, not by the player.
    bool nested = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

protected:
    enum class Direction
    {
        Forward,
        Backward
    };

    bool IsKilled() const { return m_killed || !m_owner; }
    virtual void Apply(double position, Direction direction) = 0;
    virtual void BeginPass() {}

    double m_passLength;

private:
    int PassesDoneAt(double elapsed) const;
    void ApplyPass(int pass, double position, Direction direction);
    void Call(std::function<void()> callback) const;

    Handle<const Object> m_owner;
    double m_time = 0;
    int m_pass = 0;
    bool m_started = false;
    bool m_complete = false;
    bool m_killed = false;
};
} // namespace glimmerpot
