/*
 * Confirms a log-out that the options popup has asked for.
 */
#include "app/screens/options/LogOutPopupView.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LogOutPopupView);

void LogOutPopupView::Awake()
{
    BindCloseButton("NoButton", "NoButtonClick");
    BindButton(*this, "YesButton", "YesButtonClick", [] {
        // The options popup makes this same call to connect a guest; nothing passed here tells the
        // two apart.
        UserModel::Instance().FacebookButtonClick();
        ScreenHolder::Instance().CloseLastPopup();
    });
}
} // namespace glimmerpot
