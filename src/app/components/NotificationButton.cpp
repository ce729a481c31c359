/*
 * Switches the badge by the sign of the count; the text is written even while the badge is hidden.
 */
#include "app/components/NotificationButton.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(NotificationButton);

void NotificationButton::SetNotifications(int count)
{
    GetNode().Require("Notification").SetActive(count > 0);
    GetNode().Require<Text>("NotificationText").SetText(std::to_string(count));
}
} // namespace glimmerpot
