/*
 * Connects buttons to handlers so that each click plays the sound and is tracked before the
 * handler's own action runs.
 */
#include "app/components/ButtonBinding.hpp"

#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/SoundModel.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
void TrackClick(const Component& handler, std::string_view handlerName)
{
    // `typeid` on a reference to a polymorphic object gives its runtime class, so a derived view
    // is tracked under its own name.
    AnalyticsWrapper::TrackButtonClick(TypeName(typeid(handler)) + "/" + std::string(handlerName));
}

void ReportClick(const Component& handler, std::string_view handlerName)
{
    PlaySound(&SoundModel::ButtonClick);
    TrackClick(handler, handlerName);
}

Button& BindButton(Component& handler, std::string_view buttonName, std::string_view handlerName,
                   std::function<void()> action)
{
    auto& button = handler.GetNode().Require<Button>(buttonName);
    // The name is copied into a string because the view passed in may not outlive this call, while
    // the listener does.
    button.SignalClick.AddListener(handler, [&handler, name = std::string(handlerName), action = std::move(action)] {
        ReportClick(handler, name);
        action();
    });
    return button;
}
} // namespace glimmerpot
