#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/notices/NoticePopupView.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "tests/support/GameTest.hpp"
#include "tools/drive/Pointer.hpp"
#include "tools/drive/PopupIds.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
/// What a player taps to be done with a popup, by the first word that a button's name holds.
constexpr std::string_view LEAVING_WORDS[] = {"Close",    "Skip", "Ok",      "No",    "Later",
                                              "Continue", "Back", "Collect", "Claim", "Accept"};
/// Taps that would spend, leave the game or go elsewhere.
constexpr std::string_view DETOURS[] = {"Buy", "Yes", "Delete", "Install", "Update", "Rate", "TryIt"};

class TutorialOverlay : public GameTest
{
protected:
    static Rect SpotOf(std::string_view overlay)
    {
        return Root().Require(fmt::format("{}/TutorialSpot", overlay)).WorldRect();
    }

    /// Closes the popups by their own buttons alone, never by the back key, which an overlay turns off.
    void CloseByTaps()
    {
        for (int tap = 0; tap < 40 && !ScreenHolder::Instance().TopPopupId().empty(); ++tap)
        {
            const auto targets = PointerRouter::Current().Targets();
            ASSERT_TRUE(
                std::ranges::none_of(targets, [](const auto& target) { return target.node->Name() == "TutorialSpot"; }))
                << "the overlay takes taps through " << ScreenHolder::Instance().TopPopupId();
            if (const auto target = Choose(targets))
                Pointer::Tap(m_driver, target->position);
            Drive("wait 1.5");
        }
        ASSERT_EQ(ScreenHolder::Instance().TopPopupId(), "") << "it cannot be closed without the back key";
    }

private:
    static std::optional<PointerRouter::Target> Choose(const std::vector<PointerRouter::Target>& targets)
    {
        const auto named = [](std::string_view word) {
            return [word](const PointerRouter::Target& target) {
                return target.node->Name().find(word) != std::string::npos;
            };
        };
        for (const std::string_view word : LEAVING_WORDS)
            if (const auto found = std::ranges::find_if(targets, named(word)); found != targets.end())
                return *found;
        for (const PointerRouter::Target& target : targets)
            if (std::ranges::none_of(DETOURS, [&](std::string_view word) { return named(word)(target); }))
                return target;
        return std::nullopt;
    }
};

// Shown in a machine that has just run out of coins, from the second session on, while the shop's daily bonus waits.
TEST_F(TutorialOverlay, StaysUpUnderPopupsAndItsSpotIsBackWhereItWasOnceTheyClose)
{
    Drive("lobby\n restart\n lobby\n hints on\n set PlayerLevel 30\n open Zozidida\n set SoftCurrency 0\n"
          "tap Spin\n until SpecialOffer/Choose3VideoPopup\n wait 1\n tap CloseButton\n await target TutorialSpot");
    const Rect spot = SpotOf("TutorialFirstCollectShopBonus");

    NoticePopupView::Tell("NOT SAVED", "Your progress cannot be saved right now.");
    Drive("until NoticePopup\n wait 1\n expect not target TutorialSpot\n back\n wait 1\n"
          "expect popups == [\"NoticePopup\"]\n tap OkButton\n await target TutorialSpot");
    EXPECT_EQ(SpotOf("TutorialFirstCollectShopBonus"), spot);

    Drive("service connectivity fail\n until AllwaysOnlinePopup 120\n expect not target TutorialSpot\n"
          "service connectivity recover\n tap TryAgainButton\n await target TutorialSpot");
    EXPECT_EQ(SpotOf("TutorialFirstCollectShopBonus"), spot);

    Drive("tap TutorialSpot\n until ShopPopup\n await target TutorialSpot\n tap TutorialSpot\n"
          "expect profile.ShopBonusCollected == 1\n tap CloseButton\n tap BackButton\n until MainMenuScreen");
}

TEST_F(TutorialOverlay, TheBackKeyDoesNothingWhileOneIsUpAndWorksRightAfterItsTap)
{
    Drive("lobby\n hints on\n show ShopPopup\n await target TutorialSpot\n back\n wait 1\n"
          "expect popups == [\"ShopPopup\"]\n tap TutorialSpot\n back\n wait 1\n expect popups == []");
}

// A purchase that the store delivers late, while the overlay waits: claiming its reward closes every popup.
TEST_F(TutorialOverlay, OneInTheShopGoesWithTheShopAndComesBackWhenTheShopOpensAgain)
{
    // Past the level up to which the lobby points at the hourly bonus, and the shop's bonus never collected.
    Drive("lobby\n hints on\n set PlayerLevel 30\n tap BuyCreditsButton\n await target TutorialSpot\n"
          "buy SHOP_ITEM_1\n wait 1\n tap SandboxBuy\n await target ClaimButton\n tap ClaimButton\n wait 2\n"
          "expect popups == []\n expect not shown TutorialCollectShopBonus\n back\n wait 1\n"
          "expect popups == [\"ExitGamePopup\"]\n tap NoButton\n wait 1\n"
          "tap BuyCreditsButton\n await target TutorialSpot\n back\n wait 1\n expect popups == [\"ShopPopup\"]\n"
          "tap TutorialSpot\n expect profile.ShopBonusCollected == 1");
}

TEST_F(TutorialOverlay, NoneForTheFirstSpinWhenTheMachineCouldNotBeLoaded)
{
    Drive("lobby\n hints on\n set TutorialStep 1");
    // The level screen holds on to the record until another machine is chosen.
    static SlotsDefinition missing = *SlotsFactory::GetDefinitions().front();
    missing._LevelPrefabId = "Levels/Missing";
    LevelScreenView::Open(missing);
    Drive("until LevelScreen\n wait 1\n expect not shown TutorialFirstSpin\n tap BackButton\n until MainMenuScreen\n"
          "await target MenuButton\n back\n wait 1\n expect popups == [\"ExitGamePopup\"]");
}

TEST_F(TutorialOverlay, EveryPopupOpenedOverOneClosesByItsOwnButtonsAndUncoversItsSpot)
{
    // A new player in the first machine; then past the level up to which the shop points at its own bonus.
    Drive("service consent not-required\n await target AcceptButton\n wait 1\n tap AcceptButton\n"
          "await target TutorialSpot\n tap TutorialSpot\n until LevelScreen\n await target TutorialSpot\n"
          "set PlayerLevel 30\n set ShopBonusCollected 1");
    const Rect spot = SpotOf("TutorialFirstSpin");
    for (const std::string& id : PopupIds())
    {
        SCOPED_TRACE(id);
        // Only a returning connection closes that one.
        if (id == "AllwaysOnlinePopup")
            continue;
        Drive(fmt::format("show {0}\n until {0} 1\n wait 1", id));
        ASSERT_NO_FATAL_FAILURE(CloseByTaps());
        Drive("await target TutorialSpot");
        EXPECT_EQ(SpotOf("TutorialFirstSpin"), spot);
    }
    Drive("tap TutorialSpot\n expect profile.TutorialStep == 2\n expect errors == []");
}
} // namespace
} // namespace glimmerpot
