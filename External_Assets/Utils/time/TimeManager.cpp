/*
 * Keeps named timers in a caller's record and moves each from the running map to the expired map
 * once the clock reaches its expiry. The clock is the last server time plus the real time since,
 * or the device's UTC when there is none. Refresh does the moving; a five-second update calls it,
 * and so do the queries by id, so asking about a timer can run expiry listeners. Init must supply
 * the record before other members use it. Listeners live in this object, not in the record, so
 * replacing the record leaves them registered.
 */
#include "External_Assets/Utils/time/TimeManager.hpp"

#include "External_Assets/Utils/ErrorReport.hpp"
#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "External_Assets/Utils/time/DateTimeHelper.hpp"
#include "platform/scene/Time.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr float REFRESH_INTERVAL = 5;
constexpr double REFRESH_THROTTLE = 0.95;

void SetExpiry(TimerInfoVO& timer, DateTime expiry)
{
    timer._ExpirateDateTime = expiry;
    timer._ExpirateDateTimeString = expiry.ToIso();
}

std::vector<TimerInfoVO> ListOf(const TimeManagerVO::Timers& timers)
{
    std::vector<TimerInfoVO> list;
    for (const auto& [id, timer] : timers)
        list.push_back(timer);
    return list;
}

// Without a deadline every id is returned; an expiry equal to the deadline counts as due. The ids
// are copies, so callers can change the map while they go through them.
std::vector<std::string> IdsDueBy(const TimeManagerVO::Timers& timers, std::optional<DateTime> deadline)
{
    std::vector<std::string> ids;
    for (const auto& [id, timer] : timers)
        if (!deadline || timer._ExpirateDateTime <= *deadline)
            ids.push_back(id);
    return ids;
}

std::vector<std::string> IdsOf(const TimeManagerVO::Timers& timers)
{
    return IdsDueBy(timers, std::nullopt);
}

/// A clock that was ahead when the timer started and has been set right since would otherwise leave it waiting for
/// far longer than it was started with: a timer never has more time left than its duration.
void LimitToDuration(TimeManagerVO::Timers& timers, DateTime now)
{
    // If a 60 s timer shows 3660 s left after the clock went back an hour, its expiry becomes 60 s
    // from now.
    for (auto& [id, timer] : timers)
        if (timer._ExpirateDateTime.SecondsSince(now) > timer._Duration)
            SetExpiry(timer, now.AddSeconds(timer._Duration));
}
} // namespace

void TimeManager::Init(TimeManagerVO& timeManagerVO, std::optional<DateTime> synchTime)
{
    TimeManager& timers = PerRun<TimeManager>();
    timers.m_TimeManagerVO = &timeManagerVO;
    // Forgets the throttle of the earlier record, so the first refresh on this one looks at its
    // timers at once.
    timers.m_lastExpiration.reset();
    timers.SynchServerTime(synchTime);
    CallBackManager::AddUpdate(
        timers, "Refresh", [&timers] { timers.Refresh(); }, REFRESH_INTERVAL);
}

TimeManager* TimeManager::Find()
{
    return RunState().Find<TimeManager>();
}

TimeManager* TimeManager::Instance()
{
    TimeManager* timers = Find();
    if (!timers)
        ErrorReport::Send("TimeManager/Instance/error: m_Instance == null");
    return timers;
}

bool TimeManager::IsExpirated(DateTime date)
{
    const TimeManager* timers = Instance();
    return timers && timers->GetCurrentTime() >= date;
}

void TimeManager::SynchServerTime(std::optional<DateTime> synchTime)
{
    m_synchTime = synchTime;
    m_timeOffset = Time::Real();
}

DateTime TimeManager::GetCurrentTime() const
{
    // Synchronised to 12:00:00 at real time 40, the clock reads 12:01:00 at real time 100,
    // whatever the device's clock says meanwhile.
    return m_synchTime ? m_synchTime->AddSeconds(Time::Real() - m_timeOffset) : Time::UtcNow();
}

