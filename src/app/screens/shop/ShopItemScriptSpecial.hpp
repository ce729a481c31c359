#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// A row for a special offer, with the nodes "ButtonText", "OldPrice", "Button", "Overlay" and "MainImage".
/// The shop has none at present.
class ShopItemScriptSpecial : public Component
{
public:
    Signal<const std::string&> SignalButtonClick;
    std::string ItemId;

    void SetButtonText(const std::string& text);
    void SetOldPriceText(const std::string& text);
    /// An owned item shows the overlay in place of its picture.
    void SetIsOwned(bool isOwned);

private:
    /// Reads "itemId".
    void Configure(const Attributes& attributes) override;
    void Awake() override;
};
} // namespace glimmerpot
