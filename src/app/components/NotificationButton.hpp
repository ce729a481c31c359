#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// A badge with a count: the node "Notification" and the text "NotificationText".
class NotificationButton : public Component
{
public:
    /// Hides the badge unless the count is above zero.
    void SetNotifications(int count);
};
} // namespace glimmerpot
