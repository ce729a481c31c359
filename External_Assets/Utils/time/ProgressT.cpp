#include "External_Assets/Utils/time/ProgressT.hpp"

#include <algorithm>

namespace glimmerpot
{

void ProgressT::SetSettings(int times, float firstDelay, float delay)
{
    m_times = times;
    m_firstTimeDelay = firstDelay;
    m_delayTime = delay;
    Reset(true);
}

void ProgressT::Reset(bool resetFirstDelay)
{
    m_cTimes = m_times;
    m_cDelayTime = m_delayTime;
    if (resetFirstDelay)
        m_cFirstTimeDelay = m_firstTimeDelay;
    SetT(0);
}

float ProgressT::Update(float speed, float deltaTime)
{
    if (m_progressCompleted || m_times == 0)
    {
        m_progressCompleted = true;
        return GetT();
    }
    m_cFirstTimeDelay -= deltaTime;
    if (m_cFirstTimeDelay > 0)
        return GetT();

    if (m_t > 1)
    {
        m_cDelayTime -= deltaTime;
        if (m_cDelayTime <= 0)
            EndRun();
    }
    m_t += speed;
    return GetT();
}

float ProgressT::GetT() const
{
    return std::min(m_t, 1.0f);
}

void ProgressT::SetT(float t)
{
    m_t = t;
    m_progressCompleted = false;
}

void ProgressT::SetFirstTimeProgress(float progress)
{
    m_cFirstTimeDelay = (1 - progress) * m_firstTimeDelay;
    m_progressCompleted = false;
}

void ProgressT::EndRun()
{
    if (m_cTimes == 1)
    {
        m_progressCompleted = true;
        m_t = 1;
        return;
    }
    if (m_cTimes > 1)
        --m_cTimes;
    m_t = 0;
    m_cDelayTime = m_delayTime;
    if (_callBackCurrentTimeCompleted)
        _callBackCurrentTimeCompleted();
}

} // namespace glimmerpot
