/*
 * Covers when the rating popup may come up and what each answer to it does. CanRateUse is asked
 * directly about the time and the profile's counters, while WinInAutoplay plays the way a player
 * gets there. Autoplay pauses under the popup, resumes when the player puts it off, and ends when
 * the player rates.
 */
#include "app/components/RateUsMediator.hpp"
#include "tests/support/MachineTest.hpp"

namespace glimmerpot
{
namespace
{
class RateUs : public MachineTest
{
protected:
    static bool MayAsk() { return RateUsMediator::Instance().CanRateUse(); }

    // Call it only when asking is allowed, or the popup it waits for does not come. The forced 2
    // stays set, hence the "force 0" afterwards.
    void WinInAutoplay()
    {
        Drive("force 2\n hold Spin 1.3\n until RateUsPopup\n wait 1\n expect machine.autoplay == false");
    }
};

TEST_F(RateUs, ItAsksAfterFourMinutesThenFiveMoreAndTwiceInARun)
{
    Open("Zozidida");
    Drive("wait 230");
    EXPECT_FALSE(MayAsk());
    // Four minutes are up at 240 s, yet a spin forced to 0 outside autoplay raises nothing.
    Drive("wait 10\n force 0\n tap Spin\n wait 4\n expect popups == []");
    WinInAutoplay();
    // The next five minutes fall between the checks at 295 s and 300 s.
    Drive("force 0\n back\n expect machine.autoplay == true\n tap Spin\n wait 295");
    EXPECT_FALSE(MayAsk());
    Drive("wait 5");
    WinInAutoplay();
    // Past another five minutes, the two showings still bar a third.
    Drive("force 0\n tap LaterButton\n expect machine.autoplay == true\n tap Spin\n wait 301\n"
          "expect profile.RateUsDialogShowCount == 2");
    EXPECT_FALSE(MayAsk());
}

TEST_F(RateUs, RatingOpensTheStoreAndEndsAutoplay)
{
    Open("Zozidida");
    Drive("wait 240\n set RateUsDialogShowCount 10");
    EXPECT_FALSE(MayAsk());
    // A count of 9 passes, so the refusal now comes from RateUsDialogRated alone.
    Drive("set RateUsDialogShowCount 9\n set RateUsDialogRated 2");
    EXPECT_FALSE(MayAsk());
    Drive("set RateUsDialogRated 0");
    WinInAutoplay();
    Drive("tap RateButton\n wait 1\n expect urls.0 has https://\n expect profile.RateUsDialogRated == 1\n"
          "expect machine.at_rest == true\n expect text BigText == SPIN");
    EXPECT_FALSE(MayAsk());
}
TEST_F(RateUs, WithoutABrowserRatingShowsTheStoresAddressToCopyAndTheMachineStaysAtRest)
{
    Open("Zozidida");
    Drive("wait 240");
    WinInAutoplay();
    Drive(R"(browser off
             tap RateButton
             await target CopyButton
             wait 0.5
             expect text MessageText has No browser could be opened
             expect text AddressText has https://
             expect profile.RateUsDialogRated == 1
             tap CopyButton
             expect clipboard has https://
             tap OkButton
             expect popups == []
             expect machine.at_rest == true
             expect text BigText == SPIN)");
}
} // namespace
} // namespace glimmerpot
