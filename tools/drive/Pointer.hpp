#pragma once

#include "platform/scene/Input.hpp"
#include "platform/scene/Node.hpp"

#include <optional>

namespace glimmerpot
{
class Driver;

/// The driver's finger. Everything it does goes through the engine's input queue and hit-testing.
namespace Pointer
{
/// Whether `name` means this node: its own name, or that with names from above it, as in "Popup/Yes".
bool IsNamed(const Node& node, std::string_view name);
/// A place where a tap would now reach the frontmost target of that name.
std::optional<Vec2> FindTarget(std::string_view name);
/// The same, but a miss is a `DriverError` that says why.
Vec2 RequireTarget(std::string_view name);
/// Every node of that name, inactive ones too, in tree order.
std::vector<Node*> FindNodes(std::string_view name);
/// From the pixels of a picture of the frame (origin top left) to the world.
Vec2 FromPixels(double x, double y);

/// Queues the event and runs the frame that delivers it.
void Send(Driver& driver, InputEvent event);
void Hold(Driver& driver, Vec2 position, double seconds);
void Tap(Driver& driver, Vec2 position);
void Tap(Driver& driver, std::string_view name);
void Drag(Driver& driver, Vec2 from, Vec2 to);
} // namespace Pointer
} // namespace glimmerpot
