#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

#include <string_view>

namespace glimmerpot
{
struct HttpResponse;

/// Probes the network every few seconds, learns the server time from the replies, and asks the player to go online
/// when the probes keep failing.
class InternetChecker : public Component, public Singleton<InternetChecker>
{
public:
    static constexpr float AUTO_CHECK_TIME_SECONDS = 3;

    /// The new availability when it changes, and after the first probe in any case.
    static Signal<bool>& OnStatusChange();
    /// After every reply with a readable date.
    static Signal<>& OnServerTimeRefresh();

    /// By the last finished probe.
    static bool isInternetAvailable();
    /// The date of the last reply that had one.
    static std::optional<DateTime> ServerTimeUtc();

    /// Probes now, unless a probe started less than two seconds ago.
    void CheckConnection();

private:
    void Start() override { CheckConnection(); }
    void Update() override;
    void OnApplicationPause(bool paused) override;

    /// False when the reply gave no time. `target` names the host asked in the error line.
    bool TakeServerTime(const HttpResponse& reply, std::string_view target);
    void CheckEnd(bool isOnline, bool dispatchServerTime);
    void NoConnectionHandler();

    bool firstCheckingInProgress = true;
    /// The probes stay with one target until it fails or gives no date.
    bool publicParseFailed = false;
    int disconectedCount = 0;
    double lastCheck = 0;
    float m_secondsToAutoCheck = AUTO_CHECK_TIME_SECONDS;
};
} // namespace glimmerpot
