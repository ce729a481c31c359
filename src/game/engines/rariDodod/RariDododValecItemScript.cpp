/*
 * Lights up a cell in a win, plays its sound and animates it. Wilds and scatters keep their size
 * and show the shine node, while other symbols swell to 1.2. Awake finds that node, so it must run
 * before Animate or StopAnimation.
 */
#include "game/engines/rariDodod/RariDododValecItemScript.hpp"

#include "app/model/SoundModel.hpp"
#include "game/components/WinSounds.hpp"
#include "game/engines/rariDodod/rules/RariDododSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(RariDododValecItemScript);

void RariDododValecItemScript::Awake()
{
    SymbolCell::Awake();
    ShineAnimation = &GetNode().Require("ShineAnimation");
}

void RariDododValecItemScript::Animate(const CellWin& part)
{
    LightUp(part.lineColor);
    PrehrajZvuk(part, part.Type() == RariDododSymbols::Scatter ? &SoundModel::FennimarScattre
                                                               : WinSounds::Chime(part.lineOrder));
    // Judged by the cell's own symbol, so a wild also shines where it stands in for another symbol
    // on a line.
    const bool shines = _type == RariDododSymbols::Wild || _type == RariDododSymbols::Scatter;
    ShineAnimation->SetActive(shines);
    BeginAnimation().Insert(0, Pulse(Vec2(shines ? 1 : 1.2f), 0.25f)).OnComplete([this] {
        ShineAnimation->SetActive(false);
    });
}

void RariDododValecItemScript::StopAnimation()
{
    SymbolCell::StopAnimation();
    ShineAnimation->SetActive(false);
}
} // namespace glimmerpot
