#pragma once

#include "platform/tween/Ease.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace glimmerpot
{
class Playhead;

enum class Loop
{
    Restart,
    Yoyo
};

/// A weak handle to a running animation (see `Tweens` and `Sequence`). It plays on game time from the next update,
/// on inactive nodes too, and ends with its owner. Every call on an empty or finished handle is harmless.
class Tween
{
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Playhead> playhead) : m_playhead(std::move(playhead)) {}

    /// Out-quad unless set.
    Tween& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT);
    Tween& SetDelay(float seconds);
    /// `count` passes in all, or `FOREVER`.
    Tween& SetLoops(int count, Loop kind = Loop::Restart);
    Tween& SetId(std::string_view id);
    /// Jumps to the given end value now and plays back to the present one.
    Tween& From();

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    /// After every pass.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    /// Stops where it is, without callbacks.
    void Kill();
    /// Plays the rest at once, with callbacks. An endless one is killed.
    void Complete();
    void SetPaused(bool paused);

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Seconds played so far, all passes counted; 0 once it is over.
    float Elapsed() const;
    /// Of all passes; 0 once it is over.
    float Duration() const;

protected:
    friend class Sequence;

    std::shared_ptr<Playhead> Lock() const;

private:
    template <class Change>
    Tween& With(Change change);

    std::weak_ptr<Playhead> m_playhead;
};
} // namespace glimmerpot
