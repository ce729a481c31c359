/*
 * Turns moments of the game into analytics events and keeps play statistics beside them. Events
 * run through FirebaseTrack, which adds the common player parameters and passes the list to the
 * analytics service; the Report operations only change the statistics. Both sides share one
 * AnalyticsState, and a payment touches both, since it also closes the open series of spins.
 * InitializeAnalytics should come first, because the session length in the common parameters is
 * measured from the clock it starts.
 */
#include "app/components/AnalyticsWrapper.hpp"

#include "External_Assets/Utils/ErrorReport.hpp"
#include "app/components/AnalyticsNames.hpp"
#include "app/components/PlayStatistics.hpp"
#include "app/components/PlayerParameters.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
namespace
{
// Kept apart from the component because the tracking operations are static and have no instance to
// hold it.
struct AnalyticsState
{
    // The Time::Real() reading at the start of the session, 0 until TrackSessionStart has run.
    double m_StartTimeGlobal = 0;
    PlayStatistics statistics;
    // Empty until the first payment of the run, then overwritten by each later one.
    std::optional<AnalyticsWrapper::Properties> lastRealPayment;
};

AnalyticsState& State()
{
    return PerRun<AnalyticsState>();
}

AnalyticsParameter TextParameter(const char* name, std::string_view text)
{
    return {name, std::string(text)};
}

// When a name occurs twice, the later value wins.
AnalyticsWrapper::Properties ByName(const AnalyticsParameterList& parameters)
{
    AnalyticsWrapper::Properties properties;
    for (const auto& [name, value] : parameters)
        properties[name] = value;
    return properties;
}

// The caller chooses the name under which the level appears. The second argument is the session's
// length: a clock at 130 and a start at 100 give 30.
AnalyticsParameterList CommonParameters(const char* levelName)
{
    return PlayerParameters::Common(levelName, Time::Real() - State().m_StartTimeGlobal);
}
} // namespace

void AnalyticsWrapper::InitializeAnalytics()
{
    TrackSessionStart();
    // Set after the clock has started, so that an exception event caused by a reported error
    // carries a proper session length.
    ErrorReport::SetSink(&TrackException);
}

void AnalyticsWrapper::TrackSessionStart()
{
    // Only the clock moves: the statistics and the last payment carry over into a virtual session.
    State().m_StartTimeGlobal = Time::Real();
}

void AnalyticsWrapper::TrackButtonClick(std::string_view buttonName)
{
    FirebaseTrack(AnalyticsEvents::EventButtonClick,
                  {TextParameter(AnalyticsParameters::ParameterButtonName, buttonName)});
}

void AnalyticsWrapper::TrackScreenOpen(std::string_view screenId)
{
    std::string id(screenId);
    // Slots share one screen, so the slot id is appended to tell them apart, as in "LevelScreen/"
    // followed by the id.
    if (id == "LevelScreen")
        id += '/' + LevelScreenView::CurrentSlotId();
    FirebaseTrack(AnalyticsEvents::EventScreenOpen, {TextParameter(AnalyticsParameters::ParameterScreenId, id)});
}

void AnalyticsWrapper::TrackException(std::string_view message)
{
    // Logged first, so the error leaves a trace even when no analytics service is registered and
    // FirebaseTrack drops the event.
    Log::Error("QVLog e: {}", message);
    FirebaseTrack(AnalyticsEvents::EventException,
                  {TextParameter(AnalyticsParameters::ParameterExceptionMessage, message)});
}

void AnalyticsWrapper::TrackTransactionId(std::string_view transactionId)
{
    FirebaseTrack("track_transaction_id", {TextParameter("transaction_id", transactionId)});
}

void AnalyticsWrapper::TrackRealPayment(std::string_view paymentSystem, std::string_view purchaseToken,
                                        std::string_view purchaseProductId, std::string_view gameProductId,
                                        std::string_view currency, double grossAmount, double baseCost,
                                        std::int64_t coinsBefore)
{
    // Closes the series, so that the next spin opens a new one with the balance it reports then,
    // rather than continuing from the balance before the purchase.
    TrackSpinEnd(AnalyticsEvents::EventRealPayment);
    AnalyticsParameterList parameters{
        TextParameter("payment_system", paymentSystem),
        TextParameter("purchase_token", purchaseToken),
        TextParameter("purchase_product_id", purchaseProductId),
        TextParameter("game_product_id", gameProductId),
        TextParameter("currency", currency),
        {"grossAmount", grossAmount},
        {"base_cost", baseCost},
        {"player_credits_before", coinsBefore},
    };
    // Must precede the send, which moves the list away. The copy holds the payment's own
    // parameters only, as the common ones are added inside FirebaseTrack.
    LastRealPaymentData() = ByName(parameters);
    FirebaseTrack(AnalyticsEvents::EventRealPayment, std::move(parameters));
}

