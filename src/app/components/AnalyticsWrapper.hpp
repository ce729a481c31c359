#pragma once

#include "platform/scene/Component.hpp"
#include "platform/services/IAnalytics.hpp"

#include <map>
#include <optional>

namespace glimmerpot
{
class PlayStatistics;

/// The one way to the analytics service, and the way to report a handled error. The static operations may be called
/// at any time. Once the player has signed in, every event also carries the common player parameters.
class AnalyticsWrapper : public Component
{
public:
    using Properties = std::map<std::string, decltype(AnalyticsParameter::value)>;

    /// Starts the session clock, and sends the utilities' error reports on as exceptions.
    void InitializeAnalytics();
    static void TrackSessionStart();
    static void TrackSessionStartVirtual() { TrackSessionStart(); }

    // Events.

    /// `buttonName` is "HandlingClass/Handler".
    static void TrackButtonClick(std::string_view buttonName);
    static void TrackScreenOpen(std::string_view screenId);
    /// Logs and sends a handled error, as a rule worded "Type/Method/ error: what happened".
    static void TrackException(std::string_view message);
    static void TrackTransactionId(std::string_view transactionId);
    static void TrackRealPayment(std::string_view paymentSystem, std::string_view purchaseToken,
                                 std::string_view purchaseProductId, std::string_view gameProductId,
                                 std::string_view currency, double grossAmount, double baseCost,
                                 std::int64_t coinsBefore);
    static void TrackPurchaseFailed(std::string_view purchaseProductId, std::string_view gameProductId,
                                    std::string_view failureReason);
    static void TrackLevelUp();

    /// Only logs.
    static void TrackDebug(std::string_view message);

    /// The own parameters of this run's last "real_payment".
    static std::optional<Properties>& LastRealPaymentData();

    /// The common player parameters by name; empty before sign-in.
    static Properties GetAnyEventProperies();

    // Play statistics, kept in memory and sent nowhere.

    static void ReportSpinStart(std::int64_t currentCoins, std::int64_t bet, bool autoplay);
    static void ReportSpinEnd(std::int64_t currentCoins, std::int64_t coinsWin, float totalWinMultiplier,
                              bool featureGame);
    static void ReportRisk(std::int64_t playerCurrency, std::int64_t doubleCoins, std::int64_t winDouble,
                           int riskLevelAchieved);
    static void ReportLevelUpReward(std::int64_t levelUpReward);
    /// Closes the open series of spins.
    static void TrackSpinEnd(std::string_view endCause);
    static void TrackSessionEnd();
    static void StartTimer();
    static const PlayStatistics& Statistics();

    // Moments that the game marks but that are not worth an event at present.

    static void TrackFirstRun() {}
    static void TrackSessionLogin() {}
    static void TrackActionNoCredits() {}
    static void TrackHourlyBonus(int /*pointer*/) {}
    static void TrackSpin() {}
    static void TrackTutorialStep(std::string_view /*stepId*/) {}
    static void TrackCrossPromo(std::string_view /*packageName*/, std::string_view /*info*/, int /*impression*/) {}
    static void TrackImpression(std::string_view /*popUpId*/) {}
    static void TrackAdEvent(std::string_view /*placement*/, std::string_view /*provider*/, int /*priority*/,
                             std::string_view /*type*/)
    {
    }
    static void TrackSpinCompleted(std::int64_t /*winCredits*/, int /*winId*/) {}
    static void TrackGroup(std::string_view /*info*/) {}
    static void TrackTester() {}
    static void TrackEarnVirtualCurrency(std::string_view /*name*/, std::int64_t /*value*/, std::string_view /*source*/)
    {
    }
    static void TrackSpendVirtualCurrency(std::string_view /*name*/, std::int64_t /*value*/,
                                          std::string_view /*source*/)
    {
    }
    static void TrackEvent(std::string_view, std::string_view, std::string_view, std::int64_t) {}
    static void TrackOfferConversion(std::string_view /*popupId*/, std::string_view /*gameProductId*/,
                                     std::string_view /*type*/)
    {
    }

private:
    static void FirebaseTrack(std::string_view eventType, AnalyticsParameterList parameters);
};
} // namespace glimmerpot
