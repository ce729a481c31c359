/*
 * Shows the consent popup and wires its three buttons: two open the legal texts, and the third
 * records the consent, closes the popup and starts the automatic login. Acceptance is the only
 * path here that leads on to the login.
 */
#include "app/loadGame/PrivacyPolicyPopupView.hpp"

#include "app/SettingsConstants.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/SoundModel.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/web/WebAddressPopupView.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PrivacyPolicyPopupView);

namespace
{
constexpr float FADE_SECONDS = 0.4f;
}

void PrivacyPolicyPopupView::Awake()
{
    // Not BindButton: no click is reported before the player has agreed.
    const auto onClick = [this](std::string_view button, std::function<void()> action) {
        // Require looks the button up by name in this popup's node, and the action is moved into
        // the listener.
        GetNode().Require<Button>(button).SignalClick.AddListener(this, std::move(action));
    };
    onClick("AcceptButton", AcceptButtonClick);
    onClick("PrivacyPolicyButton",
            [] { WebAddressPopupView::Open("PRIVACY POLICY", SettingsConstants::PrivacyPolicyUrl()); });
    onClick("TermsAndConditionsButton",
            [] { WebAddressPopupView::Open("TERMS OF SERVICE", SettingsConstants::TermsOfServiceUrl()); });
}

void PrivacyPolicyPopupView::FadeIn()
{
    Node& panel = GetNode().Require("Panel");
    // A fade still running from an earlier opening would go on changing the alpha, so it is
    // stopped before the panel is set to 0.
    Tweens::Kill(panel);
    panel.SetAlpha(0);
    Tweens::Fade(panel, 1, FADE_SECONDS).SetEase(Ease::Linear);
}

void PrivacyPolicyPopupView::AcceptButtonClick()
{
    PlaySound(&SoundModel::ButtonClick);
    // The flag is set before Save so that the stored state includes it, and the login comes last,
    // once the consent is recorded and the popup has been told to close.
    GameModel::Instance()._GameStateVo.IsPrivacyPolicyAccepted = true;
    GameModel::Instance().Save(true);
    ScreenHolder::Instance().ClosePopup("PrivacyPolicyPopup");
    UserModel::Instance().TryAutoLogin();
}
} // namespace glimmerpot
