/*
 * Publishes promotion items in the server config, counts their showings through CrossPromo, and
 * checks which app comes next and what is paid. The progress is kept in the profile: a record for
 * each app shown, the session counter, and the session in which the last pause began. In the
 * reward tests AcceptInstall leads to a sandbox dialog whose buttons decide whether the app gets
 * installed, and TryToGetReward then pays for an installed one. The last test needs no game and
 * screens items directly.
 */
#include "app/CrossPromo.hpp"
#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "app/model/server/PromoScreening.hpp"
#include "app/model/server/ServerModel.hpp"
#include "tests/support/StoreTest.hpp"

namespace glimmerpot
{
namespace
{
using Item = ServerCrossPromoItemVO;

class CrossPromotion : public StoreTest
{
protected:
    CrossPromotion() { Drive("lobby"); }

    static Item App(const char* packageName, int priority = 0, int maxImpressions = 2)
    {
        return {.PackageName = packageName, .Reward = 3, .Priority = priority, .MaxImpressions = maxImpressions};
    }

    static void Publish(std::vector<Item> items, int pause = 0)
    {
        ServerModel::Instance().CurrentServerConfig = {
            .CrossPromoItems = std::move(items), .CrossPromoMinSessionsAfterReward = pause, .CrossPromoEnabled = true};
    }

