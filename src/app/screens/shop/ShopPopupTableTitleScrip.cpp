/*
 * Animates the table's header between a narrow bar and a wide one with two column titles. Collapse
 * is the start state and Reveal replays from it, with one sequence on the ShopReveal times that
 * the rows use too. Configure must have run before either, since it finds the two bars.
 */
#include "app/screens/shop/ShopPopupTableTitleScrip.hpp"

#include "app/screens/shop/ShopReveal.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ShopPopupTableTitleScrip);

using namespace ShopReveal;

namespace
{
constexpr Vec2 COLLAPSED_SIZE{416, 26};
constexpr Vec2 FULL_SIZE{800, 26};
constexpr float SUNKEN_Y = -28;
constexpr float RISE_OVERSHOOT = 1.5f;
constexpr float UNFOLD_OVERSHOOT = 1.2f;
} // namespace

void ShopPopupTableTitleScrip::Configure(const Attributes& attributes)
{
    attributes.Read("shiftYBonusTexty", ShiftYBonusTexty);
    BonusBar = GetNode().Require("BonusBar");
    TotalBar = GetNode().Require("TotalBar");
}

void ShopPopupTableTitleScrip::Collapse()
{
    m_reveal.Kill();
    GetNode().SetSize(COLLAPSED_SIZE);
    for (const Handle<Node>& bar : {BonusBar, TotalBar})
    {
        // Sunken, flat and hidden is the state from which Raise starts; its tweens name only where
        // they end.
        bar->SetLocalY(SUNKEN_Y);
        bar->SetScale({1, 0});
        bar->SetActive(false);
    }
}

void ShopPopupTableTitleScrip::Reveal()
{
    Collapse();
    m_reveal = Sequence(*this);
    m_reveal.Insert(WIDEN_AT,
                    Tweens::Resize(GetNode(), FULL_SIZE, WIDEN_SECONDS).SetEase(Ease::OutBack, WIDEN_OVERSHOOT));
    Raise(*BonusBar, 0);
    // Both bars unfold from 1.1 s, but this one rises 0.2 s later: the bonus title moves from 1.1
    // to 1.3 and the total from 1.3 to 1.5, when the rows begin to count.
    Raise(*TotalBar, COLUMN_SECONDS);
}

void ShopPopupTableTitleScrip::Raise(Node& bar, float moveDelay)
{
    m_reveal.InsertCallback(COLUMNS_AT, [&bar] { bar.SetActive(true); })
        .Insert(COLUMNS_AT, Tweens::ScaleY(bar, 1, COLUMN_SECONDS).SetEase(Ease::OutBack, UNFOLD_OVERSHOOT))
        .Insert(COLUMNS_AT + moveDelay,
                Tweens::LocalMoveY(bar, ShiftYBonusTexty, COLUMN_SECONDS).SetEase(Ease::OutBack, RISE_OVERSHOOT));
}
} // namespace glimmerpot
