#pragma once

namespace glimmerpot
{
/// The once-a-second beat on which changed records are written. It counts game time, so fast play saves more often.
class SavePoll
{
public:
    static constexpr float REFRESH_SAVE_TIME = 1.0f;

    bool IsDueAfter(float seconds)
    {
        m_saveTime -= seconds;
        if (m_saveTime > 0)
            return false;
        m_saveTime = REFRESH_SAVE_TIME;
        return true;
    }

private:
    float m_saveTime = REFRESH_SAVE_TIME;
};
} // namespace glimmerpot
