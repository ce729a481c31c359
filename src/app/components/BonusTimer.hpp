#pragma once

#include <string>

namespace glimmerpot
{
/// The wait between two bonuses of one kind: a named timer in the profile. Without a time manager it does not exist.
class BonusTimer
{
public:
    constexpr BonusTimer(const char* id, float seconds) : m_id(id), m_seconds(seconds) {}

    bool Exists() const;
    bool IsExpired() const;
    /// "59:59"; "n/a" when it does not exist.
    std::string TimeLeft() const;
    /// -1 when it does not exist.
    float SecondsLeft() const;

    /// Starts the whole wait over, and marks the profile and the game state for saving.
    void Restart() const;
    /// Gives a player who has no such timer one that has run out. Returns whether it did.
    bool CreateExpiredIfMissing() const;

private:
    const char* m_id;
    float m_seconds;
};
} // namespace glimmerpot