bool TimeManager::CreateTimer(const std::string& id, float expiredSecond)
{
    // Must be asked before the timer is stored, or the answer would be true for every id.
    const bool existed = IsExist(id);
    TimerInfoVO timer{._Id = id, ._Duration = expiredSecond};
    SetExpiry(timer, GetCurrentTime().AddSeconds(expiredSecond));
    m_TimeManagerVO->_RunningTimer[id] = std::move(timer);
    // Starting an expired timer over must drop its old entry, to keep the id in one map only.
    m_TimeManagerVO->_ExpiredTimer.erase(id);
    TimeManagerChanged();
    return existed;
}

void TimeManager::RemoveTimer(const std::string& id)
{
    m_TimeManagerVO->_RunningTimer.erase(id);
    m_TimeManagerVO->_ExpiredTimer.erase(id);
    TimeManagerChanged();
}

// Ends the timer now and calls the listeners for its id, but not SignalExpiredTimer. The expiry is
// moved to the present first, so that the expired entry does not show time left.
bool TimeManager::SetExpiredIfRunning(const std::string& id)
{
    const auto running = m_TimeManagerVO->_RunningTimer.find(id);
    if (running == m_TimeManagerVO->_RunningTimer.end())
        return false;
    SetExpiry(running->second, GetCurrentTime());
    RunCallbacks(id, MoveToExpired(id));
    TimeManagerChanged();
    return true;
}

bool TimeManager::UpdateTimerIfRunning(const std::string& id, float addSecond)
{
    const auto running = m_TimeManagerVO->_RunningTimer.find(id);
    if (running == m_TimeManagerVO->_RunningTimer.end())
        return false;
    TimerInfoVO& timer = running->second;
    SetExpiry(timer, timer._ExpirateDateTime.AddSeconds(addSecond));
    // Without a longer duration, LimitToDuration would cut the extension off again. A 60 s timer
    // with 50 s left and 30 s added gets a duration of 80; taking time away leaves it at 60.
    timer._Duration =
        std::max(timer._Duration, static_cast<float>(timer._ExpirateDateTime.SecondsSince(GetCurrentTime())));
    // A negative change may have made the timer due, so the throttle is bypassed. When Refresh
    // moves a timer it sends the change signal itself.
    if (!Refresh(true))
        TimeManagerChanged();
    return true;
}

void TimeManager::SetAllRuningToTime(float time)
{
    for (const std::string& id : IdsOf(m_TimeManagerVO->_RunningTimer))
        CreateTimer(id, time);
    Refresh();
}

void TimeManager::ExpiredAll()
{
    // A listener may remove a timer that is still ahead in this list; SetExpiredIfRunning then
    // finds nothing and skips it.
    for (const std::string& id : IdsOf(m_TimeManagerVO->_RunningTimer))
        SetExpiredIfRunning(id);
}

bool TimeManager::Refresh(bool immediately)
{
    if (!immediately && m_lastExpiration && Time::Now() <= *m_lastExpiration)
        return false;
    // Set before any listener runs, so a query made from a listener returns from its own Refresh
    // without starting another pass. After a pass at game time 10, ordinary calls do nothing up to
    // 10.95.
    m_lastExpiration = Time::Now() + REFRESH_THROTTLE;
    LimitToDuration(m_TimeManagerVO->_RunningTimer, GetCurrentTime());

    // All of them move before anyone hears of it, since a listener may start or remove timers.
    TimeManagerVO::Timers expired;
    for (const std::string& id : IdsDueBy(m_TimeManagerVO->_RunningTimer, GetCurrentTime()))
        expired[id] = MoveToExpired(id);
    // Goes through local copies in the order of their ids, not of their expiry times. For each
    // timer the general signal comes before the listeners of its id, and the change signal follows
    // once for the whole batch.
    for (const auto& [id, timer] : expired)
    {
        SignalExpiredTimer.Dispatch(timer);
        RunCallbacks(id, timer);
    }
    if (!expired.empty())
        TimeManagerChanged();
    return !expired.empty();
}

