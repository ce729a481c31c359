/*
 * Turns a getter, a setter and an end value into a playhead that writes interpolated values, and
 * hands it to the current TweenPlayer. The named tweens for nodes and graphics differ only in
 * which accessors they pass, through Property, Axis or To itself. The kill and pause functions
 * keep no list of their own; they give the player a filter or an id to match against its
 * playheads.
 */
#include "platform/tween/Tweens.hpp"

#include "platform/scene/Graphic.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/TweenPlayer.hpp"

#include <optional>

namespace glimmerpot::Tweens
{
namespace
{
// Interpolates between two values of T, which needs addition, subtraction and multiplication by
// the eased share.
template <class T>
class ValueTween final : public Playhead
{
public:
    ValueTween(const Object& owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : Playhead(owner, std::max(seconds, 0.0f)), m_get(std::move(get)), m_set(std::move(set)), m_end(end)
    {
    }

    // Swaps the ends: with the value at 10 and an end of 50, the start becomes 50, the end 10, and
    // 50 is set at once. Since m_start is then filled, Apply doesn't read it again.
    void Reverse() override
    {
        m_start = std::exchange(m_end, m_get());
        m_set(*m_start);
    }

private:
    void Apply(double position, Direction) override
    {
        // The start is read on the first Apply, not on creation, so changes made in between count.
        if (!m_start)
            m_start = m_get();
        // This branch lands on the exact end value, and also keeps a tween of zero length from
        // dividing by zero. Otherwise, going from 10 to 50 with an eased share of 0.25 gives 20.
        if (position >= m_passLength)
            m_set(m_end);
        else
            m_set(*m_start + (m_end - *m_start) * Eased(ease, static_cast<float>(position / m_passLength), overshoot));
    }

    std::function<T()> m_get;
    std::function<void(T)> m_set;
    std::optional<T> m_start;
    T m_end;
};

template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float seconds)
{
    // Both lambdas hold a plain reference to the target. Passing the target as owner as well ends
    // the tween with it, so the reference must not outlive that object.
    return To<T>(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, end,
        seconds);
}

/// One axis of a pair, leaving the other free for a second tween.
Tween Axis(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float end, float seconds)
{
    const auto setAxis = [&node, get, set, axis](float value) {
        // The pair is read afresh for each write, so whatever another tween did to the other axis
        // since is kept.
        Vec2 pair = (node.*get)();
        pair[axis] = value;
        (node.*set)(pair);
    };
    return To<float>(
        node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, end, seconds);
}

const Node* NodeOf(const Object* object)
{
    // A component stands for the node it sits on. Any other owner that is not a node gives null,
    // as does a null object.
    const auto* component = dynamic_cast<const Component*>(object);
    return component ? &component->GetNode() : dynamic_cast<const Node*>(object);
}
} // namespace

template <class T>
Tween To(const Object& owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
{
    return TweenPlayer::Current().Add(
        std::make_shared<ValueTween<T>>(owner, std::move(get), std::move(set), end, seconds));
}

// The template body is visible only in this file, so a further value type needs its own line here
// or callers will not link.
template Tween To(const Object&, std::function<float()>, std::function<void(float)>, float, float);
template Tween To(const Object&, std::function<double()>, std::function<void(double)>, double, float);
template Tween To(const Object&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To(const Object&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set)
{
    // The getter always returns `from`, so the start doesn't depend on when it is read. The owner
    // only bounds the tween's life.
    return To<float>(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Delay(const Object& owner, float seconds, std::function<void()> callback)
{
    // A sequence holding nothing but a callback at `seconds`; killing the handle before then drops
    // the callback.
    return Sequence(owner).InsertCallback(seconds, std::move(callback));
}

Tween Move(Node& node, Vec2 position, float seconds)
{
    return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, position, seconds);
}

Tween LocalMove(Node& node, Vec2 position, float seconds)
{
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween LocalMoveX(Node& node, float x, float seconds)
{
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds)
{
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween AnchorMove(Node& node, Vec2 position, float seconds)
{
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween AnchorMoveX(Node& node, float x, float seconds)
{
    return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, x, seconds);
}

Tween AnchorMoveY(Node& node, float y, float seconds)
{
    return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, y, seconds);
}

Tween Resize(Node& node, Vec2 size, float seconds)
{
    return Property(node, &Node::Size, &Node::SetSize, size, seconds);
}

Tween Scale(Node& node, Vec2 scale, float seconds)
{
    return Property<Node, Vec2>(node, &Node::Scale, &Node::SetScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds)
{
    return Scale(node, Vec2(scale), seconds);
}

Tween ScaleX(Node& node, float scale, float seconds)
{
    return Axis(node, &Node::Scale, &Node::SetScale, 0, scale, seconds);
}

Tween ScaleY(Node& node, float scale, float seconds)
{
    return Axis(node, &Node::Scale, &Node::SetScale, 1, scale, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds)
{
    return Property(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Fade(Node& node, float alpha, float seconds)
{
    return Property(node, &Node::Alpha, &Node::SetAlpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds)
{
    // Written out because the getter yields a whole Color while only its alpha is animated. Tint,
    // by contrast, writes the entire colour, alpha included, so the two overlap on one graphic.
    return To<float>(
        graphic, [&graphic] { return graphic.GetColor().a; }, [&graphic](float value) { graphic.SetAlpha(value); },
        alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds)
{
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

void Kill(const Object& target)
{
    // Owners are compared by address, so tweens owned by a node's components don't match the node
    // itself; KillUnder covers those.
    TweenPlayer::Current().KillIf([&](const Playhead& playhead) { return playhead.Owner() == &target; });
}

void Kill(std::string_view id)
{
    TweenPlayer::Current().KillIf([id](const Playhead& playhead) { return playhead.id == id; });
}

void KillUnder(const Node& root)
{
    TweenPlayer::Current().KillIf([&](const Playhead& playhead) {
        const Node* node = NodeOf(playhead.Owner());
        return node && node->IsUnder(root);
    });
}

void SetPaused(std::string_view id, bool paused)
{
    TweenPlayer::Current().ForEachWithId(id, [paused](Playhead& playhead) { playhead.paused = paused; });
}

void TogglePause(std::string_view id)
{
    // Each match flips its own state, so a mix of paused and running tweens stays mixed.
    TweenPlayer::Current().ForEachWithId(id, [](Playhead& playhead) { playhead.paused = !playhead.paused; });
}
} // namespace glimmerpot::Tweens
