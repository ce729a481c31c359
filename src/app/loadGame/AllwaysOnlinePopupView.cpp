/*
 * Keeps the player on a popup until the connection is back. Opening it or pressing the button asks
 * InternetChecker for a check, and the answer arrives through the status listener, which either
 * closes the popup or offers the button again.
 */
#include "app/loadGame/AllwaysOnlinePopupView.hpp"

#include "app/components/InternetChecker.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(AllwaysOnlinePopupView);

void AllwaysOnlinePopupView::Awake()
{
    GetNode().Require<Button>("TryAgainButton").SignalClick.AddListener(this, [this] { TryAgain(); });
    InternetChecker::OnStatusChange().AddListener(this, [this](bool available) { InternetStatusChange(available); });
}

void AllwaysOnlinePopupView::Init(const ViewParams& initParams)
{
    // The button starts out visible, so the player can retry even before a status report comes.
    ShowTryAgain(true);
    InternetChecker::Instance().CheckConnection();
    PopupView::Init(initParams);
}

void AllwaysOnlinePopupView::TryAgain()
{
    InternetChecker::Instance().CheckConnection();
    // Hidden after a press, the button returns with the next report that says offline.
    ShowTryAgain(false);
}

void AllwaysOnlinePopupView::InternetStatusChange(bool available)
{
    Log::Debug("INTERNET: {}", available);
    ShowTryAgain(!available);
    if (available)
        ScreenHolder::Instance().ClosePopup("AllwaysOnlinePopup");
}

void AllwaysOnlinePopupView::ShowTryAgain(bool shown)
{
    GetNode().Require("TryAgainButton").SetActive(shown);
}
} // namespace glimmerpot
