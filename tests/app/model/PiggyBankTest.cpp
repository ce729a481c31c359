/*
 * Checks how bets fill the piggy bank, how a full one grows with time, and how its offer and its
 * purchase appear in the game. Most amounts go through Feed, which sets the content, places a bet
 * as a slot spin and returns the growth. The content, the current definition and the flag that
 * asks for the offer outlast a call, so later lines depend on earlier ones.
 */
#include "app/definitions/PiggyDefinition.hpp"
#include "app/model/PiggyBankHelper.hpp"
#include "game/LevelEngine.hpp"
#include "tests/support/StoreTest.hpp"

namespace glimmerpot
{
namespace
{
class PiggyBank : public StoreTest
{
protected:
    PiggyBank() { Drive("lobby"); }

    /// What a bet adds to a piggy that holds `content`.
    static std::int64_t Feed(std::int64_t content, std::int64_t bet)
    {
        // Written straight into the profile, past any rule about the content, so that a bet can be
        // tried at any fill level.
        Profile().CreditsInPiggyBank = content;
        ProfileHelper::AddSoftCurrency(-bet, CurrencyDispatcher::SLOT_SPIN);
        return PiggyBankHelper::GetCreditsInPiggy() - content;
    }
};

TEST_F(PiggyBank, TheShareFallsTowardsTheCapAndOnlyTheFillingBetAsksForTheOffer)
{
    EXPECT_EQ(PiggyBankHelper::GetCreditsInPiggy(), 10'000'000);
    // The share is 0.75 at the start, giving 37,500. Halfway to the cap, at 105 million, it is
    // (0.75 + 0.1) / 2 = 0.425, giving 21,250. With room for 10 credits, 10 are added.
    EXPECT_EQ(Feed(10'000'000, 50'000), 37'500);
    EXPECT_EQ(Feed(105'000'000, 50'000), 21'250);
    EXPECT_FALSE(PiggyBankHelper::IsWaitingToShowOffer());
    EXPECT_EQ(Feed(199'999'990, 50'000), 10);
    // Reads the flag and clears it in one step, so the check after the next bet cannot see this
    // request again.
    EXPECT_TRUE(std::exchange(PiggyBankHelper::IsWaitingToShowOffer(), false));
    EXPECT_EQ(Feed(200'000'000, 50'000), 0);
    EXPECT_FALSE(PiggyBankHelper::IsWaitingToShowOffer());
}

TEST_F(PiggyBank, AFullPiggyGrowsTwiceAndFurtherBetsDoNotPutThatOff)
{
    // The waits are 4, 12 and 24 hours. The last one leads nowhere: level 3 stays 3 and the bank
    // stays full.
    const std::tuple<std::int64_t, int, int> capWaitAndNextLevel[] = {
        {200'000'000, 14'400, 2}, {300'000'000, 43'200, 3}, {400'000'000, 86'400, 3}};
    for (const auto& [cap, seconds, nextLevel] : capWaitAndNextLevel)
    {
        // Starts one credit below the cap, so this bet is the one that fills the bank and begins
        // the wait.
        EXPECT_EQ(Feed(cap - 1, 50'000), 1);
        Drive(fmt::format("skip {}\n wait 1", seconds - 10));
        // Placed about 10 seconds before the wait ends. If it started the wait again, the short
        // skip that follows would not be enough to reach the next level.
        EXPECT_EQ(Feed(cap, 50'000), 0);
        Drive("skip 10\n wait 1");
        EXPECT_EQ(PiggyBankHelper::GetCurrentPiggyDefinition().PiggyLevel, nextLevel);
    }
    EXPECT_TRUE(PiggyBankHelper::IsPiggyBankFull());
}

TEST_F(PiggyBank, AStoredPiggyWhoseAmountsWouldOverflowIsReplaced)
{
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 1000;
    // In turn the cap, the start and both are far out of range, one of them below zero.
    const std::pair<std::int64_t, std::int64_t> startAndCap[] = {{1, huge}, {-huge, 20}, {huge - 1, huge}};
    for (const auto& [start, cap] : startAndCap)
    {
        Profile().CurrentPiggydefinition = PiggyDefinition{.GameProductId = "PIGGY_BANK_BREAK1",
                                                           .PiggyLevel = 1,
                                                           .StartCredits = start,
                                                           .CapCredits = cap,
                                                           .StartPercent = 0.75f,
                                                           .CapPercent = 0.1f};
        // The content of 0 is lifted to a start of 10,000,000, and the bet adds its 0.75 share:
        // 50,000 * 0.75 = 37,500.
        EXPECT_EQ(Feed(0, 50'000), 10'037'500) << start << " to " << cap;
        EXPECT_EQ(Profile().CurrentPiggydefinition->CapCredits, 20);
    }
}

TEST_F(PiggyBank, ItsOfferPausesAutoplayUntilItIsClosed)
{
    // The content is one credit below the cap of 200 million, so the next bet fills the bank and
    // brings the offer.
    Drive("set PlayerLevel 9\n set CreditsInPiggyBank 199999999\n open Zozidida\n force 1");
    LevelEngine::Find()->StartAutoSpin();
    Drive("until PiggyBankFullPopup\n wait 1");
    // Autoplay is off while the offer is open and comes back by itself once it is closed, with no
    // second call to start it.
    EXPECT_FALSE(LevelEngine::Find()->_isAutoSpin);
    Drive("tap CloseButton\n expect shown PigyFull");
    EXPECT_TRUE(LevelEngine::Find()->_isAutoSpin);
}

TEST_F(PiggyBank, EachBreakShowsItsRewardBeforeTheNextPurchase)
{
    Drive("set PlayerPurchaseTier 9\n set CreditsInPiggyBank 12345678");
    Buy("PIGGY_BANK_BREAK1");
    Drive("back\n expect popups == [\"PiggyCrashPopup\"]");
    Buy("PIGGY_BANK_BREAK2");
    // The balance is the 12,345,678 from the first bank plus 1,000,000. The second crash popup may
    // open only after the first reward is claimed, although both purchases were made before that.
    Drive(R"(await target ClaimButton
             expect profile.SoftCurrency == 13345678
             expect profile.ProductsOwnedList.0.CreditsPurchased == 12345678
             tap ClaimButton
             until PiggyCrashPopup 0.2
             until PurchaseRewardPopup
             expect profile.CreditsInPiggyBank < 100000000
             expect transactions.finished == 2)");
}
} // namespace
} // namespace glimmerpot
