/*
 * Asks before quitting, and reports to analytics both when it opens and when the player agrees.
 */
#include "app/screens/options/ExitGamePopupView.hpp"

#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ExitGamePopupView);

void ExitGamePopupView::Awake()
{
    BindCloseButton("NoButton", "NoButtonClick");
    BindButton(*this, "YesButton", "YesButtonClick", [] {
        // Reported before Quit, while the game is still running.
        AnalyticsWrapper::TrackSessionEnd();
        Application::Quit();
    });
}

void ExitGamePopupView::Init(const ViewParams&)
{
    AnalyticsWrapper::TrackSpinEnd("exit_game");
}
} // namespace glimmerpot
