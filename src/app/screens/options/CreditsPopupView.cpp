#include "app/screens/options/CreditsPopupView.hpp"

#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(CreditsPopupView);

namespace
{
constexpr float PAUSE_SECONDS = 1.5f;
// In world units of a window 1080 pixels high. The credits grow with the window, and so do these, so that every line
// passes through the panel at any size.
constexpr float REFERENCE_HEIGHT = 1080;
constexpr float SPEED = 50;
constexpr float FIRST_Y = -400;
constexpr float LAST_Y = 900;
constexpr float LOWEST_Y = -550;
} // namespace

void CreditsPopupView::Awake()
{
    _ScrollerContainer = &GetNode().Require("ScrollerContainer");
    BindCloseButton("CloseButton", "CloseButtonClick");
}

void CreditsPopupView::Init(const ViewParams& initParams)
{
    m_StartDelay = PAUSE_SECONDS;
    m_ScrollY = FIRST_Y;
    PlaceContainer();
    PopupView::Init(initParams);
}

void CreditsPopupView::Update()
{
    m_StartDelay -= Time::Delta();
    if (m_StartDelay <= 0)
    {
        m_ScrollY += SPEED * Time::Delta();
        if (m_ScrollY > LAST_Y || m_ScrollY < LOWEST_Y)
            m_ScrollY = FIRST_Y;
    }
    // Also while they wait, for a window that changes size.
    PlaceContainer();
}

void CreditsPopupView::PlaceContainer()
{
    const float windowScale = Application::ScreenSize().y / REFERENCE_HEIGHT;
    _ScrollerContainer->SetWorldPosition({_ScrollerContainer->WorldPosition().x, m_ScrollY * windowScale});
}
} // namespace glimmerpot
