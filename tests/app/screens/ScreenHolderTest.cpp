/*
 * Checks the stack of popups over the main menu: which view can be seen, what is reported when the
 * stack changes, and what the back key does. Each test starts with OptionsPopup, CreditsPopup and
 * ExitGamePopup stacked in that order. The tests then call the holder directly or through scripts,
 * and compare the visible ids with the log of signals in m_heard.
 */
#include "app/screens/ScreenHolder.hpp"

#include "app/components/BlurredBackdrop.hpp"
#include "platform/ui/Image.hpp"

#include "tests/support/GameTest.hpp"

#include <map>

namespace glimmerpot
{
namespace
{
class Navigator : public GameTest
{
protected:
    void SetUp() override
    {
        Drive("lobby\n show OptionsPopup\n show CreditsPopup\n show ExitGamePopup");
        // The listeners are added after the three popups are open, so m_heard starts empty and
        // holds just what a test itself causes.
        Screens().SIGNAL_SCREEN_CHANGED.AddListener(nullptr, [this](const std::string& id) { m_heard += "+" + id; });
        Screens().SIGNAL_CLOSE_POPUP.AddListener(
            nullptr, [this](const std::string& id, bool withAll) { m_heard += (withAll ? "*" : "-") + id; });
    }

    static ScreenHolder& Screens() { return ScreenHolder::Instance(); }

    /// The ids of the views that can be seen.
    static std::string Shown()
    {
        std::string ids;
        // This goes through the registered screens, not the stack, so a popup left visible under
        // another one shows up as an extra id. Items without a screen object are skipped.
        for (const ScreenHolder::Item& item : Screens()._screens)
            if (item->Screen && item->Screen->IsActive())
                ids += item->ScreenId;
        return ids;
    }

    /// "+" came to the front, "-" was closed, "*" was closed with all the others.
    std::string m_heard;
};

TEST_F(Navigator, ClosingByIdLeavesTheNewTopInView)
{
    // CreditsPopup lies in the middle, so closing it logs "-" without a "+": the front has not
    // changed. Closing the top one logs both, first the closed id and then the one that comes into
    // view.
    Screens().ClosePopup("CreditsPopup");
    EXPECT_EQ(Shown(), "ExitGamePopup");
    Screens().ClosePopup("ExitGamePopup");
    EXPECT_EQ(Shown(), "OptionsPopup");
    Screens().ClosePopup("OptionsPopup");
    EXPECT_EQ(Shown(), "MainMenuScreen");
    EXPECT_EQ(m_heard, "-CreditsPopup-ExitGamePopup+OptionsPopup-OptionsPopup+MainMenuScreen");
}

TEST_F(Navigator, APopupOnTopIsNotStackedAgainAndOneLowerDownMovesToTheTop)
{
    // ExitGamePopup is already on top, so this call must log nothing. The next one lifts
    // OptionsPopup from the bottom, which makes the order Credits, Exit, Options, and closing all
    // then runs from the top down.
    Screens().ShowScreen("ExitGamePopup");
    Screens().ShowScreen("OptionsPopup");
    EXPECT_EQ(Screens().TopPopupId(), "OptionsPopup");
    EXPECT_EQ(Shown(), "OptionsPopup");
    Screens().CloseAllPopups();
    EXPECT_EQ(m_heard, "+OptionsPopup*OptionsPopup*ExitGamePopup*CreditsPopup+MainMenuScreen");
    EXPECT_EQ(Shown(), "MainMenuScreen");
}

/// Each comes back in view over a picture of what lies under it. Those that a popup moves over were pictured with it
/// under them, and take new pictures.
TEST_F(Navigator, APopupMovedToTheTopAndThoseUnderItComeBackInViewOverTheirBackdrops)
{
    const auto picture = [](const char* id) {
        return Root().Require(id).GetComponentInChildren<BlurredBackdrop>()->GetImage().GetSprite();
    };
    // The sprites are kept from before the move, so that a picture taken anew can be told from an
    // old one that was merely switched on again.
    std::map<std::string, Sprite> before;
    for (const char* id : {"OptionsPopup", "ExitGamePopup", "CreditsPopup"})
        before[id] = picture(id);

    Screens().ShowScreen("OptionsPopup");
    // The ids follow the stack from the top after the move, and each pass closes the front one to
    // bring the next into view.
    for (const char* front : {"OptionsPopup", "ExitGamePopup", "CreditsPopup"})
    {
        EXPECT_EQ(Shown(), front);
        EXPECT_TRUE(Root().Require(front).GetComponentInChildren<BlurredBackdrop>()->GetImage().IsEnabled()) << front;
        EXPECT_FALSE(picture(front) == before[front]) << front;
        Screens().CloseLastPopup(true);
    }
    EXPECT_EQ(Shown(), "MainMenuScreen");

    // Closed by its id, nothing of it stays behind.
    Drive("show OptionsPopup\n show CreditsPopup\n show OptionsPopup");
    Screens().ClosePopup("OptionsPopup");
    EXPECT_EQ(Shown(), "CreditsPopup");
    // Under one that only opened and closed, the picture stays.
    const Sprite kept = picture("CreditsPopup");
    Screens().ShowScreen("ExitGamePopup");
    Screens().CloseLastPopup();
    EXPECT_TRUE(picture("CreditsPopup") == kept);
    Screens().CloseLastPopup();
    EXPECT_EQ(Shown(), "MainMenuScreen");
}

TEST_F(Navigator, AMissingTemplateIsReportedAndChangesNothing)
{
    Screens().ShowScreen("NoSuchPopup");
    EXPECT_EQ(m_driver.Errors().size(), 1u);
    // The three popups of SetUp are still open, so the failed call has neither pushed an entry nor
    // hidden the top.
    EXPECT_EQ(Screens()._openedPopups.size(), 3u);
    EXPECT_EQ(Shown(), "ExitGamePopup");
    EXPECT_EQ(m_heard, "");
}

TEST_F(Navigator, ASecondRegistrationIsReportedAndTheFirstStays)
{
    // The second item differs in IsPopup, which shows below whether it has replaced the first.
    Screens().AddCustomScreenItem({.ScreenId = "OptionsPopup", .IsPopup = false});
    EXPECT_EQ(m_driver.Errors(), std::vector<std::string>{"ScreenHolderAddCustomScreenItem/ error:Pozor pridavas "
                                                          "screenItem ktory uz exituje ScreenId:OptionsPopup"});
    EXPECT_TRUE(Screens().GetScreenById("OptionsPopup")->IsPopup);
}

TEST_F(Navigator, TheBackKeyClosesWhatLetsItAndThenLeadsOut)
{
    // The first back must leave CollectFreeCoinsPopup open at index 3, since it goes by its own
    // button. Three more backs empty the stack, the next one opens ExitGamePopup over the menu,
    // and another closes it. Inside a machine, back leads to the menu.
    Drive(
        "show CollectFreeCoinsPopup\n back\n expect popups.3 == CollectFreeCoinsPopup\n wait 1\n tap CloseFreeButton\n"
        "back\n back\n back\n expect popups == []\n back\n expect popups.0 == ExitGamePopup\n back\n"
        "open Books\n back\n expect screen == MainMenuScreen\n expect machine == null");
}
} // namespace
} // namespace glimmerpot
