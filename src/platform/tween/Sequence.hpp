#pragma once

#include "platform/core/Object.hpp"
#include "platform/tween/Tween.hpp"

namespace glimmerpot
{
class Timeline;

/// Tweens and callbacks at set times. Items of equal time run in the order given; an empty sequence completes at
/// the next update. Finish setting a tween up before handing it in.
///
///     Sequence(*this).InsertCallback(0.8f, stop).Insert(1, Tweens::Scale(panel, 1, 0.5f)).SetId(id).OnComplete(done);
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    Sequence& Insert(float at, const Tween& tween);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    /// At the present end.
    Sequence& Append(const Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    /// Together with what was appended last.
    Sequence& Join(const Tween& tween);

    // As on `Tween`, but the chain stays a sequence.
    Sequence& SetId(std::string_view id);
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int count, Loop kind = Loop::Restart);
    Sequence& OnComplete(std::function<void()> callback);

private:
    template <class Change>
    Sequence& WithTimeline(Change change);
    Sequence& Nest(const Tween& tween, const std::function<double(Timeline&)>& place);
};
} // namespace glimmerpot
