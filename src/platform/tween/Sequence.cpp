/*
 * Builds a timeline through chained calls. The constructor registers a new Timeline with the
 * current player, and the base Tween refers to it. Every change to its items goes through
 * WithTimeline, which locks the playhead first; tweens go through Nest, which also locks the
 * child. The append and join calls differ only in how they ask the timeline for a start time.
 */
#include "platform/tween/Sequence.hpp"

#include "platform/tween/Timeline.hpp"
#include "platform/tween/TweenPlayer.hpp"

namespace glimmerpot
{
Sequence::Sequence(const Object& owner) : Tween(TweenPlayer::Current().Add(std::make_shared<Timeline>(owner))) {}

template <class Change>
Sequence& Sequence::WithTimeline(Change change)
{
    // The cast relies on the constructor, which hands only a Timeline to the base. If the lock
    // gives nothing, the change is dropped and the chain goes on.
    if (const auto playhead = Lock())
        change(static_cast<Timeline&>(*playhead));
    return *this;
}

Sequence& Sequence::Nest(const Tween& tween, const std::function<double(Timeline&)>& place)
{
    return WithTimeline([&](Timeline& timeline) {
        // The place is asked for only once the child is locked, so a tween that is gone leaves the
        // timeline as it was.
        if (auto child = tween.Lock())
            timeline.Insert(place(timeline), std::move(child));
    });
}

Sequence& Sequence::Insert(float at, const Tween& tween)
{
    return Nest(tween, [at](Timeline&) { return at; });
}

Sequence& Sequence::Append(const Tween& tween)
{
    return Nest(tween, &Timeline::BeginAppend);
}

Sequence& Sequence::Join(const Tween& tween)
{
    return Nest(tween, &Timeline::LastAppendTime);
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback)
{
    // Capturing by reference and moving out are fine here, because the change runs at once and no
    // more than once.
    return WithTimeline([&](Timeline& timeline) { timeline.Insert(at, std::move(callback)); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    return WithTimeline([&](Timeline& timeline) { timeline.Insert(timeline.BeginAppend(), std::move(callback)); });
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // Adds no item, only length, so a pause at the end still delays completion or the next pass.
    return WithTimeline([=](Timeline& timeline) { timeline.ExtendTo(timeline.BeginAppend() + seconds); });
}

Sequence& Sequence::SetId(std::string_view id)
{
    Tween::SetId(id);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds)
{
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int count, Loop kind)
{
    Tween::SetLoops(count, kind);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback)
{
    Tween::OnComplete(std::move(callback));
    return *this;
}
} // namespace glimmerpot
