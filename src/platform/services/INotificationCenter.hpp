#pragma once

#include "platform/core/DateTime.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace glimmerpot
{
struct NotificationChannel
{
    static constexpr int DEFAULT_IMPORTANCE = 3;
    static constexpr int LOCK_SCREEN_PRIVATE = 0;

    std::string id;
    std::string name;
    std::string description;
    /// Empty for none.
    std::string group;
    int importance = DEFAULT_IMPORTANCE;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enablesLights = false;
    bool enablesVibration = false;
    /// Alternating off and on times in milliseconds; empty for none.
    std::vector<std::int64_t> vibrationPattern;
    int lockScreenVisibility = LOCK_SCREEN_PRIVATE;
};

struct LocalNotification
{
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    /// On the device's local clock.
    DateTime fireTime;
};

/// The device's local notifications. The schedule outlives the run.
class INotificationCenter
{
public:
    enum class Permission
    {
        NotRequested,
        Pending,
        Allowed,
        Denied
    };

    virtual ~INotificationCenter() = default;

    /// Nothing is delivered until it has been allowed.
    virtual void RequestPermission() = 0;
    virtual Permission GetPermission() const = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces one of the same id. One for an unregistered channel is dropped.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};
} // namespace glimmerpot
