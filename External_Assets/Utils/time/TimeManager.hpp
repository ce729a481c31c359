#pragma once

#include "External_Assets/Utils/time/TimeManagerVO.hpp"
#include "platform/core/Signal.hpp"

namespace glimmerpot
{
/// Named countdowns on a wall clock that follows the server's. They live in a record of the caller's, which is never
/// marked for saving here. A timer is running, then expired, until it is removed or started again.
class TimeManager : public Object
{
public:
    using ExpiredCallback = Signal<const TimerInfoVO&>;

    /// Starts the service on that record, in place of the record it worked on before. The record must outlive its use.
    static void Init(TimeManagerVO& timeManagerVO, std::optional<DateTime> synchTime);
    /// Null before the first `Init`.
    static TimeManager* Find();
    /// The same, but asking before the first `Init` is reported as an error: for callers that come after sign-in.
    static TimeManager* Instance();
    /// False before the first `Init`.
    static bool IsExpirated(DateTime date);

    /// Sets the clock to the server's; with no time given it is the device's.
    void SynchServerTime(std::optional<DateTime> synchTime);
    DateTime GetCurrentTime() const;

    /// Starts the timer, or starts it over. Returns whether it existed.
    bool CreateTimer(const std::string& id, float expiredSecond);
    void RemoveTimer(const std::string& id);
    bool SetExpiredIfRunning(const std::string& id);
    /// Moves the expiry, later for a positive time, and lengthens the duration to cover it.
    bool UpdateTimerIfRunning(const std::string& id, float addSecond);
    void SetAllRuningToTime(float time);
    void ExpiredAll();
    void RemoveExpireted() { m_TimeManagerVO->_ExpiredTimer.clear(); }
    void Clear() { *m_TimeManagerVO = {}; }

    /// Moves the timers that have run out and returns whether there were any. Unless told to hurry it looks at most
    /// once in 0.95 s of game time, so the queries below are cheap enough for every frame and at most that late.
    bool Refresh(bool immediately = false);

    bool IsExist(const std::string& id) const { return FindTimer(id) != nullptr; }
    bool IsRunning(const std::string& id);
    bool IsExpired(const std::string& id);
    /// Null for a missing id. Valid until the timers next change.
    const TimerInfoVO* GetTimerInfo(const std::string& id);
    std::vector<TimerInfoVO> GetExpiredIds() const;
    std::vector<TimerInfoVO> GetRunningIds() const;

    /// The seconds left, never more than the timer's duration; negative once they have passed.
    double GetTimerInfoExpireteTime(const TimerInfoVO& timer) const;
    /// -1 for a missing id.
    float GetTimerInfoExpireteTimeFormatFloat(const std::string& timerId);
    /// "59:59" or "01:00:00"; empty once the time has passed, "n/a" for a missing id.
    std::string GetTimerInfoExpireteTimeFormat(const std::string& timerId);
    std::string GetTimerInfoExpireteTimeFormat(const TimerInfoVO& timer) const;
    /// "12s"; "0s" for a missing id.
    std::string GetTimerInfoExpireTimeSecondsString(const std::string& timerId);

    /// Calls `action` whenever that timer expires. An owner has at most one action for an id.
    void AddSignalExpired(const std::string& id, const Object& owner, ExpiredCallback::Listener action);
    void RemoveSignalExpired(const std::string& id, const Object& owner);
    void TimeManagerChanged() { SignalTimeManagerChanged.Dispatch(); }

    /// For every timer that runs out by itself.
    ExpiredCallback SignalExpiredTimer;
    Signal<> SignalTimeManagerChanged;

private:
    const TimerInfoVO* FindTimer(const std::string& id) const;
    TimerInfoVO MoveToExpired(const std::string& id);
    void RunCallbacks(const std::string& id, const TimerInfoVO& timer);

    TimeManagerVO* m_TimeManagerVO = nullptr;
    std::optional<DateTime> m_synchTime;
    /// The real time since launch at which `m_synchTime` was the server's time.
    double m_timeOffset = 0;
    /// The game time up to which an ordinary refresh does nothing.
    std::optional<double> m_lastExpiration;
    std::map<std::string, ExpiredCallback> m_SignalExpiredTimerById;
};
} // namespace glimmerpot
