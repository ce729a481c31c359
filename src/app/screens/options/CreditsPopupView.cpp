#include "app/screens/options/CreditsPopupView.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(CreditsPopupView);

namespace
{
constexpr float PAUSE_SECONDS = 1.5f;
constexpr float SPEED = 50;
constexpr float FIRST_Y = -400;
constexpr float LAST_Y = 900;
} // namespace

void CreditsPopupView::Awake()
{
    _ScrollerContainer = &GetNode().Require("ScrollerContainer");
    BindCloseButton("CloseButton", "CloseButtonClick");
}

void CreditsPopupView::Init(const ViewParams& initParams)
{
    m_StartDelay = PAUSE_SECONDS;
    _ScrollerContainer->SetLocalY(FIRST_Y);
    PopupView::Init(initParams);
}

void CreditsPopupView::Update()
{
    m_StartDelay -= Time::Delta();
    if (m_StartDelay > 0)
        return;
    const float y = _ScrollerContainer->LocalPosition().y + SPEED * Time::Delta();
    _ScrollerContainer->SetLocalY(y > LAST_Y ? FIRST_Y : y);
}
} // namespace glimmerpot
