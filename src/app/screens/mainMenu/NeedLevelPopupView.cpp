/*
 * Fills the popup's two texts from its parameters: with none, the level text is left as it is,
 * while the message falls back to a default that reads on from the level.
 */
#include "app/screens/mainMenu/NeedLevelPopupView.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(NeedLevelPopupView);

void NeedLevelPopupView::Init(const ViewParams& initParams)
{
    PopupView::Init(initParams);
    if (!initParams.empty())
        GetNode().Require<Text>("LevelText").SetText(std::to_string(ParamOr(initParams, 0, 0)));
    GetNode()
        .Require<Text>("MainText")
        .SetText(ParamOr<std::string>(initParams, 1, "unlocks this slot.\nKeep playing!"));
}
} // namespace glimmerpot
