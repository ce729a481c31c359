/*
 * Checks that a free or bought wheel pays its prize once, through kills, late deliveries and
 * repeated taps. WheelLedger holds the spin that is owed, from the moment it is given until it is
 * paid, and the popups and a restarted game work from it. The tests start a spin by tapping,
 * buying or writing it to the ledger, play it out to the win popup, and compare the balance with
 * the spin's prizes.
 */
#include "External_Assets/Utils/StringHelper.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/luckyWheel/WheelLedger.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/StoreTest.hpp"

#include <set>

#include <algorithm>

namespace glimmerpot
{
namespace
{
class Wheels : public StoreTest
{
protected:
    void SetUp() override { Drive("lobby\n set WelcomeBonusCollected 1"); }

    // This is the popup on top of the stack, so at least one must be open.
    static Node& Popup() { return *ScreenHolder::Instance()._openedPopups.back()->Screen; }

    void OpenFreeWheel()
    {
        Drive("set LuckySpinPointer 4\n await target SpinButton\n tap SpinButton\n until LuckyWheelPopup");
    }

    /// Taps the wheel if it waits for that, and returns what the win popup has paid.
    std::int64_t PlayOut()
    {
        const std::int64_t before = Profile().SoftCurrency;
        // A spin without a winner waits for the player's tap. One whose winner is already set
        // turns or shows its win by itself, so a tap would be out of place.
        if (!WheelLedger::Owed()->IsPaid() && WheelLedger::Owed()->WinId == 0)
            Drive("until LuckyWheelPopup\n wait 2\n tap SpinButton");
        Drive("until WheelWinPopUp\n wait 1.5\n tap CollectButton");
        return Profile().SoftCurrency - before;
    }

    /// Only as far as the lobby's first frame, so that a wheel that comes back stays open.
    void KillAndReturn()
    {
        Drive("restart killed\n await target GuestButton\n tap GuestButton\n await screen == MainMenuScreen");
    }

