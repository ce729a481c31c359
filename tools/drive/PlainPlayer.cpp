/*
 * Plays the game by tapping whatever moves it on, until a caller's condition holds. `PlayUntil`
 * alternates a short wait for the condition with a single act, and an act looks at the screen
 * afresh, since taps change it. An open popup goes first, then a machine that awaits a press, then
 * features and collect buttons. Between acts only the count of back presses is kept.
 */
#include "tools/drive/PlainPlayer.hpp"

#include "app/screens/ScreenHolder.hpp"
#include "game/LevelEngine.hpp"
#include "game/components/ListaBotScript.hpp"
#include "platform/host/services/HouseAds.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Pointer.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
// Also how long the condition gets to come true before the next tap.
constexpr double SECONDS_BETWEEN_ACTS = 0.25;
/// Longer than any feature, with its retriggers.
constexpr double PATIENCE_SECONDS = 3600;
/// A popup that the back key has not closed by then wants a choice.
constexpr int MOST_BACK_PRESSES = 4;

// Parts of button names.
constexpr std::string_view WAYS_OUT[] = {"Collect", "Claim", "Close", "Continue"};
// Stronger than `WAYS_OUT`: a button named "CollectDouble" matches both lists and is left alone.
constexpr std::string_view NEVER_TAPPED[] = {"Double", "Video", "Buy", "Rate", "Gamble", "Yes", "Play"};

bool IsNamedLike(const Node& node, std::span<const std::string_view> parts)
{
    return std::ranges::any_of(parts,
                               [&](std::string_view part) { return node.Name().find(part) != std::string::npos; });
}

bool IsPopupOpen()
{
    return !ScreenHolder::Instance().TopPopupId().empty();
}

/// A button of one of the machine's own windows, as against one of its bar.
bool IsFeatureChoice(const Node& node)
{
    return node.GetComponentInParents<LevelEngine>() && !node.GetComponentInParents<ListaBotScript>();
}
} // namespace

void PlainPlayer::PlayUntil(const std::function<bool()>& isDone)
{
    const double end = Time::Unscaled() + PATIENCE_SECONDS;
    while (!m_driver.WaitFor(isDone, SECONDS_BETWEEN_ACTS))
    {
        // Reached only when the condition has just failed, so a game that gets there late is not
        // called stalled.
        if (Time::Unscaled() > end)
            throw DriverError("the game has stalled on " +
                              std::string(IsPopupOpen() ? ScreenHolder::Instance().TopPopupId()
                                                        : ScreenHolder::Instance().CurrentScreenId()));
        Act();
    }
}

void PlainPlayer::Settle()
{
    if (LevelEngine* machine = LevelEngine::Find())
        machine->StopAutoSpin(false);
    // Rest alone is not enough: the Spin button must also be within reach of a tap.
    PlayUntil([] {
        const LevelEngine* machine = LevelEngine::Find();
        return !IsPopupOpen() && !Services::Get<HouseAds>().IsCoveringTheGame() &&
               (!machine || (machine->IsAtRest() && Pointer::FindTarget("Spin")));
    });
}

void PlainPlayer::Act()
{
    const LevelEngine* machine = LevelEngine::Find();
    if (IsPopupOpen())
        return LeavePopup();

    // Only back presses in a row, with a popup open at each act, add up.
    m_backPresses = 0;
    if (machine && machine->AwaitsPress() && TapFirst([](const Node& node) { return node.Name() == "Spin"; }))
        return;
    TapFirst([](const Node& node) { return IsFeatureChoice(node) || IsNamedLike(node, WAYS_OUT); });
}

void PlainPlayer::LeavePopup()
{
    if (TapFirst([](const Node& node) { return IsNamedLike(node, WAYS_OUT); }))
        return;
    // Presses one to four send the back key. The fifth act taps a choice instead, and the count
    // starts again.
    if (++m_backPresses <= MOST_BACK_PRESSES)
        return Pointer::Send(m_driver, {InputEvent::Kind::Back});

    m_backPresses = 0;
    // The last popup opened is the one on top.
    const Node& popup = *ScreenHolder::Instance()._openedPopups.back()->Screen;
    TapFirst([&](const Node& node) { return node.IsUnder(popup); });
}

bool PlainPlayer::TapFirst(const std::function<bool(const Node&)>& accepts)
{
    // Targets come front first. The loop ends with the tap, because that runs frames which may
    // remove the other nodes.
    for (const PointerRouter::Target& target : PointerRouter::Current().Targets())
        if (accepts(*target.node) && !IsNamedLike(*target.node, NEVER_TAPPED))
        {
            Pointer::Tap(m_driver, target.position);
            return true;
        }
    return false;
}
} // namespace glimmerpot
