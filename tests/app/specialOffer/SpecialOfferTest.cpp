/*
 * Covers how the game decides whether an offer comes up, which one, and what becomes of it
 * afterwards. OfferConditions judges lists of conditions against the profile; SpecialOfferManager
 * is called as at the close of the shop, the refusal of an offer or the start of a session, and
 * the driver then watches the popups. The profile links the two: conditions read it, and showing
 * an offer writes its record there. Most outcomes need frames or skipped time to appear, so the
 * order of calls and waits matters.
 */
#include "app/CrossPromo.hpp"
#include "app/model/server/ServerModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/specialOffer/OfferConditions.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "tests/support/StoreTest.hpp"

namespace glimmerpot
{
namespace
{
class Offers : public StoreTest
{
protected:
    Offers() { Drive("lobby\n set WelcomeBonusCollected 1"); }

    static SpecialOfferManager& Engine() { return SpecialOfferManager::Instance(); }

    // Asks about a single alternative, so a non-empty result means that every condition in the
    // list holds. The second argument is how often the offer has been shown.
    static bool Holds(const OfferConditions::Alternative& conditions, int showings = 0)
    {
        return !OfferConditions("offer", showings).GetFirstAllowConditions({conditions}).empty();
    }

    static void PublishPromotion()
    {
        // Replaces the whole server configuration with one that holds a single promotion.
        ServerModel::Instance().CurrentServerConfig = {
            .CrossPromoItems = {{.PackageName = "a.b", .Reward = 3, .MaxImpressions = 9}}, .CrossPromoEnabled = true};
    }
};

TEST_F(Offers, ConditionsReadTheProfile)
{
    using enum ConditionProduct::ConditionType;
    using enum ConditionPlayer::Compare;
    // With all four at 2, the rows below can sit exactly on a bound or one step beside it.
    Profile().SessionCounter = Profile().SpinCollected = Profile().LuckySpinPointer = Profile().PlayerLevel = 2;
    Profile().ProductsOwnedList = {{.GameProductId = "old", .CategoryId = "shop", .Session = 1},
                                   {.GameProductId = "new", .CategoryId = "piggy", .Session = 2}};
    // Each row pairs a condition that holds with a close variant that fails. Two products are
    // owned but only "new" in session 2, so a prerequisite of 2 holds over all sessions and fails
    // when the flag restricts it to this one. A limit holds while the count is below it: 2 passes
    // a limit of 3 and fails a limit of 2. The filters take "shop" in, which leaves none from this
    // session, or leave "old" out, which still leaves one.
    const std::pair<Condition, Condition> holdsAndFails[] = {
        {ConditionBasic{._SessionEnabled = 2}, ConditionBasic{._SessionEnabled = 3}},
        {ConditionBasic{._SessionMaxImpresion = 1}, ConditionBasic{._SessionMaxImpresion = 0}},
        {ConditionBasic{._SanceToShow = 1}, ConditionBasic{._SanceToShow = 0}},
        {ConditionProduct{2, false, PREREQUISITE}, ConditionProduct{2, true, PREREQUISITE}},
        {ConditionProduct{3, false, LIMIT}, ConditionProduct{2, false, LIMIT}},
        {ConditionProduct{1, true, LIMIT, FilterConditionCategory{{true}, {"shop"}}},
         ConditionProduct{1, true, LIMIT, FilterConditionProduct{{false}, {"old"}}}},
        {ConditionLuckyWheelPointer{{1, 2}, 2, 2}, ConditionLuckyWheelPointer{{1, 3}, 2, 2}},
        {ConditionLuckyWheelPointer{{2}, 0, 2}, ConditionLuckyWheelPointer{{2}, 0, 1}},
        {ConditionLuckyWheelPointer{{2}, 2}, ConditionLuckyWheelPointer{{2}, 3}},
        {ConditionPlayer{2, GREAT_EQ}, ConditionPlayer{2, GREAT}},
        {ConditionPlayer{2, LESS_EQ}, ConditionPlayer{2, LESS}},
    };
    for (int row = 0; const auto& [holds, fails] : holdsAndFails)
    {
        SCOPED_TRACE(row++);
        EXPECT_TRUE(Holds({holds}));
        // The failing condition stands second, so one that holds before it must not settle the
        // answer.
        EXPECT_FALSE(Holds({holds, fails}));
    }
}

TEST_F(Offers, AFailedBasicConditionSparesTheCrossPromotionWhereverItIsListed)
{
    PublishPromotion();
    // Two showings already reach the maximum of 2. The cross promotion is listed first, yet the
    // basic condition has to be judged before it, or the promotion would leave a record in
    // CrossPromoApps.
    EXPECT_FALSE(Holds({ConditionCrossPromo{}, ConditionBasic{._SessionMaxImpresion = 2}}, 2));
    EXPECT_TRUE(Profile().CrossPromoApps.empty());
    for (const bool shown : {true, true, false})
    {
        EXPECT_EQ(Engine().ActionShopClose(), shown);
        Drive("lobby");
    }
}

TEST_F(Offers, ARunningOfferIsShownAgainUncountedAndItsGroupWaits)
{
    // As after a sign-in that brought a profile without records.
    Drive("set SpecialOffers []\n set LuckySpinPointer 3\n set SpinCollected 1");
    EXPECT_TRUE(Engine().ActionShopClose());
    Drive("back\n set LuckySpinPointer 2");
    EXPECT_TRUE(Engine().ActionShopClose());
    // The record says one impression although the shop has brought an offer twice, as a running
    // offer is not counted anew. The icon glows after 1745 s. Another 60 s with the popup open use
    // up the time: the timer goes blank, but BuyButton still takes taps.
    Drive(R"(expect popups == ["SpecialOffer/SpecialOfferPopup"]
             expect profile.SpecialOffers == [{"_SpecialOfferId":"specialOffer","_Impresions":1}]
             back
             skip 1745
             await shown AletGlow
             tap SpecialOffer
             skip 60
             wait 1.5
             expect text TimerText == ""
             expect target BuyButton
             back)");
    EXPECT_FALSE(Engine().ActionShopClose());
    // The group stays silent right after the offer ends, and its next one comes only after this
    // long pause.
    Drive("skip 9000\n wait 1");
    EXPECT_TRUE(Engine().ActionShopClose());
    Drive("until SpecialOffer/SpecialOfferBigPopup 0.1");
}

TEST_F(Offers, OnlyAnOfferThatMayContinueFollowsAnother)
{
    PublishPromotion();
    // The unknown id must not stop the list. Once the first offer is closed, CrossPromo has to
    // follow within 0.2 s, with dealOfFun passed over.
    const SpecialOfferManager::OfferIds ids{"unknown", "CHOOSE_3_VIDEO", "dealOfFun", "CrossPromo"};
    Engine().CreateShowFirstOfferIfPossible(0, ids);
    Drive("back\n until CrossPromoPopUp 0.2\n back\n wait 1\n expect popups == []");
    Engine().CreateShowFirstOfferIfPossible(0, ids);
    // The follow-up waits for the first offer to close, so cancelling before the back key leaves
    // nothing to come.
    Engine().CancelAllContinueActions();
    Drive("back\n wait 1\n expect popups == []");
}

TEST_F(Offers, ABestDealPaysWhatItShowedThoughItsRecordWasResetAndTheGameKilled)
{
    Drive("set CreditBestDealMaxAchieved 500000000000\n service store defer\n ledger");
    // Two refusals come first; the third call brings the deal whose amount is checked. The back
    // key works even while CloseButton is still hidden.
    for (int declined = 0; declined < 2; ++declined)
    {
        EXPECT_TRUE(Engine().ActionOfferChoose3Close());
        Drive("wait 1.4\n expect not shown CloseButton\n back");
    }
    EXPECT_TRUE(Engine().ActionOfferChoose3Close());
    // The deal shows 500,000,000,000 plus a tenth. The store delivers late, and by then the record
    // it was reckoned from is 0 and the game has been killed, so the amount must have been kept
    // with the purchase. The ledger started above settles whether exactly the shown sum was paid.
    Drive(R"(wait 2
             expect text CoinInfoText == "550,000,000,000"
             credit CoinInfoText
             tap BuyButton
             tap SandboxBuy
             wait 0.3
             tap CloseButton
             expect profile.CreditBestDealMaxAchieved == 0
             wait 5
             restart killed
             lobby
             reconcile)");
}

TEST_F(Offers, APlayerWithoutCoinsOrVideosCanPlayOn)
{
    // The failed video must leave the balance at 0 and still lead on to a starter offer. Declining
    // that one brings another with the next empty spin, though not within its first nine seconds.
    // The round at the end proves that the purchase lets the player go on.
    Drive(R"(service ads fail
             open Zozidida
             set SoftCurrency 0
             tap Spin
             wait 1
             tap BuyPopularButton
             until NoAdsPopup
             back
             expect profile.SoftCurrency == 0
             await target BuyStarterButton
             back
             tap Spin
             wait 9
             expect not target BuyStarterButton
             expect not target BuyStarterButton2
             await target BuyStarterButton2
             tap BuyStarterButton2
             until PurchaseRewardPopup
             back
             play 1)");
}

TEST_F(Offers, ALongAbsenceIsANewSessionAndAShortOneIsNot)
{
    // The two minutes before the first switch are spent in the game and must not count as absence;
    // only the 600 s out of focus do.
    Drive(R"(tap CollectButton
             wait 120
             focus off
             focus on
             wait 5
             expect popups == []
             focus off
             skip 600
             wait 1
             focus on
             until SpecialOffer/SpecialOfferPopup)");
}

TEST_F(Offers, TheWayToFreeCoinsIsNotOfferedWhileLeavingWouldLoseAWin)
{
    // After five seconds the forced win is still uncollected. The tap on Spin below collects it,
    // and the same call then brings the popup.
    Drive("open Zozidida\n hints on\n force 2\n tap Spin\n wait 5");
    Engine().ActionStartApplicationVirtual();
    Drive("wait 2\n expect popups == []\n tap Spin\n await machine.at_rest == true");
    Engine().ActionStartApplicationVirtual();
    Drive("until CollectFreeCoinsPopup 1");
}

TEST_F(Offers, AWelcomeBonusCollectedAsANewSessionBeginsIsNotOfferedAgain)
{
    Drive("tap CollectButton\n set WelcomeBonusCollected 0");
    Engine().ActionStartApplicationVirtual();
    Drive("until WelcomeBonusPopup\n wait 2");
    // This session begins while the bonus popup of the last one is open, and must not queue a
    // second for after the collection.
    Engine().ActionStartApplicationVirtual();
    Drive("tap CollectButton\n wait 2\n expect popups == []");
}

TEST_F(Offers, OnAWidePhoneAnOffersButtonsLieOnItsPlateAndItsCloseButtonOnItsFrame)
{
    for (const char* window : {"2400x1080", "3024x1080"})
        for (const char* popup :
             {"PiggyBankFullPopup", "SpecialOffer/Choose3VideoPopup", "SpecialOffer/SpecialOfferPopup"})
        {
            SCOPED_TRACE(fmt::format("{} at {}", popup, window));
            Drive(fmt::format("resize {}\n show {}\n wait 1", window, popup));
            // The popup opened last is at the back of the list.
            const Node& view = *ScreenHolder::Instance()._openedPopups.back()->Screen;
            const Rect plate = view.Require("Panel/Plate").WorldRect();
            const Rect left = view.Require("Panel/FrameLeft").WorldRect();
            const Rect right = view.Require("Panel/FrameRight").WorldRect();
            // The frame is drawn in two parts, so its rectangle spans from the lower corner of
            // both to the upper corner of both.
            const Rect frame{glm::min(left.min, right.min), glm::max(left.max, right.max)};
            for (const Button* button : view.GetComponentsInChildren<Button>())
            {
                const Node& node = button->GetNode();
                if (!node.IsActiveInHierarchy())
                    continue;
                SCOPED_TRACE(node.Path());
                const Rect drawn = node.WorldRect();
                // The close button may hang over the frame's edge, so only its centre counts; the
                // other buttons must lie whole on the plate.
                if (node.Name() == "CloseButton")
                    EXPECT_TRUE(frame.Contains(drawn.Center()));
                else
                    EXPECT_EQ(drawn.Intersection(plate), drawn);
                // A button can be in the right place and still lie under another collider, so the
                // tap at its centre has to reach the button itself.
                const Collider* front = PointerRouter::Current().HitTest(drawn.Center());
                EXPECT_TRUE(front && &front->GetNode() == &node);
            }
            Drive("back\n wait 0.5");
        }
}
} // namespace
} // namespace glimmerpot
