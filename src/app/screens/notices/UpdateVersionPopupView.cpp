/*
 * Offers the store page for an update, or lets the player close the popup.
 */
#include "app/screens/notices/UpdateVersionPopupView.hpp"

#include "app/SettingsConstants.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/web/WebAddressPopupView.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(UpdateVersionPopupView);

void UpdateVersionPopupView::Awake()
{
    BindCloseButton("CloseButton", "CloseButtonClick");
    BindButton(*this, "UpdateButton", "UpdateButtonClick", [] {
        // CloseLastPopup names no popup, so it runs before the address can open one of its own on
        // top.
        ScreenHolder::Instance().CloseLastPopup();
        WebAddressPopupView::OpenOrShowAddress("UPDATE", SettingsConstants::StoreUrl());
    });
}
} // namespace glimmerpot
