#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace glimmerpot
{
/// Schedules the game's local notifications, all on one channel.
class LocalNotificationsWrapper
{
public:
    LocalNotificationsWrapper() = delete;

    /// The delay runs on the device's local clock, not on the timers' corrected one.
    static void SendNotificationSimple(int id, std::int64_t delayInSeconds, const std::string& title,
                                       const std::string& message, bool isNotificationEnabled);
    static void CancelAllNotifications();
    /// Cancels the hourly bonus's last series: its first notification and one more for each of `times`.
    static void CancelNotification(std::span<const std::int64_t> times);
};
} // namespace glimmerpot
