/*
 * Sends random input to the game for a given time. Each round picks one act by percentage, mostly
 * a tap on a present target, then waits for a random moment.
 */
#include "platform/scene/Application.hpp"
#include "platform/scene/Engine.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Pointer.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
/// In these views the monkey only presses the back key, so it never ends the run or deletes the profile.
constexpr std::string_view FORBIDDEN_VIEWS[] = {"ExitGamePopup", "DeleteProfilePopup"};

bool IsForbiddenViewShown()
{
    // Inactive copies in the tree do not count.
    return std::ranges::any_of(FORBIDDEN_VIEWS, [](std::string_view view) {
        return std::ranges::any_of(Pointer::FindNodes(view), &Node::IsActiveInHierarchy);
    });
}

Vec2 AnyPoint(RandomSource& random)
{
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated.
    const float x = random.Value();
    return (Vec2(x, random.Value()) - 0.5f) * Application::ScreenSize();
}

Vec2 AnyTarget(RandomSource& random)
{
    const auto targets = PointerRouter::Current().Targets();
    // With nothing to tap, any point will do.
    return targets.empty() ? AnyPoint(random) : targets[random.Range(0, static_cast<int>(targets.size()))].position;
}

void Act(Driver& driver, RandomSource& random)
{
    // Gives 8% back key, 4% focus, 8% hold, 5% drag and 75% tap. Taps from 25 to 79 aim at a
    // target, those from 80 at any point.
    const int percent = random.Range(0, 100);
    const Vec2 place = percent < 80 ? AnyTarget(random) : AnyPoint(random);
    if (percent < 8 || IsForbiddenViewShown())
        Pointer::Send(driver, {InputEvent::Kind::Back});
    else if (percent < 12)
        Engine::Current().SetFocused(random.Value() < 0.5f);
    else if (percent < 20)
        Pointer::Hold(driver, place, random.Range(0.2f, 2.0f));
    else if (percent < 25)
        Pointer::Drag(driver, place, AnyPoint(random));
    else
        Pointer::Tap(driver, place);
}

void Monkey(Driver& driver, const Arguments& arguments)
{
    // A source of its own leaves the game's numbers as they would be under a player.
    RandomSource random(RandomSource(driver.Options().seed).Next() + Time::Frame());
    const double end = Time::Unscaled() + arguments.Seconds(0);
    while (Time::Unscaled() < end)
    {
        if (Engine::Current().IsQuitRequested())
            throw DriverError("the game has quit");
        Act(driver, random);
        // The product favours short pauses: 0.5 and 0.5 give a quarter of a second.
        driver.Wait(random.Value() * random.Value());
    }
    // The last act on the focus may have switched it off.
    Engine::Current().SetFocused(true);
}

const bool WORDS = Vocabulary::AddWords({{"monkey", "S", Monkey}});
} // namespace
} // namespace glimmerpot
