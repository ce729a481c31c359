#pragma once

#include "app/screens/IScreenView.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// The navigator's record of one screen or popup.
struct ScreenItem
{
    /// Also the resource path of the view's template.
    std::string ScreenId;
    /// Empty until the view is made.
    Handle<Node> Screen;
    bool IsPopup = true;
    bool HideScreensUnder = true;
    /// Every opening waits a moment behind the loading overlay.
    bool InitPreloader = false;
    /// Making the view waits a moment behind the loading overlay.
    bool FirstTimePreloader = false;
    /// Its backdrop pictures a popup that has since moved above it.
    bool IsBackdropOutdated = false;

    IScreenView& GetScreenView() const { return Screen->RequireComponent<IScreenView>(); }
};
} // namespace glimmerpot
