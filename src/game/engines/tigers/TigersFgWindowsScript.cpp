/*
 * Offers the choice among the bonus games and reports the one chosen. Awake ties one button to
 * each entry of BONUS_GAMES; ShowBonusStartWindow opens the panel, and Choose, called by a click
 * or in an automatic test, closes it and dispatches the type.
 */
#include "game/engines/tigers/TigersFgWindowsScript.hpp"

#include "game/LevelEngineBoss.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(TigersFgWindowsScript);

namespace
{
constexpr float CHOICE_OPENS = 0.6f;
constexpr float TEST_CHOICE_DELAY = 2;
} // namespace

void TigersFgWindowsScript::Awake()
{
    for (const TigersRules::BonusGame& game : TigersRules::BONUS_GAMES)
    {
        // The buttons are named by number of spins, 20, 10 and 5, but report the type, 1 to 3.
        Button& button = GetNode().Require<Button>("FeatureGameStartButton" + std::to_string(game.spins));
        button.SignalClick.AddListener(this, [this, type = game.type] { Choose(type); });
        m_choices.push_back(&button);
    }
    FeatureWindow::Awake();
}

void TigersFgWindowsScript::ShowBonusStartWindow()
{
    SetChoosable(false);
    Sequence& showing =
        ShowPanel("FeatureGameStartWindow").InsertCallback(CHOICE_OPENS, [this] { SetChoosable(true); });
    // The test chooses after 0.6 + 2 = 2.6 seconds, and takes the last game, with 5 spins.
    if (LevelEngineBoss::Instance().IS_AUTO_TEST_MODE)
        showing.InsertCallback(CHOICE_OPENS + TEST_CHOICE_DELAY,
                               [this] { Choose(TigersRules::BONUS_GAMES.back().type); });
}

void TigersFgWindowsScript::SetChoosable(bool choosable) const
{
    for (Button* button : m_choices)
        button->SetInteractable(choosable);
}

void TigersFgWindowsScript::Choose(int type)
{
    // Locked first, so that a second click can't choose again.
    SetChoosable(false);
    HideAll();
    SignalChosen.Dispatch(type);
}
} // namespace glimmerpot
