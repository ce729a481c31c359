/*
 * Animates a winning cell in up to two stages: with wilds in the win, it first shows the win's
 * symbol and a multiplier badge, then it shines or pulses to the win's sound. SequenceComplete
 * puts the cell back to its own symbol, both at the end of the animation and when it is stopped
 * early.
 */
#include "game/engines/hunters/HuntersValecItemScript.hpp"

#include "game/engines/hunters/HuntersWinShow.hpp"
#include "game/engines/hunters/rules/HuntersSymbols.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(HuntersValecItemScript);

namespace
{
constexpr SymbolSet SHINING{HuntersSymbols::Pistolnik, HuntersSymbols::Scatter};
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_TIME = 0.5f;
} // namespace

void HuntersValecItemScript::Configure(const Attributes& attributes)
{
    SymbolCell::Configure(attributes);
    m_multipliers = Sprite::LoadList(attributes.Require<std::string>("multipliers"));
}

void HuntersValecItemScript::Awake()
{
    SymbolCell::Awake();
    // These nodes are looked up once; SetIsStatic and the animation methods use them unchecked, so
    // Awake must have run before.
    ShineAnimation = &GetNode().Require("ShineAnimation");
    Chain = &GetNode().Require("Chain");
    MultiplierImageRenderer = &GetNode().Require<Image>("WinX2");
}

void HuntersValecItemScript::SetIsStatic(bool isStatic)
{
    SymbolCell::SetIsStatic(isStatic);
    Chain->SetActive(isStatic);
}

void HuntersValecItemScript::Animate(const CellWin& part)
{
    LightUp(part.lineColor);
    if (part.win._wildCount > 0)
        ShowWilds(part.win);

    // With wilds the second stage starts after 1 second and the cell is reset at 1.5; without them
    // it starts at once and the reset comes at 0.5.
    const float start = HuntersWildTime(part.win);
    Sequence& animation = BeginAnimation();
    animation.InsertCallback(start, [part] { PrehrajZvuk(part, HuntersWinShow(part.win).sound); });
    if (SHINING.Contains(part.Type()))
        animation.InsertCallback(start, [this] { ShineAnimation->SetActive(true); });
    else
        animation.Insert(start, Pulse(Vec2(PULSE_SCALE), PULSE_TIME / 2));
    animation.InsertCallback(start + PULSE_TIME, [this] { SequenceComplete(); });
}

void HuntersValecItemScript::ShowWilds(const WinLineVo& win)
{
    ShowPicture(win._symbolType);
    ShowMultiplier(win._wildCount);
    PlaySound(&SoundModel::HuntersWinX2);
}

/// Five wilds pay a flat prize and have no badge.
void HuntersValecItemScript::ShowMultiplier(int wildCount)
{
    // The badge for one wild is at index 0. A count of 0, or one beyond the loaded list, hides the
    // badge.
    const bool hasBadge = wildCount > 0 && wildCount <= std::ssize(m_multipliers);
    if (hasBadge)
        MultiplierImageRenderer->SetSprite(m_multipliers[wildCount - 1]);
    MultiplierImageRenderer->GetNode().SetActive(hasBadge);
}

void HuntersValecItemScript::SequenceComplete()
{
    // A wild may be showing the win's symbol, so the picture is set back from the cell's own type,
    // which the animation leaves alone.
    ShowPicture(_type);
    ShowMultiplier(0);
    ShineAnimation->SetActive(false);
}

void HuntersValecItemScript::StopAnimation()
{
    SymbolCell::StopAnimation();
    // The stopped sequence may not have reached its closing callback, so the reset is made here
    // too.
    SequenceComplete();
}
} // namespace glimmerpot
