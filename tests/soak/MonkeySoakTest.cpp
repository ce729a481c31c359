#include "app/screens/ScreenHolder.hpp"
#include "game/LevelEngine.hpp"
#include "platform/core/RandomSource.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "tests/soak/Soak.hpp"
#include "tests/support/GameTest.hpp"
#include "tools/drive/Pointer.hpp"
#include "tools/drive/PopupIds.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>

namespace glimmerpot
{
namespace
{
constexpr std::string_view SERVICES[] = {"auth",  "cloud", "config",  "connectivity", "social",       "analytics",
                                         "store", "ads",   "consent", "attribution",  "notifications"};
constexpr std::string_view MODES[] = {"fail", "delay", "repeat", "recover", "recover"};
/// What goes away in the middle of play, each into a mode in which it does not serve, and comes back with "recover":
/// the connection, the store, and the backend that keeps the player's record and the configuration.
struct Outage
{
    std::vector<std::string_view> services;
    std::vector<std::string_view> modes;
};
const Outage OUTAGES[] = {
    {{"connectivity"}, {"offline"}}, {{"store"}, {"fail", "defer"}}, {{"cloud", "config"}, {"fail"}}};
/// Taps that would spend, start something new or leave the game.
constexpr std::string_view DETOURS[] = {"Buy",  "Yes",  "Delete", "Gamble", "Risk",
                                        "Menu", "Pigy", "Info",   "Bet",    "Offer"};

class MonkeySoak : public GameTest, public testing::WithParamInterface<unsigned>
{
protected:
    MonkeySoak() : GameTest({.seed = SoakSeed() * 100 + GetParam()}) {}

    template <class List>
    auto AnyOf(const List& list)
    {
        return list[m_random.Range(0, static_cast<int>(std::size(list)))];
    }

    static bool IsInTheLobby()
    {
        const ScreenHolder& navigator = ScreenHolder::Instance();
        return navigator.CurrentScreenId() == ScreenHolder::LOBBY_ID && navigator.TopPopupId().empty() &&
               Pointer::FindTarget("MenuButton");
    }

    /// As a lost player would: the back key, and now and then whatever can be tapped.
    void TryToLeave()
    {
        auto targets = PointerRouter::Current().Targets();
        std::erase_if(targets, [](const PointerRouter::Target& target) {
            const LevelEngine* machine = LevelEngine::Find();
            const std::string& name = target.node->Name();
            return (name == "Spin" && machine->IsAtRest() && !machine->_isAutoSpin) ||
                   std::ranges::any_of(DETOURS, [&](auto part) { return name.find(part) != std::string::npos; });
        });
        if (targets.empty() || m_random.Value() < 0.6f)
            Drive("back");
        else
            Pointer::Tap(m_driver, AnyOf(targets).position);
    }

    /// The monkey plays on while the outages begin and end at random moments, each lasting from a moment to a minute or
    /// more.
    void PlayThroughOutages(float seconds)
    {
        for (float played = 0; played < seconds;)
        {
            const float stretch = m_random.Range(0.5f, 8.0f);
            Drive(fmt::format("monkey {:.2f}", stretch));
            played += stretch;
            if (m_random.Value() < 0.4f)
                BeginOrEndAnOutage();
        }
    }

    void BeginOrEndAnOutage()
    {
        const int which = m_random.Range(0, static_cast<int>(std::size(OUTAGES)));
        const Outage& outage = OUTAGES[which];
        const std::string_view mode =
            std::exchange(m_isAway[which], !m_isAway[which]) ? "recover" : AnyOf(outage.modes);
        for (const std::string_view service : outage.services)
            Drive(fmt::format("service {} {}", service, mode));
    }

    bool ReachTheLobby()
    {
        m_isAway = {};
        for (const std::string_view service : SERVICES)
            Drive(fmt::format("service {} recover", service));
        for (int tries = 0; tries < 2000 && !m_driver.WaitFor(IsInTheLobby, 0.7); ++tries)
            TryToLeave();
        return IsInTheLobby();
    }

    RandomSource m_random{m_driver.Options().seed};
    std::array<bool, std::size(OUTAGES)> m_isAway{};
};

TEST_P(MonkeySoak, NothingCrashesAndTheLobbyCanAlwaysBeReached)
{
    Drive(GetParam() % 2 ? "lobby\n hints on" : "lobby\n set PlayerLevel 45\n set SoftCurrency 5000000000");
    for (int round = 0; round < SoakRounds(3); ++round)
    {
        if (m_random.Value() < 0.6f)
            Drive(fmt::format("open {}\n force feature", AnyOf(MACHINES).Name()));
        for (int i = 0; i < 3; ++i)
        {
            Drive(fmt::format("service {} {}", AnyOf(SERVICES), AnyOf(MODES)));
            PlayThroughOutages(20);
        }
        ASSERT_TRUE(ReachTheLobby()) << "round " << round << ": " << m_driver.Query("screen")
                                     << m_driver.Query("popups") << m_driver.Query("machine");
        ASSERT_GE(m_driver.Query("profile.SoftCurrency"), 0);
        Drive(fmt::format("skip {}", m_random.Range(0, 7200)));
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeySoak, testing::Range(0u, 4u));

class EveryPopup : public MonkeySoak
{
};

TEST_P(EveryPopup, OpensOverAMachineAndCanBeLeft)
{
    for (const std::string& id : PopupIds())
    {
        SCOPED_TRACE(id);
        // Only a returning connection closes that one.
        if (id == "AllwaysOnlinePopup")
            continue;
        Drive(fmt::format("open Zozidida\n show {0}\n until {0} 1\n wait 1", id));
        ASSERT_TRUE(ReachTheLobby());
    }
    Drive("expect errors == []");
}

INSTANTIATE_TEST_SUITE_P(, EveryPopup, testing::Values(0u));
} // namespace
} // namespace glimmerpot
