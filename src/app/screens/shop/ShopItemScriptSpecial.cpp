/*
 * Gives a special offer's row its texts and its owned state, and passes clicks on its button to
 * SignalButtonClick. Each setter looks its node up by name when called and keeps no handle.
 */
#include "app/screens/shop/ShopItemScriptSpecial.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ShopItemScriptSpecial);

void ShopItemScriptSpecial::Configure(const Attributes& attributes)
{
    attributes.Read("itemId", ItemId);
}

void ShopItemScriptSpecial::Awake()
{
    // ItemId is public and read at the click, so a value assigned later is the one sent.
    GetNode().Require<Button>("Button").SignalClick.AddListener(*this, [this] { SignalButtonClick.Dispatch(ItemId); });
}

void ShopItemScriptSpecial::SetButtonText(const std::string& text)
{
    GetNode().Require<Text>("ButtonText").SetText(text);
}

void ShopItemScriptSpecial::SetOldPriceText(const std::string& text)
{
    GetNode().Require<Text>("OldPrice").SetText(text);
}

void ShopItemScriptSpecial::SetIsOwned(bool isOwned)
{
    GetNode().Require("Overlay").SetActive(isOwned);
    // Switches the image component and not its node, which stays active.
    GetNode().Require<Image>("MainImage").SetEnabled(!isOwned);
}
} // namespace glimmerpot