void AnalyticsWrapper::TrackPurchaseFailed(std::string_view purchaseProductId, std::string_view gameProductId,
                                           std::string_view failureReason)
{
    FirebaseTrack(AnalyticsEvents::EventPurchaseFailed,
                  {TextParameter("purchase_product_id", purchaseProductId),
                   TextParameter("game_product_id", gameProductId), TextParameter("failure_reason", failureReason)});
}

void AnalyticsWrapper::TrackLevelUp()
{
    FirebaseTrack(IAnalytics::LEVEL_UP_EVENT, {});
}

void AnalyticsWrapper::TrackDebug(std::string_view message)
{
    Log::Warning("QVLog w: {}", message);
}

std::optional<AnalyticsWrapper::Properties>& AnalyticsWrapper::LastRealPaymentData()
{
    // A reference to the shared state, so a caller can also clear or replace the stored payment.
    return State().lastRealPayment;
}

AnalyticsWrapper::Properties AnalyticsWrapper::GetAnyEventProperies()
{
    return ByName(CommonParameters(AnalyticsParameters::ParameterLevel));
}

void AnalyticsWrapper::ReportSpinStart(std::int64_t currentCoins, std::int64_t bet, bool autoplay)
{
    PlayStatistics& statistics = State().statistics;
    statistics.machinesPlayed.insert(LevelScreenView::CurrentSlotId());
    // Only the first spin after a close sets the opening balance and start time. Spins at 500, 490
    // and 480 coins form one series opened at 500, until TrackSpinEnd.
    if (!statistics.isSeriesOpen)
    {
        statistics.OpenSeries(currentCoins);
        StartTimer();
    }
    statistics.Count(&PlayCounters::CountSpinStart, currentCoins, bet, autoplay);
}

void AnalyticsWrapper::ReportSpinEnd(std::int64_t currentCoins, std::int64_t coinsWin, float totalWinMultiplier,
                                     bool featureGame)
{
    State().statistics.NoteBalance(currentCoins, coinsWin);
    State().statistics.Count(&PlayCounters::CountSpinEnd, currentCoins, coinsWin, totalWinMultiplier, featureGame);
}

void AnalyticsWrapper::ReportRisk(std::int64_t playerCurrency, std::int64_t doubleCoins, std::int64_t winDouble,
                                  int riskLevelAchieved)
{
    State().statistics.Count(&PlayCounters::CountDoubleUp, playerCurrency, doubleCoins, winDouble, riskLevelAchieved);
}

void AnalyticsWrapper::ReportLevelUpReward(std::int64_t levelUpReward)
{
    // The balance is read here and not passed in, so whether it includes the reward depends on
    // when the caller reports.
    State().statistics.Count(&PlayCounters::CountLevelUpReward, PlayerParameters::Balance(), levelUpReward);
}

void AnalyticsWrapper::TrackSpinEnd(std::string_view /*endCause*/)
{
    // Clears the flag alone; the start time stays until the next spin opens a series. The cause is
    // not used.
    State().statistics.isSeriesOpen = false;
}

void AnalyticsWrapper::TrackSessionEnd()
{
    std::optional<std::int64_t>& lowest = State().statistics.run.lowestBalance;
    // Keeps a lowest balance already noted and otherwise takes the current one: with a balance of
    // 900, a noted 250 stays 250, and an empty value becomes 900.
    lowest = lowest.value_or(PlayerParameters::Balance());
}

void AnalyticsWrapper::StartTimer()
{
    State().statistics.seriesStartTime = Time::Real();
}

const PlayStatistics& AnalyticsWrapper::Statistics()
{
    return State().statistics;
}

void AnalyticsWrapper::FirebaseTrack(std::string_view eventType, AnalyticsParameterList parameters)
{
    // Without a registered service the event is dropped silently, so callers need no check of
    // their own.
    auto* analytics = Services::Find<IAnalytics>();
    if (!analytics)
        return;
    // The common parameters follow the event's own. The list was taken by value, so this never
    // alters a caller's copy.
    for (AnalyticsParameter& common : CommonParameters(IAnalytics::LEVEL_PARAMETER))
        parameters.push_back(std::move(common));
    analytics->LogEvent(eventType, parameters);
}
} // namespace glimmerpot