    /// The prize on the segment that lies under the pointer, by where it is drawn.
    static std::string PrizeOnTop()
    {
        // The label highest on the screen is the one under the pointer. Going by position checks
        // the angle at which the wheel has really stopped.
        const auto labels = Popup().Require("BodyWheel").GetComponentsInChildren<Text>();
        return std::ranges::max(labels, {}, [](const Text* label) { return label->GetNode().WorldPosition().y; })
            ->GetText();
    }
};

struct KillPoint
{
    const char* name;
    /// Empty for the free wheel.
    std::string_view product;
    /// What happens between getting the spin and the kill.
    const char* steps;
};

class WheelKill : public Wheels, public testing::WithParamInterface<KillPoint>
{
};

TEST_P(WheelKill, LosesNoPrizeAndPaysItOnce)
{
    const std::int64_t before = Profile().SoftCurrency;
    GetParam().product.empty() ? OpenFreeWheel() : Buy(GetParam().product);
    Drive(GetParam().steps);
    // The spin is copied, since the ledger is read again from the stored profile after the kill
    // and the test needs the state from before it.
    const WheelSpinVO spin = *WheelLedger::Owed();

    KillAndReturn();
    // The second kill comes just after the return, while the wheel is being brought back, so
    // bringing it back must not use up the spin.
    Drive("wait 0.1");
    KillAndReturn();
    ASSERT_TRUE(WheelLedger::Owed());
    const std::int64_t paid = PlayOut();
    // A winner that was set before the kill must not be drawn again. Without one, the payment has
    // to match exactly one of the prizes offered.
    if (spin.WinId != 0)
        EXPECT_EQ(paid, spin.PrizeOf(spin.WinId));
    else
        EXPECT_EQ(std::ranges::count(spin.Prizes, paid), 1);

    // A kill after collecting must find nothing owed, so the balance stays at the old one plus a
    // single payment.
    KillAndReturn();
    Drive("wait 3\n expect profile.OwedWheelSpin == null\n expect profile.SpinCollected == 1\n expect errors == []");
    EXPECT_EQ(Profile().SoftCurrency, before + paid);
}

INSTANTIATE_TEST_SUITE_P(
    At, WheelKill,
    testing::Values(KillPoint{"FreeOpened", "", ""}, KillPoint{"FreeTurning", "", "wait 2\n tap SpinButton"},
                    KillPoint{"FreeStopped", "", "wait 2\n tap SpinButton\n await shown LightOnEndSpin"},
                    KillPoint{"RespinTurning", "LUCKY_WHEEL_RESPIN_1", ""},
                    KillPoint{"DealShown", "OFFER_DEAL_OF_FUN_3", "until WheelWinPopUp"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Wheels, ABoughtWheelTurnsAtOnceAboveTheOfferOfTheOther)
{
    // The free wheel's popup lies under the deal's when the purchase is made. After SandboxBuy
    // there is no further tap on a wheel, so the bought one has to turn by itself.
    Drive(R"(show LuckyWheelPopup
             show DealOfFunPopUp
             wait 2
             tap SpinButton
             tap SandboxBuy
             until WheelWinPopUp 12)");
}

TEST_F(Wheels, AWheelThatItsOwnPurchaseOpensCountsAsAnOfferShown)
{
    const std::int64_t shown = Profile().ImpressionBuySomethingCounter;
    Buy("LUCKY_WHEEL_RESPIN_1");
    Drive("until LuckyWheelPopup");
    EXPECT_EQ(Profile().ImpressionBuySomethingCounter, shown + 1);
}

TEST_F(Wheels, APaymentThatWasNeverDeliveredSpinsAtTheNextLaunch)
{
    // The store holds the payment back, so nothing is owed until the next launch delivers it and
    // opens the wheel.
    Drive("wait 1\n service store defer");
    Buy("LUCKY_WHEEL_RESPIN_1");
    ASSERT_FALSE(WheelLedger::Owed());
    KillAndReturn();
    Drive("until LuckyWheelPopup");
    EXPECT_GT(PlayOut(), 0);
}

TEST_F(Wheels, ThePointerAndTheTableAgreeWithWhatIsPaid)
{
    for (const char* product : {"LUCKY_WHEEL_RESPIN_1", "OFFER_DEAL_OF_FUN_1"})
        for (const int id : {1, 10, 6})
        {
            // The first letter picks the type: "LUCKY_WHEEL_RESPIN_1" gives RESPIN and the offer
            // gives DEAL_OF_FUN.
            WheelSpinVO spin =
                WheelLedger::Quote(product[0] == 'L' ? WheelType::RESPIN : WheelType::DEAL_OF_FUN, product);
            // The winner is set before the spin is owed, so the wheel turns to a known segment and
            // the pointer, the table and the payment can be compared with one prize.
            spin.WinId = id;
            WheelLedger::Owe(spin);
            Drive("await shown LightOnEndSpin\n wait 1.5");

            const auto prize = static_cast<double>(spin.PrizeOf(id));
            EXPECT_EQ(PrizeOnTop(), StringHelper::FormatNumberToShortString(prize));
            const Node& row = Popup().Require(fmt::format("Row{}", id));
            EXPECT_EQ(row.Require<Text>("Amount").GetText(), StringHelper::FormatCurrency(spin.PrizeOf(id), true));
            EXPECT_FLOAT_EQ(row.Scale().y, 1.5f);
            // The rows lie 40 apart, so row 1 is at -70 and row 10 at -430. The enlarged row must
            // stay in its place.
            EXPECT_FLOAT_EQ(row.LocalPosition().y, static_cast<float>(-30 - 40 * id));
            EXPECT_EQ(PlayOut(), spin.PrizeOf(id));
            Drive("lobby");
        }
}

TEST_F(Wheels, AStoredSpinWithMorePrizesThanSegmentsTurnsToOneOfTheWheel)
{
    // Winner 12 lies beyond the ten segments of the wheel. All the prizes are equal, so whichever
    // segment it turns to pays 1000, and the check is that the spin can be finished at all.
    WheelLedger::Owe(WheelSpinVO{.Prizes = std::vector<std::int64_t>(12, 1000), .WinId = 12});
    EXPECT_EQ(PlayOut(), 1000);
    Drive("expect profile.OwedWheelSpin == null\n expect errors == []");
}

TEST_F(Wheels, TheFirstSpinWinsOneOfTheThreeBestPrizesOnEveryWheel)
{
    const auto draws = [](const WheelSpinVO* owed) {
        std::set<int> ids;
        for (int i = 0; i < 300; ++i)
        {
            // A bought spin is owed anew before each draw, so that every draw starts from the same
            // spin and not from the result of the one before.
            if (owed)
                WheelLedger::Owe(*owed);
            ids.insert(WheelLedger::Draw());
        }
        return ids;
    };
    EXPECT_EQ(draws(nullptr), (std::set{1, 2, 3}));
    // The paid wheels have the lucky wheel's odds too, also for a player who has not yet finished a free spin.
    for (const WheelType paid : {WheelType::RESPIN, WheelType::DEAL_OF_FUN})
    {
        const WheelSpinVO bought{.Type = paid, .Prizes = std::vector<std::int64_t>(10, 1000)};
        EXPECT_EQ(draws(&bought), (std::set{1, 2, 3})) << static_cast<int>(paid);
    }
    // The bought spin left by the loop is settled with nothing to pay before the free wheel is
    // drawn again. With SpinCollected at 1 the first-spin rule no longer holds, and all ten
    // segments must turn up within 300 draws.
    WheelLedger::Settle(0, [] {});
    Profile().SpinCollected = 1;
    EXPECT_EQ(draws(nullptr).size(), 10u);
}

TEST_F(Wheels, APaidWheelStaysOpenFromItsSpinToCollect)
{
    // Before the purchase, back closes the popup. Once the wheel has been paid for, back must do
    // nothing while it turns or after it stops, and there must be no close button to tap.
    Drive(R"(show DealOfFunPopUp
             wait 2
             back
             expect popups == []
             show DealOfFunPopUp
             wait 2
             tap SpinButton
             await target SandboxBuy
             tap SandboxBuy
             await shown LightInSpinning
             back
             await shown LightOnEndSpin
             back
             expect not target CloseButton
             until WheelWinPopUp)");
    // The prize is read before collecting, because the spin is no longer owed afterwards.
    const std::int64_t expected = Profile().SoftCurrency + WheelLedger::Owed()->PrizeOf(WheelLedger::Owed()->WinId);
    auto& collect = Popup().Require<Button>("CollectButton");
    // The clicks are dispatched directly, one right after the other with no frame between them, so
    // the second must find the prize already paid.
    collect.SignalClick.Dispatch();
    collect.SignalClick.Dispatch();
    EXPECT_EQ(Profile().SoftCurrency, expected);
    Drive("expect popups == []");
}

TEST_F(Wheels, APurchaseWaitsForTheWheelAndBringsItsOwnPrizes)
{
    const std::int64_t coins = ProfileHelper::GetCreditsValueByGameProductId("OFFER_DEAL_OF_FUN_8");
    // The product must not be the one currently on offer, or prizes taken from the offer would
    // look the same as prizes taken from the purchase.
    ASSERT_NE(ProfileHelper::GetActualDealOfFunProducts().front().GameProductId, "OFFER_DEAL_OF_FUN_8");
    OpenFreeWheel();
    Buy("OFFER_DEAL_OF_FUN_8");
    // The purchase is left unfinished while the free wheel is open, so its own wheel cannot
    // replace the spin that is still owed.
    Drive("expect popups == [\"LuckyWheelPopup\"]\n expect transactions.finished == 0");
    PlayOut();

    Drive("until DealOfFunPopUp\n await transactions.finished == 1\n expect profile.ImpressionsToDecreasePurchaseTier "
          "== 100");
    // Segment 4 pays the product's coins once, to two digits.
    EXPECT_NEAR(static_cast<double>(WheelLedger::Owed()->PrizeOf(4)) / static_cast<double>(coins), 1, 0.05);
    // The coins come through the wheel, so the purchase itself grants none. Otherwise the player
    // would be paid twice.
    EXPECT_EQ(Profile().ProductsOwnedList.back().CreditsPurchased, 0);
    // What the wheel pays is noted on the purchase, which a taken account record would otherwise keep without it.
    EXPECT_EQ(PlayOut(), Profile().ProductsOwnedList.back().WheelCredits);
    // This rules out that the comparison above has passed with 0 on both sides.
    EXPECT_GT(Profile().ProductsOwnedList.back().WheelCredits, 0);
}
} // namespace
} // namespace glimmerpot
