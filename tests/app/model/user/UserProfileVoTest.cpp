/*
 * Pins the JSON form in which a profile is stored. One sample text is read and written back and
 * must come out identical, down to the order of its keys. A promotion entry from it must also
 * survive a second type of the same form, and a sparse, odd record must still give usable values.
 */
#include "app/model/user/UserProfileVo.hpp"
#include "app/model/CrossPromoItemVO.hpp"
#include "platform/storage/Json.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
/// Profiles on players' devices look like this, so it must go on reading and writing unchanged.
constexpr std::string_view STORED =
    R"({"Version":9,"ForceOverrideVersion":true,"SoftCurrency":9007199254740993,"SessionCounter":2,"OrderingType":1,)"
    R"("CrossPromoLastEndSession":3,"LuckySpinPointer":4,"ExperienceCurrentLevel":5,"ExperienceTotal":6,)"
    R"("PlayerLevel":7,"RateUsDialogShowCount":8,"RateUsDialogRated":9,"TutorialListaTopStep":2,"TutorialStep":3,)"
    R"("ApplicationFirstTimeStart":"0001-01-01T00:00:00","ProductsOwnedList":[{"GameProductId":"g","CategoryId":"c",)"
    R"("PurchaseProductId":"p","BasePrice":0.9900000095367432,"PurchaseTier":1,"DateTimeBought":"2030-01-02T03:04:05Z",)"
    R"("Session":2,"CreditsPurchased":3,"ImpressionBuySomethingNumber":4,"WheelCredits":5}],)"
    R"("SpecialOffers":[{"_SpecialOfferId":"o","_Impresions":1}],"CrossPromoApps":[{"_PackageName":"a",)"
    R"("_UrlCustomLink":"l","_Impressions":1,"_LastServerReward":2,"_LastServerPictureURL":"u","_IsRewarded":true,)"
    R"("_InstallAccepted":true,"_Priority":3,"_AllowedCountries":["German"]}],"SlotsStats":[{"SlotId":"s","Spins":1}],)"
    R"("TigersJackpot":10,"TigersJackpotCounter":11,"TigersEyeNextCounter":12,"TimeManagerState":{"_ExpiredTimer":{},)"
    R"("_RunningTimer":{"t":{"_Id":"t","_ExpirateDateTime":"2030-01-02T03:04:05Z","_ExpirateDateTimeString":"x",)"
    R"("_Duration":3600.0,"_IsExpired":false}}},"CheckUpdateState":{"_RewardedUpdate":true,"_OldVersion":13},)"
    R"("PlayerPurchaseTier":14,"SpinCollected":15,"HourlyCollected":16,"WelcomeBonusCollected":17,)"
    R"("ShopBonusCollected":18,"CreditBestDealMaxAchieved":19,"CreditsInPiggyBank":20,"CurrentPiggydefinition":{)"
    R"("GameProductId":"b","PiggyLevel":1,"StartCredits":2,"CapCredits":3,"StartPercent":0.75,"CapPercent":0.1,)"
    R"("TimeToLevelUpAfterCapSecs":4},"ImpressionBuySomethingCounter":21,"ImpressionsToDecreasePurchaseTier":22,)"
    R"("SpinsAfterPurchaseCounter":23,"PromisedBestDeals":{"b":24},)"
    R"("GrantedTransactionIds":["t"],"OwedWheelSpin":{"Type":2,"GameProductId":"d",)"
    R"("Prizes":[30,20],"WinId":2,"IsCounted":true},"OwedWin":25,"OwedLevelUpReward":26})";

TEST(UserProfileVo, KeepsItsStoredForm)
{
    // Text is compared, not fields, so a renamed, moved or dropped key fails here. SoftCurrency is
    // 2^53 + 1, which a double would turn into 9007199254740992, so it must pass through as an
    // integer. BasePrice is 0.99 held as a float and written with a double's digits.
    EXPECT_EQ(Json::Read<UserProfileVo>(STORED).GetJson(), STORED);
}

TEST(UserProfileVo, APromotionRecordHasTheSameFormUnderItsOtherName)
{
    // Takes the entry in the form that the profile writes, then reads it as the other type; a
    // difference in one key between the two would change the text.
    const std::string record = Json::Write(Json::Read<UserProfileVo>(STORED).CrossPromoApps.at(0));
    EXPECT_EQ(Json::Write(Json::Read<CrossPromoItemVO>(record)), record);
}

TEST(UserProfileVo, AnOddRecordReadsAsAPlayableProfile)
{
    // Three kinds of oddity at once: a level below the range, null where a list or an object
    // belongs, and fields that are absent.
    const auto profile = Json::Read<UserProfileVo>(R"({"PlayerLevel":-4,"SlotsStats":null,"TimeManagerState":null})");

    // The level -4 is raised to 1, the lowest playable one.
    EXPECT_EQ(profile.PlayerLevel, 1);
    // The fields from here on are absent from the record, so they take the defaults of a new
    // profile and not zero.
    EXPECT_EQ(profile.SoftCurrency, 1'000'000);
    EXPECT_EQ(profile.PlayerPurchaseTier, 1);
    EXPECT_EQ(profile.ImpressionsToDecreasePurchaseTier, 100);
}
} // namespace
} // namespace glimmerpot
