#include "platform/host/services/HouseBanner.hpp"

#include "platform/host/services/HouseAds.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(HouseBanner);

void HouseBanner::Update()
{
    const Vec2 screen = Application::ScreenSize();
    const float density = HouseAds::Density();
    Node& banner = GetNode();
    banner.SetScale({density, density});
    banner.SetSize({screen.x / density, banner.Size().y});
    banner.SetWorldPosition({0, (banner.Size().y * density - screen.y) / 2});

    Node& content = banner.Require("Content");
    content.SetScale(std::min(1.0f, banner.Size().x / content.Size().x));
}
} // namespace glimmerpot
