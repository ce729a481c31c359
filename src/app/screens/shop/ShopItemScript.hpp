#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/tween/Sequence.hpp"

namespace glimmerpot
{
class CoinShowAnimation;
class Text;
class TextHelper;
struct GameProductVo;

/// One row of the shop: a coin pack with its base coins, bonus, total and price.
class ShopItemScript : public Component
{
public:
    /// With this row and its game product's id.
    Signal<ShopItemScript&, const std::string&> SignalButtonClick;
    std::string GameProductId;

    void InitProduct(const GameProductVo& product, int productIndex);
    void SetSelected(bool isSelected);
    /// Leaves only the base coins and the price, and stops a reveal that is still running.
    void Collapse();
    void Reveal();

private:
    /// Reads "normalSprite" and "selectedSprite".
    void Configure(const Attributes& attributes) override;
    void Awake() override;

    void CountUp();
    void Unfold(Node& node, float at, const Tween& growth);

    std::string NormalSprite;
    std::string SelectedSprite;
    Handle<CoinShowAnimation> coinsAnimation;
    Handle<Text> BonusText;
    Handle<TextHelper> TotalText;
    Handle<Node> BestDeal;
    std::int64_t m_CreditsTotalValue = 0;
    int m_productIndex = 0;
    Sequence m_reveal;
};
} // namespace glimmerpot
