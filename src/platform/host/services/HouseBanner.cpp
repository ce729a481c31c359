#include "platform/host/services/HouseBanner.hpp"

#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(HouseBanner);

void HouseBanner::Update()
{
    const Vec2 screen = Application::ScreenSize();
    const float height = GetNode().Size().y;
    GetNode().SetSize({screen.x, height});
    GetNode().SetWorldPosition({0, (height - screen.y) / 2});

    Node& content = GetNode().Require("Content");
    content.SetScale(std::min(1.0f, screen.x / content.Size().x));
}
} // namespace glimmerpot
