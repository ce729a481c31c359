/*
 * Turns each call into one change on a named child of the rung: its text, its background sprite or
 * its highlight. Nothing is remembered here, so a caller that moves a mark must also clear the old
 * one.
 */
#include "app/screens/doubleWinCardsPopup/GambleItemScript.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(GambleItemScript);

void GambleItemScript::SetCoins(std::int64_t coins)
{
    GetNode().Require<Text>("CoinsText").SetText(StringHelper::FormatCurrency(coins, true));
}

void GambleItemScript::SetIsActive(bool active)
{
    GetNode().Require<Image>("Background").SetSprite(active ? "cards/rung-active" : "cards/rung");
}

void GambleItemScript::PreviewMode(bool shown)
{
    GetNode().Require("PreviewHighlight").SetActive(shown);
}
} // namespace glimmerpot
