/*
 * Marks the profile as changed and turns it into JSON and back. `Save` writes nothing itself: it
 * raises two counters, which `UserModel` compares with those of its last save to decide whether
 * one is due. Only then does it ask `GetJson` for the text that goes to the device and the cloud.
 * One mapping serves both reading and writing, so the two directions cannot drift apart.
 */
#include "app/model/user/UserProfileVo.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/user/CloudIdentity.hpp"
#include "platform/storage/Json.hpp"

namespace glimmerpot
{
void UserProfileVo::Save()
{
    // Stays at the upper limit instead of overflowing; a version that wrapped to a negative number
    // would lose the merges that the higher one wins.
    Version = MathHelper::SaturatingAdd(Version, 1);
    // Compared only for being different, so it need not be stored and may start at 0 in each new
    // object.
    ++ChangeCount;
}

std::string UserProfileVo::GetJson() const
{
    try
    {
        return Json::Write(*this);
    }
    catch (const JsonError& error)
    {
        AnalyticsWrapper::TrackException("UserProfileVo/GetJson/ error: neslo serializovat profil(" +
                                         CloudIdentity::DataId() + "): " + error.what());
        // `UserModel::StoreLocally` takes the empty text as a failure and keeps the record stored
        // before.
        return {};
    }
}

// The level is corrected last, once its field has been read: a stored 0 becomes 1, while writing
// leaves the value as it is.
void UserProfileVo::MapJson(JsonMapper& json)
{
    json.Field("Version", Version);
    json.Field("ForceOverrideVersion", ForceOverrideVersion);
    json.Field("SoftCurrency", SoftCurrency);
    json.Field("SessionCounter", SessionCounter);
    json.Field("OrderingType", OrderingType);
    json.Field("CrossPromoLastEndSession", CrossPromoLastEndSession);
    json.Field("LuckySpinPointer", LuckySpinPointer);
    json.Field("ExperienceCurrentLevel", ExperienceCurrentLevel);
    json.Field("ExperienceTotal", ExperienceTotal);
    json.Field("PlayerLevel", PlayerLevel);
    json.Field("RateUsDialogShowCount", RateUsDialogShowCount);
    json.Field("RateUsDialogRated", RateUsDialogRated);
    json.Field("TutorialListaTopStep", TutorialListaTopStep);
    json.Field("TutorialStep", TutorialStep);
    json.Field("ApplicationFirstTimeStart", ApplicationFirstTimeStart);
    json.Field("ProductsOwnedList", ProductsOwnedList);
    json.Field("SpecialOffers", SpecialOffers);
    json.Field("CrossPromoApps", CrossPromoApps);
    json.Field("SlotsStats", SlotsStats);
    json.Field("TigersJackpot", TigersJackpot);
    json.Field("TigersJackpotCounter", TigersJackpotCounter);
    json.Field("TigersEyeNextCounter", TigersEyeNextCounter);
    json.Field("TimeManagerState", TimeManagerState);
    json.Field("CheckUpdateState", CheckUpdateState);
    json.Field("PlayerPurchaseTier", PlayerPurchaseTier);
    json.Field("SpinCollected", SpinCollected);
    json.Field("HourlyCollected", HourlyCollected);
    json.Field("WelcomeBonusCollected", WelcomeBonusCollected);
    json.Field("ShopBonusCollected", ShopBonusCollected);
    json.Field("CreditBestDealMaxAchieved", CreditBestDealMaxAchieved);
    json.Field("CreditsInPiggyBank", CreditsInPiggyBank);
    json.Field("CurrentPiggydefinition", CurrentPiggydefinition);
    json.Field("ImpressionBuySomethingCounter", ImpressionBuySomethingCounter);
    json.Field("ImpressionsToDecreasePurchaseTier", ImpressionsToDecreasePurchaseTier);
    json.Field("SpinsAfterPurchaseCounter", SpinsAfterPurchaseCounter);
    json.Field("PromisedBestDeals", PromisedBestDeals);
    json.Field("GrantedTransactionIds", GrantedTransactionIds);
    json.Field("OwedWheelSpin", OwedWheelSpin);
    // This, `OwedLevelUpReward` and `SoftCurrency` are the holdings whose change `UserModel`
    // stores at the end of the frame, even without a call of `Save`.
    json.Field("OwedWin", OwedWin);
    json.Field("OwedLevelUpReward", OwedLevelUpReward);

    // The experience curve and the level tables begin at level 1.
    if (json.IsReading() && PlayerLevel < 1)
        PlayerLevel = 1;
}
} // namespace glimmerpot
