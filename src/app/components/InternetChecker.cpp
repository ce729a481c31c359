/*
 * Keeps track of whether the network answers and what time the server reports. Probes start at
 * launch, on a timer, and when the app resumes; each reply updates the shared per-run state and
 * then signals listeners. A probe that fails or brings no date makes the next one use the other
 * address. Repeated failures open a popup.
 */
#include "app/components/InternetChecker.hpp"

#include "app/SettingsConstants.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/Continuation.hpp"
#include "platform/services/HttpText.hpp"
#include "platform/services/IConnectivityProbe.hpp"

namespace glimmerpot
{
namespace
{
constexpr double MIN_SECONDS_BETWEEN_PROBES = 2;
constexpr float PROBE_TIMEOUT_SECONDS = 3;
constexpr int TOLERATED_FAILURES = 3;

// Held per run and not in the component, so the static getters and signals work without an
// instance.
struct Connectivity
{
    Signal<bool> onStatusChange;
    Signal<> onServerTimeRefresh;
    bool isAvailable = false;
    std::optional<DateTime> serverTimeUtc;
};
} // namespace

Signal<bool>& InternetChecker::OnStatusChange()
{
    return PerRun<Connectivity>().onStatusChange;
}

Signal<>& InternetChecker::OnServerTimeRefresh()
{
    return PerRun<Connectivity>().onServerTimeRefresh;
}

bool InternetChecker::isInternetAvailable()
{
    return PerRun<Connectivity>().isAvailable;
}

std::optional<DateTime> InternetChecker::ServerTimeUtc()
{
    return PerRun<Connectivity>().serverTimeUtc;
}

void InternetChecker::CheckConnection()
{
    // Until the first result is in, the limit doesn't apply. `lastCheck` starts at 0, so the
    // launch probe could otherwise be refused during the first two seconds.
    if (Time::Unscaled() - lastCheck < MIN_SECONDS_BETWEEN_PROBES && !firstCheckingInProgress)
        return;
    lastCheck = Time::Unscaled();

    IConnectivityProbe& probe = Services::Get<IConnectivityProbe>();
    const std::string url =
        publicParseFailed ? SettingsConstants::OrlevantServerUrl() : SettingsConstants::PublicProbeUrl();
    const std::string target = publicParseFailed ? std::string("ORLEVANT") : probe.HostOf(url);
    // The choice of address is captured when the probe starts. If two overlapping probes to one
    // address both fail, they set the same new target and don't flip it back and forth.
    const auto onFinished = [this, asksMaker = publicParseFailed, target](const HttpResponse& reply) {
        const bool gaveTime = reply.Succeeded() && TakeServerTime(reply, target);
        if (!gaveTime)
            publicParseFailed = !asksMaker;
        CheckEnd(reply.Succeeded(), gaveTime);
    };
    probe.Probe(url, PROBE_TIMEOUT_SECONDS, Continuation(*this, onFinished));
}

/// Counts unscaled time: fast play is no reason for more traffic.
void InternetChecker::Update()
{
    m_secondsToAutoCheck -= Time::STEP;
    if (m_secondsToAutoCheck > 0)
        return;
    m_secondsToAutoCheck = AUTO_CHECK_TIME_SECONDS;
    CheckConnection();
}

void InternetChecker::OnApplicationPause(bool paused)
{
    if (!paused)
        CheckConnection();
}

// An unreadable date leaves the last known server time in place.
bool InternetChecker::TakeServerTime(const HttpResponse& reply, std::string_view target)
{
    const std::optional<DateTime> date = HttpText::ParseDate(reply.Header("DATE").value_or(""));
    if (date)
        PerRun<Connectivity>().serverTimeUtc = date;
    else
        Log::Error("{} FORMAT EXCEPTION", target);
    return date.has_value();
}

void InternetChecker::CheckEnd(bool isOnline, bool dispatchServerTime)
{
    // Stored before any signal goes out, so a listener that asks `isInternetAvailable` gets the
    // new value.
    const bool wasOnline = std::exchange(PerRun<Connectivity>().isAvailable, isOnline);
    if (isOnline)
        disconectedCount = 0;
    else
        NoConnectionHandler();

    // The exchange stands on the left so that it always runs and clears the flag, even when the
    // status changed too.
    if (std::exchange(firstCheckingInProgress, false) || isOnline != wasOnline)
        OnStatusChange().Dispatch(isOnline);
    if (dispatchServerTime)
        OnServerTimeRefresh().Dispatch();
}

void InternetChecker::NoConnectionHandler()
{
    // Three failures in a row are tolerated; the fourth and each one after it request the popup.
    // One success resets the count.
    if (++disconectedCount > TOLERATED_FAILURES)
        ScreenHolder::Instance().ShowScreen("AllwaysOnlinePopup");
}
} // namespace glimmerpot
