/*
 * Brings the game from launch to a quiet lobby, and from there into a machine. `open` goes through
 * `lobby` unless the lobby is already up, and both use a `PlainPlayer` to clear popups before they
 * change the screen.
 */
#include "app/model/user/UserModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/tutorial/TutorialController.hpp"
#include "game/LevelEngine.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/PlainPlayer.hpp"
#include "tools/drive/Pointer.hpp"

namespace glimmerpot
{
namespace
{
/// What a player taps between launch and lobby, each if it shows.
constexpr std::string_view START_UP_BUTTONS[] = {"SandboxConsent", "AcceptButton", "GuestButton"};
constexpr double START_UP_PATIENCE = 120;
// How long each round looks for the lobby before it tries the buttons again.
constexpr double START_UP_GLANCE = 0.2;
/// Offers follow one another after a pause that is shorter than this.
constexpr double QUIET_SECONDS = 1.5;

bool IsOnScreen(std::string_view screenId)
{
    // During launch there may be no holder yet, which counts as not on screen.
    const ScreenHolder* navigator = ScreenHolder::Find();
    return navigator && navigator->CurrentScreenId() == screenId;
}

/// Sign-in may replace the profile, so this is repeated until the lobby is up.
void FinishTutorial()
{
    if (TutorialController* tutorial = TutorialController::Find())
        tutorial->SetEnabled(false);
    UserModel* user = UserModel::Find();
    // Saves only when the step has to change, though this runs at every check.
    if (!user || user->UserProfileVo.TutorialStep >= TutorialController::COLLECTED)
        return;
    user->UserProfileVo.TutorialStep = TutorialController::COLLECTED;
    user->UserProfileVo.Save();
}

void PassStartUp(Driver& driver)
{
    // The check has a side effect on purpose: the tutorial is finished before the screen is looked
    // at.
    const auto hasStarted = [] {
        FinishTutorial();
        return IsOnScreen(ScreenHolder::LOBBY_ID) || IsOnScreen(ScreenHolder::LEVEL_ID);
    };
    // Only the glances count towards the limit, not the frames that the taps run.
    for (double waited = 0; !driver.WaitFor(hasStarted, START_UP_GLANCE); waited += START_UP_GLANCE)
    {
        if (waited > START_UP_PATIENCE)
            throw DriverError("the game has not reached the lobby");
        // Each button is looked up just before its tap, since the tap before it may have changed
        // the screen.
        for (const std::string_view button : START_UP_BUTTONS)
            if (const auto position = Pointer::FindTarget(button))
                Pointer::Tap(driver, *position);
    }
}

void Lobby(Driver& driver, const Arguments&)
{
    PassStartUp(driver);
    PlainPlayer player(driver);
    player.Settle();
    // Start-up also ends on a level screen, which is left here.
    if (!IsOnScreen(ScreenHolder::LOBBY_ID))
        ScreenHolder::Instance().ShowScreen(ScreenHolder::LOBBY_ID);
    // Each popup that turns up is cleared and starts the quiet time anew. The loop ends once none
    // has come for that long.
    while (driver.WaitFor([] { return !ScreenHolder::Instance().TopPopupId().empty(); }, QUIET_SECONDS))
        player.Settle();
}

void Open(Driver& driver, const Arguments& arguments)
{
    if (!IsOnScreen(ScreenHolder::LOBBY_ID))
        Lobby(driver, arguments);
    SlotsDefinition* definition = SlotsFactory::FindByName(arguments.Text(0));
    if (!definition)
        throw DriverError("there is no machine \"" + arguments.Text(0) + "\"");

    PlainPlayer player(driver);
    // An offer may have opened over the lobby since the last command.
    player.Settle();
    LevelScreenView::Open(*definition);
    if (!driver.WaitFor([] { return LevelEngine::Find() != nullptr; }))
        throw DriverError("the machine did not open");
    // Leaves the machine ready for a paid spin.
    player.Settle();
}

void Hints(Driver&, const Arguments& arguments)
{
    TutorialController::Instance().SetEnabled(arguments.Text(0) == "on");
}

const bool WORDS = Vocabulary::AddWords({{"lobby", "", Lobby}, {"hints", "on|off", Hints}, {"open", "MACHINE", Open}});
} // namespace
} // namespace glimmerpot
