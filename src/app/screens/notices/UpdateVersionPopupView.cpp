#include "app/screens/notices/UpdateVersionPopupView.hpp"

#include "app/SettingsConstants.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(UpdateVersionPopupView);

void UpdateVersionPopupView::Awake()
{
    BindCloseButton("CloseButton", "CloseButtonClick");
    BindButton(*this, "UpdateButton", "UpdateButtonClick", [] {
        Application::OpenUrl(SettingsConstants::StoreUrl());
        ScreenHolder::Instance().CloseLastPopup();
    });
}
} // namespace glimmerpot
