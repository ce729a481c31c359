#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/tween/Sequence.hpp"

namespace glimmerpot
{
class Graphic;
class Node;
} // namespace glimmerpot

/// Makes and stops tweens. The first argument is the tween's target and owner. Start values are read when the
/// tween starts, after its delay.
namespace glimmerpot::Tweens
{
/// `T` is float, double, `Vec2` or `Color`.
template <class T>
Tween To(const Object& owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds);
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Delay(const Object& owner, float seconds, std::function<void()> callback);

/// In world space.
Tween Move(Node& node, Vec2 position, float seconds);
Tween LocalMove(Node& node, Vec2 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween AnchorMove(Node& node, Vec2 position, float seconds);
Tween AnchorMoveX(Node& node, float x, float seconds);
Tween AnchorMoveY(Node& node, float y, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween ScaleX(Node& node, float scale, float seconds);
Tween ScaleY(Node& node, float scale, float seconds);
/// To exactly that angle, however many turns away.
Tween Rotate(Node& node, float degrees, float seconds);
/// The opacity of the whole subtree.
Tween Fade(Node& node, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

/// Those of this target, inside sequences too.
void Kill(const Object& target);
void Kill(std::string_view id);
/// Those whose target is a node of the subtree or a component on one.
void KillUnder(const Node& root);
void SetPaused(std::string_view id, bool paused);
void TogglePause(std::string_view id);
} // namespace glimmerpot::Tweens
