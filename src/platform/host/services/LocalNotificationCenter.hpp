#pragma once

#include "platform/core/Signal.hpp"
#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/INotificationCenter.hpp"

#include <set>

namespace glimmerpot
{
class DataDirectory;

/// The service "notifications": keeps the schedule in a file and delivers what falls due while the game runs. A desktop
/// has no permission dialog, so permission is given unless the service is told to deny it.
class LocalNotificationCenter final : public INotificationCenter, private ServiceSwitchboard::Line
{
public:
    LocalNotificationCenter(ServiceSwitchboard& switchboard, const DataDirectory& directory);
    ~LocalNotificationCenter() override { SaveIfChanged(); }

    void RequestPermission() override;
    Permission GetPermission() const override;
    void RegisterChannel(const NotificationChannel& channel) override { m_channelIds.insert(channel.id); }
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    /// Earliest first.
    const std::vector<LocalNotification>& Scheduled() const { return m_scheduled; }
    /// In this run.
    const std::vector<LocalNotification>& Delivered() const { return m_delivered; }

    Signal<const LocalNotification&> SignalDelivered;

private:
    void Poll(float unscaledSeconds) override;
    void Deliver(const LocalNotification& notification);
    void SaveIfChanged();

    const DataDirectory& m_directory;
    ServiceChannel m_channel;
    std::set<std::string> m_channelIds;
    std::vector<LocalNotification> m_scheduled;
    std::vector<LocalNotification> m_delivered;
    Permission m_permission = Permission::NotRequested;
    bool m_isChanged = false;
};
} // namespace glimmerpot
