/*
 * Offers two ways to sign in and keeps both buttons in step. They are set when the screen opens
 * and at each connection change, and a press turns both off before the sign-in starts.
 */
#include "app/loadGame/LoadGameLoginScript.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/components/InternetChecker.hpp"
#include "app/model/user/UserModel.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LoadGameLoginScript);

void LoadGameLoginScript::Awake()
{
    // The base class fills in the warning text, which this override would otherwise drop.
    LoadGameLoading::Awake();
    FbLoginButton = BindButton(*this, "FbLoginButton", "HandlerFbLoginButtonClick", [this] {
        // Switching both off first keeps a second press from starting another sign-in.
        EnableButtons(false);
        UserModel::Instance().LoginWithFacebook();
    });
    GuestButton = BindButton(*this, "GuestButton", "HandlerGuestButtonClick", [this] {
        EnableButtons(false);
        UserModel::Instance().LoginAnonymous();
    });
    // The reported value is ignored, because ResetButtons reads the connection itself and also
    // looks at the sign-in.
    InternetChecker::OnStatusChange().AddListener(this, [this](bool) { ResetButtons(); });
}

void LoadGameLoginScript::Init(const ViewParams& initParams)
{
    ScreenView::Init(initParams);
    ResetButtons();
}

/// A sign-in under way keeps them off, whatever the connection does meanwhile.
void LoadGameLoginScript::ResetButtons()
{
    EnableButtons(InternetChecker::isInternetAvailable() && !UserModel::Instance().IsSigningIn());
}

void LoadGameLoginScript::EnableButtons(bool enabled)
{
    FbLoginButton->SetInteractable(enabled);
    GuestButton->SetInteractable(enabled);
}
} // namespace glimmerpot
