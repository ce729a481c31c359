#pragma once

#include "app/loadGame/LoadGameLoading.hpp"

namespace glimmerpot
{
class Button;

/// Lets a returning player sign in with the social network or as a guest, once the device is online.
class LoadGameLoginScript : public LoadGameLoading
{
public:
    void Init(const ViewParams& initParams) override;

private:
    void Awake() override;
    void ResetButtons();
    void EnableButtons(bool enabled);

    Handle<Button> FbLoginButton;
    Handle<Button> GuestButton;
};
} // namespace glimmerpot
