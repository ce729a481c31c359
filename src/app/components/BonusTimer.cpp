/*
 * Answers questions about one named timer by passing its id to the TimeManager, and starts it
 * over. Without a manager, Exists and IsExpired give false and SecondsLeft gives -1.
 */
#include "app/components/BonusTimer.hpp"

#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"

namespace glimmerpot
{
bool BonusTimer::Exists() const
{
    return TimeManager::Find() && TimeManager::Instance()->IsExist(m_id);
}

bool BonusTimer::IsExpired() const
{
    return TimeManager::Find() && TimeManager::Instance()->IsExpired(m_id);
}

std::string BonusTimer::TimeLeft() const
{
    return TimeManager::Instance()->GetTimerInfoExpireteTimeFormat(m_id);
}

float BonusTimer::SecondsLeft() const
{
    return TimeManager::Find() ? TimeManager::Instance()->GetTimerInfoExpireteTimeFormatFloat(m_id) : -1;
}

void BonusTimer::Restart() const
{
    // Created before the two saves, so that they cover the new timer.
    TimeManager::Instance()->CreateTimer(m_id, m_seconds);
    ProfileHelper::Profile().Save();
    GameModel::Instance().Save();
}

bool BonusTimer::CreateExpiredIfMissing() const
{
    // An existing timer is left untouched, whether running or expired.
    if (Exists())
        return false;
    // A timer has to exist before it can be set expired.
    TimeManager::Instance()->CreateTimer(m_id, m_seconds);
    TimeManager::Instance()->SetExpiredIfRunning(m_id);
    return true;
}
} // namespace glimmerpot
