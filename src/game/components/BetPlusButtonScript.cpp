/*
 * Presents two bet buttons as one: clicks on either leave through the same SIGNAL_CLICK, and the
 * style decides which of the two looks is shown. Awake finds the child components, so apart from
 * SetActive the methods must not be called before it has run.
 */
#include "game/components/BetPlusButtonScript.hpp"

#include "game/components/InfoBoxBetPlusScript.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BetPlusButtonScript);

void BetPlusButtonScript::Awake()
{
    BlusBetBonusButton = &GetNode().Require<Button>("BetPlus");
    BlusSpecialBetButton = &GetNode().Require<Button>("SuperBetPlus");
    InfoBoxBet = &GetNode().Require<InfoBoxBetPlusScript>("InfoBoxBet");
    for (Button* button : {BlusBetBonusButton, BlusSpecialBetButton})
        button->SignalClick.AddListener(this, [this] { SIGNAL_CLICK.Dispatch(); });
}

void BetPlusButtonScript::SetBetButtonStyle(int type)
{
    BlusBetBonusButton->GetNode().SetActive(type == TYPE_NORMAL_BET);
    // TYPE_OVER_BET_ENABLE and TYPE_OVER_BET_ACTIVE look the same here: both hide BetPlus and show
    // SpecialBet.
    GetNode().Require("SpecialBet").SetActive(type != TYPE_NORMAL_BET);
}

void BetPlusButtonScript::SetInteractable(bool interactable)
{
    BlusBetBonusButton->SetInteractable(interactable);
    BlusSpecialBetButton->SetInteractable(interactable);
    // The glow follows interactability alone, whatever the style.
    GetNode().Require("SpecialBetGlow").SetActive(interactable);
}

void BetPlusButtonScript::SetActive(bool active)
{
    GetNode().SetActive(active);
}

void BetPlusButtonScript::ShowNewBetUnlocked()
{
    InfoBoxBet->ShowNewBetUnlocked();
}

void BetPlusButtonScript::HideNewBetUnlocked()
{
    InfoBoxBet->HideNewBetUnlocked();
}
} // namespace glimmerpot