    /// Counts a showing of the promotion that is due, and names it.
    static std::string ShowNext()
    {
        if (!CrossPromo::Instance().CanShowCrossPromo())
            return "none";
        CrossPromoAppVO* record = CrossPromo::Instance().GetActiveLocalPromo();
        if (!record)
            return "a popup without a record";
        // Counts toward MaxImpressions, so repeated calls of ShowNext use up one app and then move
        // on to the next.
        CrossPromo::Instance().TrackShowCross(*record);
        return record->_PackageName;
    }
};

TEST_F(CrossPromotion, OffersEligibleAppsByPriorityWithAPauseAfterEach)
{
    Item german = App("app.german");
    german.AllowedCountries = {"German"};
    Item later = App("app.later");
    later.StartFromSession = 99;
    Item english = App("app.english", 1);
    english.AllowedCountries = {"German", "English"};
    // Two of these five can be shown, the lower priority number first. The list of app.german does
    // not match the player, app.later starts at session 99, and app.never allows no showings.
    Publish({App("app.second", 2), german, later, App("app.never", 0, 0), english}, 3);

    Profile().SessionCounter = 5;
    EXPECT_EQ(ShowNext(), "app.english");
    EXPECT_EQ(ShowNext(), "app.english");
    Profile().SessionCounter = 7;
    EXPECT_EQ(ShowNext(), "none");
    // app.english had its second and last showing in session 5, so with a pause of 3 the next app
    // is due from session 8.
    Profile().SessionCounter = 8;
    EXPECT_EQ(ShowNext(), "app.second");
}

TEST_F(CrossPromotion, APauseThatWouldEndPastTheLastSessionNumberLastsWithoutWrappingAround)
{
    constexpr int last = std::numeric_limits<int>::max();
    Publish({App("app.a", 0, 1)}, 3);
    // last - 1 + 3 does not fit in an int. A sum that wrapped around would be far below zero, and
    // each session tried here would seem to lie past the pause.
    Profile().CrossPromoLastEndSession = last - 1;
    for (const int session : {5, last - 1, last})
    {
        Profile().SessionCounter = session;
        EXPECT_EQ(ShowNext(), "none") << session;
    }
    Profile().CrossPromoLastEndSession = 0;
    EXPECT_EQ(ShowNext(), "app.a");
    EXPECT_EQ(Profile().CrossPromoLastEndSession, last) << "the last showing begins a pause";
    EXPECT_EQ(ShowNext(), "none");
}

TEST_F(CrossPromotion, EqualPrioritiesAndRepeatedItemsMakeOneRecordEach)
{
    Publish({App("app.b")});
    ShowNext();
    // app.b keeps its record and has one of its 2 showings left. For app.a the first item counts,
    // with 2 showings, and not the repeat with 9. Equal priorities keep the order of the list.
    Publish({App("app.a"), App("app.b"), App("app.a", 0, 9)});
    for (const char* expected : {"app.a", "app.a", "app.b", "none"})
        EXPECT_EQ(ShowNext(), expected);
    EXPECT_EQ(Profile().CrossPromoApps.size(), 2u);
}

TEST_F(CrossPromotion, TheNewestAcceptedInstallIsPaidFirstAndEachOnlyOnce)
{
    // Two apps, each worth 3 hours of basic income.
    const std::int64_t expected = Profile().SoftCurrency + 2 * 3 * ProfileHelper::GetIncomecHourlyCreditsBasic();
    Publish({App("app.older", 0, 1), App("app.newer", 1, 1)});
    const std::string older = ShowNext();
    const std::string newer = ShowNext();
    CrossPromo::Instance().AcceptInstall(older);
    Drive("tap SandboxInstall\n wait 0.2");
    CrossPromo::Instance().AcceptInstall(newer);
    Drive("tap SandboxCancel\n wait 0.2");
    // app.older is installed by now, but it has to wait behind the app accepted last.
    EXPECT_FALSE(CrossPromo::Instance().TryToGetReward()) << "the newer app is not installed, so nothing is paid";

    CrossPromo::Instance().AcceptInstall(newer);
    Drive("tap SandboxInstall\n wait 0.2\n service apps fail");
    EXPECT_FALSE(CrossPromo::Instance().TryToGetReward()) << "no answer counts as not installed";
    Drive("service apps recover");
    for (const char* paid : {"app.newer", "app.older"})
    {
        EXPECT_TRUE(CrossPromo::Instance().TryToGetReward());
        EXPECT_TRUE(FindBy(Profile().CrossPromoApps, &CrossPromoAppVO::_PackageName, paid)->_IsRewarded) << paid;
    }
    EXPECT_FALSE(CrossPromo::Instance().TryToGetReward());
    EXPECT_EQ(Profile().SoftCurrency, expected);
    Drive("until PurchaseRewardPopup 0.2\n expect text Tittle has Installation successful");
}

TEST_F(CrossPromotion, ItsRewardIsShownOnlyAfterAGameWithAPrize)
{
    Publish({App("app.a")});
    CrossPromo::Instance().AcceptInstall(ShowNext());
    // The apps service fails until the gamble popup is open, so the reward cannot be paid earlier.
    // The return of focus then makes the game ask again.
    Drive(R"(tap SandboxInstall
             wait 0.2
             service apps fail
             open Zozidida
             force 2
             tap Spin
             wait 5
             tap Gamble
             service apps recover
             focus off
             focus on
             wait 4
             expect popups == ["DoubleWinCardsPopup"])");
    // The money is already paid while the popup that announces it waits for the gamble to close.
    EXPECT_TRUE(Profile().CrossPromoApps.front()._IsRewarded);
    Drive("back\n until PurchaseRewardPopup\n back\n await machine.at_rest == true");
}

TEST(PromoScreening, RefusesBadItemsAndEmptiesUnsafeAddresses)
{
    // A name needs at least two parts with dots between them, each beginning with a letter. The
    // name used below shows that capitals, digits and underscores may follow.
    for (const char* name : {"", "single", "a..b", ".a.b", "a.b.", "a.1b", "a.b&x=1", "a.b c", "../a.b"})
        EXPECT_TRUE(PromoScreening::Screen({{.PackageName = name}}).empty()) << name;
    EXPECT_TRUE(PromoScreening::Screen({{.PackageName = "a.b", .Reward = -1}}).empty());

    // Puts one address in both fields and tells whether the link and the picture, in that order,
    // were kept. A bad address costs only the address: if the item were refused, at(0) would
    // throw.
    const auto kept = [](const char* url) {
        const Item item =
            PromoScreening::Screen({{.PackageName = "com.Maker_1.app", .UrlPicture = url, .UrlCustomLink = url}}).at(0);
        return std::pair(!item.UrlCustomLink.empty(), !item.UrlPicture.empty());
    };
    EXPECT_EQ(kept("https://a.example/x?y=1"), std::pair(true, true));
    // A store address may be followed as a link but not loaded as a picture.
    EXPECT_EQ(kept("market://details?id=a.b"), std::pair(true, false));
    for (const char* url : {"http://a.example", "file:///etc/passwd", "https://", "https://a.example/\n--run"})
        EXPECT_EQ(kept(url), std::pair(false, false)) << url;
}
} // namespace
} // namespace glimmerpot
