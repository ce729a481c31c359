#include "platform/host/services/HouseAdView.hpp"

#include "platform/scene/Application.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(HouseAdView);

HouseAdView& HouseAdView::Show(std::string_view templateId, Completion onEnded)
{
    auto& view = Templates::Instantiate(templateId, Scene::Current().Root()).RequireComponent<HouseAdView>();
    view.m_onEnded = std::move(onEnded);
    return view;
}

void HouseAdView::Configure(const Attributes& attributes)
{
    attributes.Read("seconds", m_seconds);
    attributes.Read("closableAfter", m_closableAfter);
}

void HouseAdView::Awake()
{
    GetNode().Require<Button>("AdClose").SignalClick.AddListener(*this, [this] { End(); });
    Input::Current().SignalEvent.AddListener(*this, [this](const InputEvent& event) {
        if (event.kind != InputEvent::Kind::Back)
            return;
        Input::Current().ConsumeBack();
        if (IsClosable())
            End();
    });
    Refresh();
}

/// Counts frames, since the game under the ad may be running fast.
void HouseAdView::Update()
{
    m_elapsed += Time::STEP;
    m_elapsed < m_seconds ? Refresh() : End();
}

void HouseAdView::Refresh()
{
    Node& root = GetNode();
    const Vec2 scale = Application::ScreenSize() / root.Size();
    root.SetScale(std::min(scale.x, scale.y));
    root.Require("AdClose").SetActive(IsClosable());
    root.Require<Image>("AdProgress").SetFillAmount(m_elapsed / m_seconds);
    root.Require<Text>("AdCountdown").SetText(std::to_string(std::lround(std::ceil(m_seconds - m_elapsed))));
}

void HouseAdView::End()
{
    GetNode().Destroy();
    if (const Completion onEnded = std::exchange(m_onEnded, nullptr))
        onEnded(m_elapsed >= m_seconds);
}
} // namespace glimmerpot
