/*
 * Passes calls on a handle to the playhead behind it, provided that one is still running. Setters
 * and controls go through With, queries through Lock, and both treat an expired or finished
 * playhead as absent: a setter then changes nothing, and a query gives false or 0.
 */
#include "platform/tween/Tween.hpp"

#include "platform/tween/Playhead.hpp"

namespace glimmerpot
{
std::shared_ptr<Playhead> Tween::Lock() const
{
    auto playhead = m_playhead.lock();
    return playhead && !playhead->IsOver() ? playhead : nullptr;
}

template <class Change>
Tween& Tween::With(Change change)
{
    // The shared pointer keeps the playhead alive while `change` runs. `change` has finished
    // before With returns, so the callback setters can capture their argument by reference.
    if (const auto playhead = Lock())
        change(*playhead);
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot)
{
    return With([=](Playhead& p) {
        p.ease = ease;
        p.overshoot = overshoot;
    });
}

Tween& Tween::SetDelay(float seconds)
{
    return With([=](Playhead& p) { p.delay = seconds; });
}

Tween& Tween::SetLoops(int count, Loop kind)
{
    return With([=](Playhead& p) {
        // Zero passes become one. Negative counts are kept, and Complete takes them as endless.
        p.loops = count == 0 ? 1 : count;
        p.loopKind = kind;
    });
}

Tween& Tween::SetId(std::string_view id)
{
    return With([=](Playhead& p) { p.id = id; });
}

Tween& Tween::From()
{
    return With([](Playhead& p) { p.Reverse(); });
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    return With([&](Playhead& p) { p.onStart = std::move(callback); });
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    return With([&](Playhead& p) { p.onUpdate = std::move(callback); });
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    return With([&](Playhead& p) { p.onStepComplete = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    return With([&](Playhead& p) { p.onComplete = std::move(callback); });
}

void Tween::Kill()
{
    With([](Playhead& p) { p.Kill(); });
}

void Tween::Complete()
{
    // An endless tween has no last pass to play to.
    With([](Playhead& p) { p.loops < 0 ? p.Kill() : p.PlayTo(p.Span()); });
}

void Tween::SetPaused(bool paused)
{
    With([=](Playhead& p) { p.paused = paused; });
}

bool Tween::IsActive() const
{
    return Lock() != nullptr;
}

float Tween::Elapsed() const
{
    const auto playhead = Lock();
    return playhead ? static_cast<float>(playhead->Elapsed()) : 0;
}

float Tween::Duration() const
{
    const auto playhead = Lock();
    // Span counts the delay in, so a span of 5 with a delay of 2 gives 3.
    return playhead ? static_cast<float>(playhead->Span() - playhead->delay) : 0;
}
} // namespace glimmerpot
