#pragma once

#include "platform/core/Object.hpp"
#include "platform/services/INotificationCenter.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace glimmerpot
{
/// Shows notifications on the desktop, from a thread of its own because the desktop may be slow to answer. Of several
/// that come at once only the last is shown. Where there is no notification service it stays silent.
class DesktopNotifier : public Object
{
public:
    explicit DesktopNotifier(std::string applicationName) : m_applicationName(std::move(applicationName)) {}

    void Show(const LocalNotification& notification);

private:
    void Run(const std::stop_token& stop);
    std::optional<LocalNotification> AwaitNext(const std::stop_token& stop);

    std::string m_applicationName;
    std::mutex m_mutex;
    std::condition_variable_any m_arrived;
    std::optional<LocalNotification> m_next;
    /// Started by the first notification. It stands last so that it ends first.
    std::jthread m_thread;
};
} // namespace glimmerpot
