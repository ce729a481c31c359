#include "platform/host/services/DesktopNotifier.hpp"

#include "platform/core/Log.hpp"

#include <libnotify/notify.h>

namespace glimmerpot
{
void DesktopNotifier::Show(const LocalNotification& notification)
{
    const std::scoped_lock lock(m_mutex);
    m_next = notification;
    m_arrived.notify_one();
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void DesktopNotifier::Run(const std::stop_token& stop)
{
    if (!notify_init(m_applicationName.c_str()))
        return;
    // One bubble serves them all, so that a new notification replaces the last.
    NotifyNotification* bubble = notify_notification_new(m_applicationName.c_str(), nullptr, nullptr);
    while (const std::optional<LocalNotification> next = AwaitNext(stop))
    {
        const std::string& title = next->title.empty() ? m_applicationName : next->title;
        notify_notification_update(bubble, title.c_str(), next->text.c_str(), nullptr);
        if (!notify_notification_show(bubble, nullptr))
            Log::Debug("The desktop shows no notifications");
    }
    g_object_unref(bubble);
    notify_uninit();
}

std::optional<LocalNotification> DesktopNotifier::AwaitNext(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, stop, [this] { return m_next.has_value(); });
    return std::exchange(m_next, std::nullopt);
}
} // namespace glimmerpot
