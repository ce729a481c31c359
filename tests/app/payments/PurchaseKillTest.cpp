#include "platform/host/services/SandboxStore.hpp"
#include "tests/support/StoreTest.hpp"

namespace glimmerpot
{
namespace
{
/// Thrown out of the driver to stop a script between two frames.
struct Killed
{
};

class PurchaseKill : public StoreTest
{
protected:
    /// Runs a script, but kills the game after that many of its frames. False when it ran to its end first.
    bool KillAfter(int frames, std::string_view script)
    {
        const Object watcher;
        m_driver.SignalStepped.AddListener(watcher, [&frames] {
            if (--frames == 0)
                throw Killed();
        });
        try
        {
            Drive(script);
        }
        catch (const Killed&)
        {
            KillAndRestart();
        }
        return frames <= 0;
    }

    static std::int64_t Count(StoreLedger::State state) { return Services::Get<SandboxStore>().Ledger().Count(state); }

    /// Once the game has settled, every payment in the store's books has been granted, and nothing else has.
    void ExpectTheBooksToBalance(std::int64_t coinsAtFirst)
    {
        Drive("lobby");
        const std::int64_t payments = Count(StoreLedger::State::Finished);
        ASSERT_EQ(Count(StoreLedger::State::Paid), 0);
        ASSERT_EQ(std::ssize(Profile().ProductsOwnedList), payments);
        ASSERT_EQ(Profile().SoftCurrency, coinsAtFirst + payments * SMALL_PACK);
    }
};

TEST_F(PurchaseKill, AtEveryStepFromTheTapToTheLastPopupAPaymentIsGrantedOnce)
{
    // Every frame while the books are changing, then a few moments of the reward popup.
    constexpr int EVERY_FRAME_UNTIL = 16;
    constexpr int LATER_STRIDE = 45;
    Drive("lobby\n wait 1");
    const std::int64_t coinsAtFirst = Profile().SoftCurrency;

    int killsBeforeTheGrantWasFinished = 0;
    bool wasKilled = true;
    for (int frames = 1; wasKilled; frames += frames < EVERY_FRAME_UNTIL ? 1 : LATER_STRIDE)
    {
        SCOPED_TRACE(fmt::format("killed after {} frames", frames));
        Drive("show ShopPopup\n wait 0.7\n tap Pack1");
        wasKilled = KillAfter(frames, "tap ShopPopup/BuyButton\n tap SandboxBuy\n await target ClaimButton\n"
                                      "tap ClaimButton\n wait 0.5");
        killsBeforeTheGrantWasFinished += Count(StoreLedger::State::Paid) > 0;
        ASSERT_NO_FATAL_FAILURE(ExpectTheBooksToBalance(coinsAtFirst));
    }
    EXPECT_GE(killsBeforeTheGrantWasFinished, 4) << "the kills have missed the moments that matter";
}

TEST_F(PurchaseKill, BetweenTheSaveAndTheConfirmationTheRepeatIsFinishedWithoutAGrant)
{
    Drive("lobby\n wait 1");
    const std::int64_t coinsAtFirst = Profile().SoftCurrency;
    Drive("buy SHOP_ITEM_1\n tap SandboxBuy\n until PurchaseRewardPopup\n restart killed\n"
          "expect transactions.paid == 1");
    ExpectTheBooksToBalance(coinsAtFirst);
}

TEST_F(PurchaseKill, PurchasesThatWaitInTheQueueSurviveKillAfterKill)
{
    Drive("lobby\n wait 1");
    const std::int64_t coinsAtFirst = Profile().SoftCurrency;
    for (int purchase = 0; purchase < 3; ++purchase)
        Buy();
    Drive("expect transactions.paid == 2\n restart killed\n"
          "await target GuestButton\n tap GuestButton\n until PurchaseRewardPopup\n restart killed");
    ExpectTheBooksToBalance(coinsAtFirst);
    EXPECT_EQ(Profile().ProductsOwnedList.size(), 3u);
}
} // namespace
} // namespace glimmerpot
