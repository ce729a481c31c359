#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// The settings: sound, notifications, the social account, the player's id, and the ways to the other dialogs.
class OptionsPopupView : public PopupView
{
public:
    void Init(const ViewParams&) override { Refresh(); }
    void FadeIn() override { RiseIn(); }

private:
    void Awake() override;
    /// Linking an account that has no record yet changes no profile, so no signal tells of it.
    void Update() override { RefeshFBText(); }
    void BindPopupButton(std::string_view buttonName, std::string_view handlerName, const char* popupId);
    void Refresh();
    void RefeshFBText();
    void ShowSwitch(std::string_view buttonName, bool on, bool animated);

    void SoundButtonClick();
    void NotifButtonClick();
    void CopyGuidButtonClick();
    static void FacebookClick();
};
} // namespace glimmerpot
