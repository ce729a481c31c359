/*
 * Turns script commands about touch, keys and focus into calls of `Pointer` and the engine.
 * Positions in scripts are pixels from the top left and are converted on the way in and, for
 * `where`, on the way out. `targets` answers with names that can be handed back to `tap`.
 */
#include "platform/scene/Engine.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Pointer.hpp"

#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
using Kind = InputEvent::Kind;

Vec2 PointAt(const Arguments& arguments, std::size_t index)
{
    return Pointer::FromPixels(arguments.Number(index), arguments.Number(index + 1));
}

void TapName(Driver& driver, const Arguments& arguments)
{
    Pointer::Tap(driver, arguments.Text(0));
}

void TapPoint(Driver& driver, const Arguments& arguments)
{
    Pointer::Tap(driver, PointAt(arguments, 0));
}

void Hold(Driver& driver, const Arguments& arguments)
{
    // The name is resolved once, so the finger stays at that place even if the node moves.
    Pointer::Hold(driver, Pointer::RequireTarget(arguments.Text(0)), arguments.Seconds(1));
}

void Drag(Driver& driver, const Arguments& arguments)
{
    Pointer::Drag(driver, PointAt(arguments, 0), PointAt(arguments, 2));
}

void Wheel(Driver& driver, const Arguments& arguments)
{
    Pointer::Send(driver, {Kind::Wheel, PointAt(arguments, 0), static_cast<float>(arguments.Number(2))});
}

void Type(Driver& driver, const Arguments& arguments)
{
    Pointer::Send(driver, {.kind = Kind::Text, .text = arguments.Rest(0)});
}

// The key is a template argument because a `Word` holds a plain function pointer, which can carry
// no data.
template <Kind KEY>
void Press(Driver& driver, const Arguments&)
{
    Pointer::Send(driver, {KEY});
}

void Focus(Driver& driver, const Arguments& arguments)
{
    const std::string state = arguments.Text(0);
    if (state != "on" && state != "off")
        throw DriverError("the focus is either on or off");
    // Not an input event, so it needs a step of its own to let the game run with the new state.
    Engine::Current().SetFocused(state == "on");
    driver.Step();
}

/// The node's own name, with as many from above it as it takes for `tap` to reach it and no target in front of it.
std::string ShortestName(const Node& node, std::span<const PointerRouter::Target> inFront)
{
    std::string name = node.Name();
    const auto isTaken = [&](const auto& other) { return Pointer::IsNamed(*other.node, name); };
    // If a target in front is also called "Yes", the name grows to "Popup/Yes", and so on upwards
    // until it is unique among those or the root is reached.
    for (const Node* above = node.Parent(); above && std::ranges::any_of(inFront, isTaken); above = above->Parent())
        name = above->Name() + "/" + name;
    return name;
}

void Targets(Driver& driver, const Arguments&)
{
    const auto targets = PointerRouter::Current().Targets();
    Answer names = Answer::array();
    // Targets come front first, so the first `i` are those that would take the tap instead.
    for (std::size_t i = 0; i < targets.size(); ++i)
        names.push_back(ShortestName(*targets[i].node, std::span(targets).first(i)));
    driver.Reply({{"targets", names}});
}

void Where(Driver& driver, const Arguments& arguments)
{
    const Vec2 position = Pointer::RequireTarget(arguments.Text(0));
    const Vec2 topLeft = Pointer::FromPixels(0, 0);
    // Undoes `FromPixels`: with the top left at (-400, 300), the world point (-100, 50) gives x
    // 300 and y 250.
    driver.Reply({{"x", std::lround(position.x - topLeft.x)}, {"y", std::lround(topLeft.y - position.y)}});
}

// The two forms of `tap` are told apart by their one or two arguments.
const bool WORDS = Vocabulary::AddWords({
    {"tap", "NAME", TapName},
    {"tap", "X Y", TapPoint},
    {"hold", "NAME S", Hold},
    {"drag", "X Y X Y", Drag},
    {"wheel", "X Y NOTCHES", Wheel},
    {"type", "TEXT...", Type},
    {"back", "", Press<Kind::Back>},
    {"backspace", "", Press<Kind::Backspace>},
    {"enter", "", Press<Kind::Enter>},
    {"focus", "on|off", Focus},
    {"targets", "", Targets},
    {"where", "NAME", Where},
});
} // namespace
} // namespace glimmerpot
