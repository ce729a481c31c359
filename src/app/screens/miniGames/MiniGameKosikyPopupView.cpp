/*
 * Makes the basket game a popup that can be replayed with the same bet. Init draws the winning
 * kind and starts a game with both buttons off; ScheduleEnd sends the prize to the top bar and
 * only then turns them on, so neither button can cut a game short.
 */
#include "app/screens/miniGames/MiniGameKosikyPopupView.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/components/EffectHelper.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Random.hpp"
#include "platform/scene/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(MiniGameKosikyPopupView);

void MiniGameKosikyPopupView::Awake()
{
    BasketGameView::Awake();
    BindCloseButton("CloseButton", "CloseButtonClick");
    // Replaying goes through Init, so the kind is drawn anew and the buttons are off again.
    BindButton(*this, "PlayAgainButton", "PlayAgainButtonClick", [this] { Init({_bet}); });
}

void MiniGameKosikyPopupView::Init(const ViewParams& initParams)
{
    _bet = ParamOr(initParams, 0, 1);
    GetNode().Require<Text>("PlayAgainButtonCurrencyText").SetText(std::to_string(_bet));
    EnableButtons(false);
    Time::SetScale(1);
    const float luck = Random::Value();
    // Each threshold passed adds one to the kind: luck 0.5 gives kind 2, 0.8 gives kind 3 and 0.95
    // gives kind 4. With a bet of 2, kind 3 pays 2 * 1000 = 2000.
    NewGame(1 + (luck > 0.2f) + (luck > 0.7f) + (luck > 0.9f), _bet, {100, 500, 1000, 4000, 20000});
}

void MiniGameKosikyPopupView::ScheduleEnd(Sequence& finalWindow, std::int64_t prize)
{
    finalWindow.InsertCallback(2,
                               [prize] {
                                   EffectHelper::Instance().FlyToTopBar(prize, {0, 0});
                               })
        .InsertCallback(3, [this] { EnableButtons(true); });
}

void MiniGameKosikyPopupView::EnableButtons(bool enabled) const
{
    for (const char* name : {"CloseButton", "PlayAgainButton"})
        GetNode().Require<Button>(name).SetInteractable(enabled);
}
} // namespace glimmerpot
