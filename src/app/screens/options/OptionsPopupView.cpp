/*
 * Connects the options panel to the game state, the sound model and the account. Refresh draws
 * everything from the current models and runs again whenever the user profile changes, so the
 * panel follows a sign-in or a log-out. The switch handlers change the model first and then redraw
 * their own switch with an animation.
 */
#include "app/screens/options/OptionsPopupView.hpp"

#include "External_Assets/QVFX/DynamicMaterialMulti.hpp"
#include "External_Assets/Utils/widgets/ToggleButtonBezec.hpp"
#include "app/MainContextBootstrap.hpp"
#include "app/SettingsConstants.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/model/server/ServerModel.hpp"
#include "app/model/user/FirebaseDB.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/options/TesterConsole.hpp"
#include "app/screens/web/WebAddressPopupView.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(OptionsPopupView);

namespace
{
// Pairs the node name of a switch with the middle part of its sprite name.
struct SwitchIcon
{
    std::string_view button;
    std::string_view icon;
};

/// The icon on each switch's line, struck off while the switch is off.
constexpr SwitchIcon SWITCH_ICONS[] = {{"SoundButton", "sound"}, {"NotifButton", "bell"}};

// Returns a reference, so a handler that assigns through it changes the live state, not a copy.
NewGameStateVo& GameState()
{
    return GameModel::Instance()._GameStateVo;
}

// Without a cloud connection the player counts as a guest too, so the button then reads Connect.
bool IsGuest()
{
    const auto& cloud = MainContextBootstrap::Instance().FirebaseDB;
    return !cloud || cloud->IsAnonymous();
}
} // namespace

void OptionsPopupView::Awake()
{
    BindCloseButton("CloseButton", "CloseButtonClick");
    BindButton(*this, "SoundButton", "SoundButtonClick", [this] { SoundButtonClick(); });
    BindButton(*this, "NotifButton", "NotifButtonClick", [this] { NotifButtonClick(); });
    BindButton(*this, "CopyGuidButton", "CopyGuidButtonClick", [this] { CopyGuidButtonClick(); });
    BindButton(*this, "FacebookButton", "FacebookClick", FacebookClick);
    BindButton(*this, "TermsAndCoindtionButton", "TermsAndConditionButtonClick",
               [] { WebAddressPopupView::Open("TERMS OF SERVICE", SettingsConstants::TermsOfServiceUrl()); });
    BindPopupButton("InsertCodeButton", "InsertCodeButtonClick", "ServiceKeyPopup");
    BindPopupButton("ExitButton", "ExitButtonClick", "ExitGamePopup");
    BindPopupButton("DeleteProfileButton", "DeleteProfileButtonClick", "DeleteProfilePopup");
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().AddListener(this, [this] { Refresh(); });
}

// The click handler keeps the bare pointer popupId, so the text must outlive the button; pass a
// string literal, as Awake does.
void OptionsPopupView::BindPopupButton(std::string_view buttonName, std::string_view handlerName, const char* popupId)
{
    BindButton(*this, buttonName, handlerName, [popupId] { ScreenHolder::Instance().ShowScreen(popupId); });
}

void OptionsPopupView::Refresh()
{
    // No animation here: the switch is brought in line with the state, not flipped by the player.
    ShowSwitch("NotifButton", GameState().IsNotificationsEnabled, false);
    ShowSwitch("SoundButton", GameState().IsSoundEnabled, false);
    GetNode()
        .Require<Text>("VersionText")
        .SetText(fmt::format("version {}.{}", SettingsConstants::APP_VERSION(),
                             ServerModel::Instance().CurrentServerConfig.Version));
    GetNode().Require("InsertCodeButton").SetActive(TesterConsole::IsEnabled());
    RefeshFBText();
}

void OptionsPopupView::RefeshFBText()
{
    GetNode().Require<Text>("GUIDText").SetText("UID:" + FirebaseDB::DataId());
    GetNode().Require<Text>("FacebookButton/Label").SetText(IsGuest() ? "Connect" : "Log Out");
}

// Takes a name listed in SWITCH_ICONS, because the search result is read without a test for a
// miss. NotifButton switched off shows shell/icon-bell-off, and switched on shell/icon-bell.
void OptionsPopupView::ShowSwitch(std::string_view buttonName, bool on, bool animated)
{
    Node& button = GetNode().Require(buttonName);
    button.RequireComponent<ToggleButtonBezec>().SetState(on, animated);
    button.Require("Lit").SetActive(on);
    const auto icon = std::ranges::find(SWITCH_ICONS, buttonName, &SwitchIcon::button)->icon;
    button.Require<Image>("Icon").SetSprite(fmt::format("shell/icon-{}{}", icon, on ? "" : "-off"));
}

void OptionsPopupView::SoundButtonClick()
{
    // One switch governs both sound and music. The new value is worked out once, before either
    // setter runs, so that both receive the same one even if the first changes the state it was
    // read from.
    const bool on = !GameState().IsSoundEnabled;
    SoundModel::Instance().SetIsSoundEnabled(on);
    SoundModel::Instance().SetIsMusicEnabled(on);
    ShowSwitch("SoundButton", on, true);
}

void OptionsPopupView::NotifButtonClick()
{
    // This flag is written straight into the game state, so the handler has to save it itself.
    GameState().IsNotificationsEnabled = !GameState().IsNotificationsEnabled;
    ShowSwitch("NotifButton", GameState().IsNotificationsEnabled, true);
    GameModel::Instance().Save();
}

void OptionsPopupView::CopyGuidButtonClick()
{
    Application::SetClipboard(FirebaseDB::DataId());
    // The whole confirmation, its letters included, shows for a second and then fades.
    auto& confirmation = GetNode().Require<DynamicMaterialMulti>("Copied");
    // Stops the fade of an earlier click, which would otherwise go on lowering the alpha that the
    // next line restores.
    Tweens::Kill(confirmation);
    confirmation.SetColor(Color::White());
    // The fade changes the colour as a whole through the getter and setter, and starts from the
    // full white set above. With the delay it is over 1.7 seconds after the click.
    Tweens::To<Color>(
        confirmation, [&confirmation] { return confirmation.GetColor(); },
        [&confirmation](Color color) { confirmation.SetColor(color); }, Color::White().WithAlpha(0), 0.7f)
        .SetDelay(1);
}

// A guest goes straight to signing in. A player who is signed in is asked first, and the Yes
// button of that popup makes the call.
void OptionsPopupView::FacebookClick()
{
    if (IsGuest())
        UserModel::Instance().FacebookButtonClick();
    else
        ScreenHolder::Instance().ShowScreen("LogOutPopup");
}
} // namespace glimmerpot
