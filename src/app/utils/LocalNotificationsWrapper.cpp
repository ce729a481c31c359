/*
 * Hands the game's notifications to the platform's notification centre and takes them back by id.
 * Scheduling puts each message on one shared channel, while cancelling clears either everything or
 * one run of consecutive ids that starts at the id kept in the game state.
 */
#include "app/utils/LocalNotificationsWrapper.hpp"

#include "app/model/GameModel.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/INotificationCenter.hpp"

#include <algorithm>
#include <limits>

namespace glimmerpot
{
namespace
{
constexpr const char* CHANNEL_ID = "game";
constexpr const char* CHANNEL_NAME = "Game Notifications";
} // namespace

void LocalNotificationsWrapper::SendNotificationSimple(int id, std::int64_t delayInSeconds, const std::string& title,
                                                       const std::string& message, bool isNotificationEnabled)
{
    if (!isNotificationEnabled)
        return;
    auto& center = Services::Get<INotificationCenter>();
    // Registered before each scheduling, so that the channel exists when the notification names
    // it.
    center.RegisterChannel({.id = CHANNEL_ID,
                            .name = CHANNEL_NAME,
                            .description = CHANNEL_NAME,
                            .group = {},
                            .importance = NotificationChannel::DEFAULT_IMPORTANCE,
                            .canBypassDoNotDisturb = true,
                            .canShowBadge = true,
                            .enablesLights = false,
                            .enablesVibration = false,
                            .vibrationPattern = {},
                            .lockScreenVisibility = NotificationChannel::LOCK_SCREEN_PRIVATE});
    center.Schedule({id, CHANNEL_ID, title, message, Time::LocalNow().AddSeconds(static_cast<double>(delayInSeconds))});
}

void LocalNotificationsWrapper::CancelAllNotifications()
{
    Services::Get<INotificationCenter>().CancelAll();
}

void LocalNotificationsWrapper::CancelNotification(std::span<const std::int64_t> times)
{
    // The run includes both ends: a base of 40 with three times cancels 40, 41, 42 and 43, and
    // with an empty span just 40.
    const std::int64_t base = GameModel::Instance()._GameStateVo.LastNotificationLuckySpinBonusId;
    const std::int64_t last = std::min<std::int64_t>(base + std::ssize(times), std::numeric_limits<int>::max());
    // Counted in 64 bits, as an int could not step past its maximum to end the loop.
    for (std::int64_t id = base; id <= last; ++id)
        Services::Get<INotificationCenter>().Cancel(static_cast<int>(id));
}
} // namespace glimmerpot
