#include "platform/host/services/LocalNotificationCenter.hpp"

#include "platform/scene/Time.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "platform/storage/Json.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr std::string_view SCHEDULE_FILE = "notifications.json";

struct StoredNotification : LocalNotification
{
    void MapJson(JsonMapper& json)
    {
        json.Field("id", id);
        json.Field("channel", channelId);
        json.Field("title", title);
        json.Field("text", text);
        json.Field("fireTime", fireTime);
    }
};

using StoredSchedule = std::vector<StoredNotification>;
} // namespace

LocalNotificationCenter::LocalNotificationCenter(ServiceSwitchboard& switchboard, const DataDirectory& directory)
    : Line(switchboard), m_directory(directory), m_channel(switchboard, "notifications", {"deny"})
{
    if (const auto stored = Json::TryRead<StoredSchedule>(directory.Read(SCHEDULE_FILE).value_or("[]")))
        m_scheduled.assign(stored->begin(), stored->end());
}

void LocalNotificationCenter::RequestPermission()
{
    m_permission = Permission::Pending;
    m_channel.Tell([this] { m_permission = Permission::Allowed; });
}

INotificationCenter::Permission LocalNotificationCenter::GetPermission() const
{
    return m_permission == Permission::Allowed && m_channel.InMode("deny") ? Permission::Denied : m_permission;
}

void LocalNotificationCenter::Schedule(const LocalNotification& notification)
{
    if (!m_channelIds.contains(notification.channelId))
        return;
    Cancel(notification.id);
    m_scheduled.insert(std::ranges::upper_bound(m_scheduled, notification.fireTime, {}, &LocalNotification::fireTime),
                       notification);
    m_isChanged = true;
}

void LocalNotificationCenter::Cancel(int id)
{
    m_isChanged |= std::erase_if(m_scheduled, [id](const LocalNotification& other) { return other.id == id; }) > 0;
}

void LocalNotificationCenter::CancelAll()
{
    m_isChanged |= !std::exchange(m_scheduled, {}).empty();
}

/// A whole series that was scheduled in one frame is saved in one write.
void LocalNotificationCenter::Poll(float /*unscaledSeconds*/)
{
    const bool isPermissionSettled = m_permission == Permission::Allowed;
    while (isPermissionSettled && !m_scheduled.empty() && m_scheduled.front().fireTime <= Time::LocalNow())
    {
        m_channel.Tell([this, due = m_scheduled.front()] { Deliver(due); });
        Cancel(m_scheduled.front().id);
    }
    SaveIfChanged();
}

void LocalNotificationCenter::Deliver(const LocalNotification& notification)
{
    if (m_channel.IsFailing() || GetPermission() != Permission::Allowed)
        return;
    m_delivered.push_back(notification);
    SignalDelivered.Dispatch(notification);
}

void LocalNotificationCenter::SaveIfChanged()
{
    if (!std::exchange(m_isChanged, false))
        return;
    StoredSchedule stored;
    for (const LocalNotification& notification : m_scheduled)
        stored.push_back({notification});
    m_directory.Write(SCHEDULE_FILE, Json::Write(stored));
}
} // namespace glimmerpot
