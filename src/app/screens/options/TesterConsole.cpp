/*
 * Runs typed commands that change the profile, the timers and the notifications. Run takes the
 * first word of a line, looks it up in a table of words and member functions, and calls the match
 * with the second word as its argument. A command that needs a number gets it from ReadNumber and
 * changes nothing when that returns none. Replies leave by signals, so the console needs to know
 * nothing of the view that shows them.
 */
#include "app/screens/options/TesterConsole.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/SettingsConstants.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/utils/LocalNotificationsWrapper.hpp"
#include "game/ILevelEngine.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/DeploymentSettings.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <limits>

namespace glimmerpot
{
namespace
{
using Limits = std::numeric_limits<std::int64_t>;

const std::string& Setting(const std::string& key)
{
    return Services::Get<DeploymentSettings>().Text(key);
}

/// Stores the change at once, as every other change is stored: a quit or a kill before the next one would lose it,
/// although the console has said that it is set.
void SaveProfile()
{
    ProfileHelper::Profile().Save();
    UserModel::Instance().SaveUserProfile();
}
} // namespace

// The words are read once, here, while IsEnabled reads its setting anew at every call. The order
// of the table is the order in which ListWords gives the words, and if two words are equal, the
// upper entry wins.
TesterConsole::TesterConsole()
    : m_Cheats{
          {Setting("consoleSetLevel"), &TesterConsole::SetLevel},
          {Setting("consoleSetCoins"), &TesterConsole::SetCoins},
          {Setting("consoleNotify"), &TesterConsole::SendNotification},
          {Setting("consoleClearProfile"), &TesterConsole::ClearProfile},
          {Setting("consoleEcho"), &TesterConsole::Echo},
          {Setting("consoleSetTimers"), &TesterConsole::SetTimers},
          {Setting("consoleListWords"), &TesterConsole::ListWords},
          {Setting("consoleListOffers"), &TesterConsole::ListOffers},
      }
{
}

bool TesterConsole::IsEnabled()
{
    return Setting("console") == "on";
}

std::string TesterConsole::GetKey(std::string_view line)
{
    return std::string(line.substr(0, line.find(' ')));
}

// From "a 5 7" this takes "5". A line without a blank gives an empty argument, and so does "a  5"
// with two blanks, since the second blank ends the argument at once.
std::string TesterConsole::GetSecondParameter(std::string_view line)
{
    const std::size_t blank = line.find(' ');
    return blank == std::string_view::npos ? "" : GetKey(line.substr(blank + 1));
}

void TesterConsole::Run(std::string_view line)
{
    const std::string word = GetKey(line);
    const auto command = std::ranges::find(m_Cheats, word, &Command::word);
    // An empty line, or one that begins with a blank, yields an empty word and stops here,
    // whatever the table holds.
    if (IsEnabled() && !word.empty() && command != m_Cheats.end())
        (this->*command->run)(GetSecondParameter(line));
}

void TesterConsole::SetLevel(const std::string& argument)
{
    // The upper bound is that of `int`, so the cast below loses nothing. A level of 0 is refused
    // with "the least is 1".
    const auto level = ReadNumber(argument, 1, std::numeric_limits<int>::max());
    if (!level)
        return;
    ProfileHelper::Profile().PlayerLevel = static_cast<int>(*level);
    SaveProfile();
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().Dispatch();
    // The bets on offer and the level bar follow the balance signal.
    ProfileHelper::AddSoftCurrency(0, CurrencyDispatcher::DEFAULT);
    Answer(fmt::format("Set Level {}", *level));
}

void TesterConsole::SetCoins(const std::string& argument)
{
    const auto coins = ReadNumber(argument, 0, Limits::max());
    if (!coins)
        return;
    // The balance is changed by a difference: to get from 500 coins to 200, -300 is added. The
    // subtraction saturates, so that extreme values cannot wrap around to the other sign.
    ProfileHelper::AddSoftCurrency(MathHelper::SaturatingSubtract(*coins, ProfileHelper::GetSoftCurrency()),
                                   CurrencyDispatcher::DEFAULT);
    SaveProfile();
    // There is a machine to refresh only while one is running; in the lobby the pointer is null.
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->RefreshButtons();
    Answer(fmt::format("Set Coins {}", *coins));
}

void TesterConsole::SendNotification(const std::string&)
{
    const NewGameStateVo& state = GameModel::Instance()._GameStateVo;
    GameModel::Instance().Save();
    LocalNotificationsWrapper::SendNotificationSimple(state.LastNotificationDailyBonusId, 5,
                                                      SettingsConstants::ProductName, "Test notification!",
                                                      state.IsNotificationsEnabled);
    Answer("test notification sent");
}

void TesterConsole::ClearProfile(const std::string&)
{
    LuckyWheelButtonScript::CancelNotification();
    // The answer goes out while the popup that shows it is still open; the next step closes it.
    Answer("Profile cleared!");
    ScreenHolder::Instance().CloseAllPopups();
    ScreenHolder::Instance().DisableBackButton(true);
    ScreenHolder::Instance().ShowLoading();
    LevelScreenView::Instance().DestroyLevel();
    // The game quits from the callback and not right after the call, so that the clearing can
    // finish first. It quits whatever the callback is told.
    UserModel::Instance().ClearProfile([](bool) { Application::Quit(); });
}

void TesterConsole::Echo(const std::string&)
{
    Answer("gralmoniq!");
}

void TesterConsole::SetTimers(const std::string& argument)
{
    const auto seconds = ReadNumber(argument, Limits::min(), Limits::max());
    if (!seconds)
        return;
    TimeManager::Instance()->SetAllRuningToTime(static_cast<float>(*seconds));
    SaveProfile();
    // A `float` holds every whole number only up to 16777216, so 16777217 is set as 16777216. The
    // answer repeats the cast to name the time that was really set.
    Answer(fmt::format("Set Time {}", static_cast<float>(*seconds)));
}

void TesterConsole::ListWords(const std::string&)
{
    std::vector<std::string> words;
    for (const Command& command : m_Cheats)
        if (command.run != &TesterConsole::ListWords)
            words.push_back(command.word);
    SignalListWords.Dispatch(words);
}

// Takes the argument only if it is a number to its last character: "12x" and "5.5" end early and
// get no reply, and neither does an empty argument, which is reported as invalid.
std::optional<std::int64_t> TesterConsole::ReadNumber(std::string_view argument, std::int64_t least, std::int64_t most)
{
    // `std::from_chars` reads a minus sign but no plus sign, so the plus is taken off first.
    if (argument.starts_with('+'))
        argument.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), number);
    // A line that holds no number is not answered; one that holds a number out of range is.
    if (end != argument.data() + argument.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    // On overflow `number` stays 0, so the error has to be tested before the lower bound.
    // Otherwise SetLevel would answer 99999999999999999999 with "the least is 1".
    if (error != std::errc() || number > most)
        Answer("Refused: that is not a usable number");
    else if (number < least)
        Answer(fmt::format("Refused: the least is {}", least));
    else
        return number;
    return std::nullopt;
}

// Every reply passes through here and is wrapped in red rich text, so the message is never empty
// and the view always shows it.
void TesterConsole::Answer(const std::string& message)
{
    SignalMessage.Dispatch("<color=#FF0000FF> " + message + "</color>");
}
} // namespace glimmerpot