bool TimeManager::IsRunning(const std::string& id)
{
    Refresh();
    return m_TimeManagerVO->_RunningTimer.contains(id);
}

bool TimeManager::IsExpired(const std::string& id)
{
    Refresh();
    return m_TimeManagerVO->_ExpiredTimer.contains(id);
}

const TimerInfoVO* TimeManager::GetTimerInfo(const std::string& id)
{
    Refresh();
    return FindTimer(id);
}

std::vector<TimerInfoVO> TimeManager::GetExpiredIds() const
{
    return ListOf(m_TimeManagerVO->_ExpiredTimer);
}

std::vector<TimerInfoVO> TimeManager::GetRunningIds() const
{
    return ListOf(m_TimeManagerVO->_RunningTimer);
}

double TimeManager::GetTimerInfoExpireteTime(const TimerInfoVO& timer) const
{
    // The cap matters between two refreshes, when the clock may have gone back but LimitToDuration
    // has not yet corrected the expiry.
    return std::min(timer._ExpirateDateTime.SecondsSince(GetCurrentTime()), double{timer._Duration});
}

float TimeManager::GetTimerInfoExpireteTimeFormatFloat(const std::string& timerId)
{
    const TimerInfoVO* timer = GetTimerInfo(timerId);
    return timer ? static_cast<float>(GetTimerInfoExpireteTime(*timer)) : -1;
}

std::string TimeManager::GetTimerInfoExpireteTimeFormat(const std::string& timerId)
{
    const TimerInfoVO* timer = GetTimerInfo(timerId);
    return timer ? GetTimerInfoExpireteTimeFormat(*timer) : "n/a";
}

std::string TimeManager::GetTimerInfoExpireteTimeFormat(const TimerInfoVO& timer) const
{
    return DateTimeHelper::FormatTimeIntervalDigital(
        static_cast<float>(timer._ExpirateDateTime.SecondsSince(GetCurrentTime())));
}

std::string TimeManager::GetTimerInfoExpireTimeSecondsString(const std::string& timerId)
{
    const TimerInfoVO* timer = GetTimerInfo(timerId);
    return std::to_string(timer ? MathHelper::Truncate(GetTimerInfoExpireteTime(*timer)) : 0) + 's';
}

// The timer need not exist yet, and the action stays registered over restarts. A second action
// from the same owner is ignored, and the first one stays.
void TimeManager::AddSignalExpired(const std::string& id, const Object& owner, ExpiredCallback::Listener action)
{
    ExpiredCallback& callbacks = m_SignalExpiredTimerById[id];
    if (!callbacks.HasListener(owner))
        callbacks.AddListener(owner, std::move(action));
}

void TimeManager::RemoveSignalExpired(const std::string& id, const Object& owner)
{
    m_SignalExpiredTimerById[id].RemoveListeners(owner);
}

const TimerInfoVO* TimeManager::FindTimer(const std::string& id) const
{
    for (const TimeManagerVO::Timers* timers : {&m_TimeManagerVO->_ExpiredTimer, &m_TimeManagerVO->_RunningTimer})
        if (const auto found = timers->find(id); found != timers->end())
            return &found->second;
    return nullptr;
}

// The id must be running: extract yields an empty node for a missing key, and reading that is
// undefined. Both callers take the id from the running map first. The result is a copy, which
// stays usable if a listener removes the timer.
TimerInfoVO TimeManager::MoveToExpired(const std::string& id)
{
    const auto entry = m_TimeManagerVO->_RunningTimer.extract(id);
    entry.mapped()._IsExpired = true;
    return m_TimeManagerVO->_ExpiredTimer[id] = entry.mapped();
}

void TimeManager::RunCallbacks(const std::string& id, const TimerInfoVO& timer)
{
    // Looks the id up without creating an entry. Map entries keep their place, so a listener can
    // register for another id while this signal is being dispatched.
    if (const auto callbacks = m_SignalExpiredTimerById.find(id); callbacks != m_SignalExpiredTimerById.end())
        callbacks->second.Dispatch(timer);
}
} // namespace glimmerpot
