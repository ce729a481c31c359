#include "app/screens/options/CreditsPopupView.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(CreditsPopupView);

namespace
{
// In world units, so that the credits take as long on every screen.
constexpr float PAUSE_SECONDS = 1.5f;
constexpr float SPEED = 50;
constexpr float FIRST_Y = -400;
constexpr float LAST_Y = 900;
constexpr float LOWEST_Y = -550;

void PlaceAt(Node& container, float y)
{
    container.SetWorldPosition({container.WorldPosition().x, y});
}
} // namespace

void CreditsPopupView::Awake()
{
    _ScrollerContainer = &GetNode().Require("ScrollerContainer");
    BindCloseButton("CloseButton", "CloseButtonClick");
}

void CreditsPopupView::Init(const ViewParams& initParams)
{
    m_StartDelay = PAUSE_SECONDS;
    PlaceAt(*_ScrollerContainer, FIRST_Y);
    PopupView::Init(initParams);
}

void CreditsPopupView::Update()
{
    m_StartDelay -= Time::Delta();
    if (m_StartDelay > 0)
        return;
    const float y = _ScrollerContainer->WorldPosition().y + SPEED * Time::Delta();
    PlaceAt(*_ScrollerContainer, y > LAST_Y || y < LOWEST_Y ? FIRST_Y : y);
}
} // namespace glimmerpot
