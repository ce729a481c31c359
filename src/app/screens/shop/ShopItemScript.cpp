/*
 * Shows one product as a row that is either collapsed or revealed. InitProduct stores the
 * product's id and total and writes the fixed texts; Reveal then plays one sequence that widens
 * the row, unfolds the bonus, counts up the total and unfolds the badge. The times come from
 * ShopReveal, so the row keeps step with the table's header. InitProduct has to run before Reveal,
 * as the count uses the total and the row index it stored.
 */
#include "app/screens/shop/ShopItemScript.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "app/components/CoinShowAnimation.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/screens/shop/ShopReveal.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
REGISTER_COMPONENT(ShopItemScript);

using namespace ShopReveal;

namespace
{
constexpr Vec2 COLLAPSED_SIZE{450, 53};
constexpr Vec2 FULL_SIZE{835, 53};
constexpr float BADGE_SECONDS = 0.4f;
constexpr float BADGE_OVERSHOOT = 1.6f;

/// Each row counts a little longer than the one above it, and the best deal finishes last.
float CountSeconds(int row)
{
    // Row 0 counts for 0.3 s and row 4 for 1.5 s, while row 3 takes 1.2 + 0.6 = 1.8 s. Started at
    // COUNT_AT, 1.5, that one ends at 3.3, just before the badge at 3.5; a longer count would run
    // into it.
    constexpr int BEST_DEAL_ROW = 3;
    return 0.3f * static_cast<float>(row + 1) + (row == BEST_DEAL_ROW ? 0.6f : 0);
}
} // namespace

void ShopItemScript::Configure(const Attributes& attributes)
{
    attributes.Read("normalSprite", NormalSprite);
    attributes.Read("selectedSprite", SelectedSprite);
}

void ShopItemScript::Awake()
{
    coinsAnimation = GetNode().Require<CoinShowAnimation>("Coins");
    BonusText = GetNode().Require<Text>("BonusText");
    TotalText = GetNode().Require<TextHelper>("TotalText");
    BestDeal = GetNode().Require("BestDeal");
    // The id is read at the click, so the listener set up here stays right when InitProduct gives
    // the row another product.
    GetNode().RequireComponent<Button>().SignalClick.AddListener(
        *this, [this] { SignalButtonClick.Dispatch(*this, GameProductId); });
}

void ShopItemScript::InitProduct(const GameProductVo& product, int productIndex)
{
    GameProductId = product.GameProductId;
    m_productIndex = productIndex;
    m_CreditsTotalValue = ProfileHelper::GetCreditsValueByGameProductId(GameProductId);
    // With the second argument the lookup gives the coins without the bonus; the call above gives
    // the total that CountUp runs to.
    const std::int64_t baseCoins = ProfileHelper::GetCreditsValueByGameProductId(GameProductId, true);
    GetNode().Require<Text>("CoinsText").SetText(StringHelper::FormatCurrency(baseCoins));
    GetNode().Require<Text>("PriceText").SetText(ProfileHelper::GetLocalizedPriceStringByGameProcutId(GameProductId));
    // PercBonus is a fraction: 0.5 reads "50%" and 0.125 reads "12.5%", as this format drops
    // trailing zeros.
    BonusText->SetText(fmt::format("{:.15g}%", product.PercBonus * 100));
}

void ShopItemScript::SetSelected(bool isSelected)
{
    GetNode().RequireComponent<Image>().SetSprite(isSelected ? SelectedSprite : NormalSprite);
}

void ShopItemScript::Collapse()
{
    // The sequence and the count are separate animations and both must be stopped. A sequence left
    // running would show the parts again, and a count left running would write over the emptied
    // text.
    m_reveal.Kill();
    GetNode().SetSize(COLLAPSED_SIZE);
    coinsAnimation->Hide();
    TotalText->StopTweeen();
    TotalText->SetNumber(0);
    TotalText->SetText("");
    for (Node* part : {&BonusText->GetNode(), &TotalText->GetNode(), BestDeal.Get()})
        part->SetActive(false);
}

void ShopItemScript::Reveal()
{
    // Puts the row back to its narrow state first, so that a second call starts the whole
    // animation over.
    Collapse();
    m_reveal = Sequence(*this);
    m_reveal
        .Insert(WIDEN_AT, Tweens::Resize(GetNode(), FULL_SIZE, WIDEN_SECONDS).SetEase(Ease::OutBack, WIDEN_OVERSHOOT))
        .InsertCallback(COLUMNS_AT, [this] { TotalText->GetNode().SetActive(true); })
        .InsertCallback(COUNT_AT, [this] { CountUp(); });
    Unfold(BonusText->GetNode(), COLUMNS_AT, Tweens::ScaleY(BonusText->GetNode(), 1, COLUMN_SECONDS));
    Unfold(*BestDeal, BADGE_AT, Tweens::ScaleY(*BestDeal, 1, BADGE_SECONDS).SetEase(Ease::OutBack, BADGE_OVERSHOOT));
}

void ShopItemScript::CountUp()
{
    coinsAnimation->Show();
    TotalText->SetNumberWithAnimation(m_CreditsTotalValue, CountSeconds(m_productIndex));
}

void ShopItemScript::Unfold(Node& node, float at, const Tween& growth)
{
    // Flattened at once, while the node is still hidden, so that it grows from nothing at its
    // time. An earlier reveal has left the scale at 1, which is why this is repeated on each one.
    node.SetScale({1, 0});
    m_reveal.InsertCallback(at, [&node] { node.SetActive(true); }).Insert(at, growth);
}
} // namespace glimmerpot
