/*
 * Finds nodes by name and turns gestures into input events. A name is resolved to a position among
 * the router's present targets, and the gesture then pushes events at that position and steps the
 * driver so that the game receives them. When no target matches, the whole tree is searched to
 * explain the miss.
 */
#include "tools/drive/Pointer.hpp"

#include "platform/scene/Application.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Collider.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "tools/drive/Driver.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr int DRAG_FRAMES = 15;

void Collect(Node& node, std::string_view name, std::vector<Node*>& matches)
{
    // Parents come before their children, which gives the tree order.
    if (Pointer::IsNamed(node, name))
        matches.push_back(&node);
    for (Node* child : node.Children())
        Collect(*child, name, matches);
}

std::string WhyOutOfReach(std::string_view name)
{
    const auto nodes = Pointer::FindNodes(name);
    // "hidden" therefore means that all nodes of that name are inactive.
    const auto shown = std::ranges::find_if(nodes, &Node::IsActiveInHierarchy);
    if (shown == nodes.end())
        return nodes.empty() ? "absent" : "hidden";
    // Only the centre is probed. If nothing or the node itself is in front there, the general
    // reason below is given.
    const Collider* front = PointerRouter::Current().HitTest((*shown)->WorldRect().Center());
    if (front && &front->GetNode() != *shown)
        return "covered by " + front->GetNode().Path();
    return "disabled, out of view or no tap area";
}
} // namespace

bool Pointer::IsNamed(const Node& node, std::string_view name)
{
    if (node.Name() == name)
        return true;
    // Compared from the end, because the name of a view's root may itself hold a slash.
    if (!name.ends_with("/" + node.Name()))
        return false;
    // "Popup/Yes" loses "/Yes" and leaves "Popup", which may name any ancestor, not just the
    // parent.
    name.remove_suffix(node.Name().size() + 1);
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (IsNamed(*above, name))
            return true;
    return false;
}

std::optional<Vec2> Pointer::FindTarget(std::string_view name)
{
    for (const PointerRouter::Target& target : PointerRouter::Current().Targets())
        if (IsNamed(*target.node, name))
            return target.position;
    return std::nullopt;
}

Vec2 Pointer::RequireTarget(std::string_view name)
{
    if (const auto position = FindTarget(name))
        return *position;
    throw DriverError(fmt::format("\"{}\" is {}", name, WhyOutOfReach(name)));
}

std::vector<Node*> Pointer::FindNodes(std::string_view name)
{
    std::vector<Node*> matches;
    Collect(Scene::Current().Root(), name, matches);
    return matches;
}

Vec2 Pointer::FromPixels(double x, double y)
{
    // World coordinates start at the centre with y upwards: on an 800 by 600 screen, pixel (0, 0)
    // becomes (-400, 300).
    const Vec2 half = Application::ScreenSize() * 0.5f;
    return {x - half.x, half.y - y};
}

void Pointer::Send(Driver& driver, InputEvent event)
{
    Input::Current().Push(std::move(event));
    driver.Step();
}

void Pointer::Hold(Driver& driver, Vec2 position, double seconds)
{
    Input::Current().Push({InputEvent::Kind::PointerDown, position});
    // Even a tap of zero seconds lasts one step, which keeps press and release apart.
    driver.Wait(std::max<double>(seconds, Time::STEP));
    Send(driver, {InputEvent::Kind::PointerUp, position});
}

void Pointer::Tap(Driver& driver, Vec2 position)
{
    Hold(driver, position, 0);
}

void Pointer::Tap(Driver& driver, std::string_view name)
{
    Tap(driver, RequireTarget(name));
}

void Pointer::Drag(Driver& driver, Vec2 from, Vec2 to)
{
    Send(driver, {InputEvent::Kind::PointerDown, from});
    // The last move is at 15/15, so the release happens where the finger already is.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        Send(driver, {InputEvent::Kind::PointerMove, glm::mix(from, to, static_cast<float>(frame) / DRAG_FRAMES)});
    Send(driver, {InputEvent::Kind::PointerUp, to});
}
} // namespace glimmerpot
