/*
 * Buys products from a sandbox store and checks what the player is granted, when the grant comes
 * and how the transaction ends. A purchase passes from the store through the receipt check to the
 * grant, and its transaction is finished once it has been refused or granted and stored. Tests
 * make the store misbehave through Drive scripts, then compare the balance with the one at the
 * start. The counts of paid, deferred and finished transactions show where a purchase stands in
 * between.
 */
#include "app/payments/GameProductVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/host/storage/SqliteDatabase.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/IDevice.hpp"
#include "platform/storage/Rsa.hpp"
#include "tests/support/StoreTest.hpp"

namespace glimmerpot
{
namespace
{
class PurchaseFlow : public StoreTest
{
protected:
    // Reaches the lobby before noting the balance, so that whatever the start-up grants does not
    // count as a gain.
    PurchaseFlow()
    {
        Drive("lobby");
        m_coinsAtFirst = Profile().SoftCurrency;
    }

    // Measured from the start of the test, so it adds up over several purchases.
    std::int64_t Gain() const { return Profile().SoftCurrency - m_coinsAtFirst; }

    std::int64_t m_coinsAtFirst = 0;
};

TEST_F(PurchaseFlow, EveryStoreIsPaidForAGenuineReceiptAndForNoOther)
{
    // Counts refused purchases as well: a bad receipt pays nothing, yet its transaction is
    // finished and does not come back. Three stores with four faults and one genuine purchase make
    // 15.
    int finished = 0;
    for (const char* store : {"first", "second", "another"})
    {
        const std::int64_t gainBefore = Gain();
        for (const char* fault : {"tamper", "wrong-app", "wrong-product", "wrong-transaction"})
        {
            // Chooses the store first, then the single fault in its receipts.
            Drive(fmt::format("service store {}\n service store {}", store, fault));
            Buy();
            EXPECT_EQ(Gain(), gainBefore) << store << ", " << fault;
            Drive(fmt::format("expect popups == []\n expect transactions.finished == {}", ++finished));
        }
        Drive("service store recover");
        Buy();
        EXPECT_EQ(Gain(), gainBefore + SMALL_PACK) << store;
        Drive(fmt::format("back\n expect transactions.finished == {}", ++finished));
    }
}

TEST_F(PurchaseFlow, AKeyInTheSettingsOverridesTheStoresOwn)
{
    // The key belongs to a newly made pair, so no receipt of the store can match it. The restart
    // below makes the game read the settings.
    Files::Replace(DataPath() + "/settings.json",
                   fmt::format(R"({{"storePublicKey": "{}"}})", Rsa::PublicKeyOf(Rsa::GenerateKey())));
    Drive("restart\n lobby");
    Buy();
    EXPECT_EQ(Gain(), 0);
}

TEST_F(PurchaseFlow, ADoubleDeliveryIsGrantedAndReportedOnce)
{
    RecordEvents("real_payment");
    RecordEvents("track_transaction_id");
    Drive("service store repeat");
    Buy();
    Buy();
    EXPECT_EQ(Gain(), SMALL_PACK) << "the second waits for the first one's popup";
    // Closing the first popup lets the second purchase through. Closing that one must leave
    // nothing open, as the repeated deliveries were dropped.
    Drive("back\n until PurchaseRewardPopup\n back\n wait 0.5\n expect popups == []\n expect transactions.paid == 0");
    EXPECT_EQ(Gain(), 2 * SMALL_PACK);
    // Two purchases with two events each; a repeated delivery that was reported would raise the
    // count.
    EXPECT_EQ(m_events.size(), 4u);
}

TEST_F(PurchaseFlow, TheRewardPopupOpensWithTheBalanceAndTierOfThePurchaseBeforeThePaymentIsReported)
{
    // The event, its purchase tier and the balance that it reports.
    using Report = std::tuple<std::string, std::int64_t, std::int64_t>;
    // Gives -1 for a parameter that the event lacks, a value that matches neither a tier nor a
    // balance expected below.
    const auto valueOf = [](const AnalyticsParameterList& parameters, std::string_view name) {
        const auto found = std::ranges::find(parameters, name, &AnalyticsParameter::name);
        return found == parameters.end() ? -1 : std::get<std::int64_t>(found->value);
    };
    std::vector<Report> reports;
    const Object watcher;
    Services::Get<AnalyticsFile>().SignalEventLogged.AddListener(
        watcher, [&](std::string_view name, const AnalyticsParameterList& parameters) {
            const AnalyticsParameter reward{"screen_id", std::string("PurchaseRewardPopup")};
            // Keeps the payment event and whatever names the reward popup as its screen, in the
            // order of arrival.
            if (name == "real_payment" || std::ranges::find(parameters, reward) != parameters.end())
                reports.push_back(
                    {std::string(name), valueOf(parameters, "purchase_tier"),
                     valueOf(parameters, name == "real_payment" ? "player_credits_before" : "player_credits")});
        });
    const int tierBefore = Profile().PlayerPurchaseTier;
    Buy("SHOP_ITEM_2");
    // The popup comes first, and both events still carry the old tier and balance, although both
    // have risen by the time of the checks below.
    EXPECT_EQ(reports, (std::vector<Report>{{"screen_open", tierBefore, m_coinsAtFirst},
                                            {"real_payment", tierBefore, m_coinsAtFirst}}));
    EXPECT_GT(Profile().PlayerPurchaseTier, tierBefore);
    EXPECT_GT(Gain(), 0);
}

TEST_F(PurchaseFlow, CancelledFailedAndDeferredPurchasesShowNothing)
{
    // Three purchases that end without a grant: one cancelled by the player, one failed by the
    // store and one deferred, which stays open.
    Drive("buy SHOP_ITEM_1\n tap SandboxCancel\n wait 0.3\n"
          "service store fail\n buy SHOP_ITEM_1\n wait 0.3\n expect not target SandboxBuy\n service store defer");
    Buy();
    Drive("expect popups == []\n expect errors == []\n expect transactions.deferred == 1");
    EXPECT_EQ(Gain(), 0);

    // The deferred purchase completes without being bought again.
    Drive("service store recover\n until PurchaseRewardPopup");
    EXPECT_EQ(Gain(), SMALL_PACK);
}

TEST_F(PurchaseFlow, NothingIsSoldUntilTheStoreHasStartedAndTheStartIsRetried)
{
    // Restarts because the store has already started by now. The first attempt fails for want of a
    // store; 5.2 seconds later the start has been retried, so the second fails on the product
    // instead.
    Drive("restart\n service store fail\n lobby\n buy SHOP_ITEM_1\n expect errors.0 has Not initialized\n"
          "service store sold-out\n wait 5.2\n buy SHOP_ITEM_1\n expect errors.1 has available for purchase\n"
          "buy NOTHING\n expect errors.2 has GetAllGameProducts(). gameProductId: NOTHING\n service store recover");
    Buy();
    EXPECT_EQ(Gain(), SMALL_PACK);
}

TEST_F(PurchaseFlow, ABigOfferIsGrantedAsTheOrdinaryOneEvenWhenAttributionFails)
{
    Drive("service attribution fail");
    Buy("OFFER_SPECIAL_BIG_2");
    ASSERT_EQ(Profile().ProductsOwnedList.size(), 1u);
    // The grant is recorded under the ordinary offer's id, without the BIG of the product that was
    // bought.
    EXPECT_EQ(Profile().ProductsOwnedList[0].GameProductId, "OFFER_SPECIAL_2");
    EXPECT_GT(Gain(), 0);
}

TEST_F(PurchaseFlow, AGrantWithoutAPopupDoesNotHoldUpTheNext)
{
    Drive("show ShopPopup");
    // A product of an unknown category opens no reward popup. If the queue waited for one to
    // close, the purchase after it would never be granted.
    ProfileHelper::ProcessValidPurchase({.GameProductId = "WORTHLESS", .CategoryId = "CATEGORY_UNKNOWN"}, "");
    Buy();
    EXPECT_EQ(Gain(), SMALL_PACK);
    EXPECT_EQ(Profile().ProductsOwnedList.size(), 2u);
}

TEST_F(PurchaseFlow, ALateDeliveryWaitsUntilAGameWithAPrizeHasClosed)
{
    // Each popup with the script that leads to it.
    constexpr std::pair<const char*, const char*> GAMES[] = {
        {"BigWinPopup", "open Zozidida\n force 10\n tap Spin"},
        {"DoubleWinCardsPopup", "open Zozidida\n force 2\n tap Spin\n wait 5\n tap Gamble"},
        {"LuckyWheelPopup", "show LuckyWheelPopup"},
    };
    std::size_t granted = 0;
    for (const auto& [popup, opening] : GAMES)
    {
        SCOPED_TRACE(popup);
        Drive("service store delay");
        Buy();
        // The delivery arrives while the popup is open: the transaction is paid but not finished,
        // and the popup stays alone on the screen.
        Drive(fmt::format("{0}\n until {1}\n service store recover\n wait 0.5\n expect popups == [\"{1}\"]\n"
                          "expect transactions.paid == 1",
                          opening, popup));
        // Still the count from the rounds before; it rises by one when the lobby has closed the
        // game.
        EXPECT_EQ(Profile().ProductsOwnedList.size(), granted);
        Drive("lobby\n expect transactions.paid == 0");
        EXPECT_EQ(Profile().ProductsOwnedList.size(), ++granted);
    }
}

TEST_F(PurchaseFlow, ALateDeliveryWaitsForTheAdAfterABigWin)
{
    Drive("service store delay");
    Buy();
    // The store delivers between the win and the ad. No reward popup may open while the ad can be
    // closed, and it must follow within a second of closing.
    Drive(R"(open Zozidida
             force 10
             tap Spin
             until BigWinPopup
             await target CollectButton
             tap CollectButton
             service store recover
             await target AdClose
             expect popups == []
             tap AdClose
             until PurchaseRewardPopup 1)");
}

TEST_F(PurchaseFlow, ATransactionStaysOpenWhileTheDiskRefusesTheProfile)
{
    SqliteDatabase preferences(DataPath() + "/preferences.db", "", SqliteDatabase::Survives::Crash);
    // Makes each insert into the preferences fail, as a full disk would, while the game keeps
    // running.
    preferences.Run("CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Buy();
    // The purchase stays paid but unfinished. Finishing it now would lose the coins if the game
    // died before the profile was stored.
    Drive("wait 6\n expect transactions.paid == 1");
    preferences.Run("DROP TRIGGER refuse");
    // Once storing works again the transaction is finished. The kill then shows that the coins
    // were on the disk by that time, and granted once.
    Drive("within 6 transactions.finished == 1\n restart killed\n lobby");
    EXPECT_EQ(Gain(), SMALL_PACK);
}

TEST_F(PurchaseFlow, AttributionIsRecordedAndNoReceiptIsWrittenAnywhere)
{
    // The receipt lines are looked for at this level, where the log says most; the level is put
    // back before the checks.
    Log::SetLevel(Log::Level::Debug);
    testing::internal::CaptureStderr();
    Buy();
    // A refused receipt follows the genuine one, so the log of both paths is searched.
    Drive("back\n service store tamper");
    Buy();
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(Log::Level::Warning);

    const std::string attribution = Files::Read(DataPath() + "/attribution.json").value();
    // The price is written with the device's own decimal separator, so a fixed "0.99" would fail
    // under some locales.
    const std::string price = "0" + Services::Get<IDevice>().DecimalSeparator() + "99";
    EXPECT_NE(attribution.find(fmt::format(R"("currency":"USD","price":"{}","receipt":"valid")", price)),
              std::string::npos);
    for (const char* line : {"Receipt is valid. Contents:", "product id: shop_item_1", "purchase state: 0",
                             "purchase token: withheld", "Valid receipt, unlocking content."})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Traces that a receipt would leave: two of its field names and the padding at the end of
    // base64 text.
    for (const char* secret : {"purchaseToken", "Payload", "=="})
        EXPECT_EQ((log + attribution).find(secret), std::string::npos) << secret;
}
} // namespace
} // namespace glimmerpot
