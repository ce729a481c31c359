/*
 * Wires the two ways out: one button closes every popup and goes to the lobby, the other closes
 * the last popup and leaves the player on the screen they were on.
 */
#include "app/screens/notices/CollectFreeCoinsView.hpp"

#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(CollectFreeCoinsView);

void CollectFreeCoinsView::Awake()
{
    GetNode().Require<Button>("CollectFreeButton").SignalClick.AddListener(this, [] {
        ScreenHolder::Instance().CloseAllPopups();
        ScreenHolder::Instance().ShowScreen(ScreenHolder::LOBBY_ID);
    });
    GetNode().Require<Button>("CloseFreeButton").SignalClick.AddListener(this, [] {
        ScreenHolder::Instance().CloseLastPopup(true);
    });
}
} // namespace glimmerpot
