#pragma once

#include "platform/scene/Component.hpp"

#include <functional>
#include <string_view>

namespace glimmerpot
{
class Button;

/// Sends "button_click" for "<class of handler>/<handlerName>".
void TrackClick(const Component& handler, std::string_view handlerName);
/// What every button does first: the click sound and `TrackClick`.
void ReportClick(const Component& handler, std::string_view handlerName);

/// Makes the button of that name below `handler`'s node report its click and then run `action`. Views are reused,
/// so bind once, in `Awake`.
Button& BindButton(Component& handler, std::string_view buttonName, std::string_view handlerName,
                   std::function<void()> action);
} // namespace glimmerpot
