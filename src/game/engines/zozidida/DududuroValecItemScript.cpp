/*
 * Shows one cell of a win: it lights up, plays the win's sound, gets fire or a burst of stars and
 * pulses, until StopAnimation ends it and puts the fire out.
 */
#include "game/engines/zozidida/DududuroValecItemScript.hpp"

#include "External_Assets/QVFX/FireSpriteSheet.hpp"
#include "app/components/EffectHelper.hpp"
#include "game/engines/zozidida/DududuroWinShow.hpp"
#include "game/engines/zozidida/rules/DududuroSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DududuroValecItemScript);

namespace
{
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_TIME_PER_CELL = 0.2f;
} // namespace

void DududuroValecItemScript::Awake()
{
    SymbolCell::Awake();
    Fire = &GetNode().Require<FireSpriteSheet>("Fire");
}

void DududuroValecItemScript::Animate(const CellWin& part)
{
    LightUp(part.lineColor);
    PrehrajZvuk(part, DududuroWinShow(part.win).sound);
    // This asks for the cell's own symbol, while part.Type() is the one the win counts it as.
    if (_type == DududuroSymbols::Joker)
        ShowPicture(part.Type());
    ShowSpecialEffect(part.Type());
    // Longer wins get a longer pulse: three cells give 0.6 s, five give 1 s.
    BeginAnimation().Insert(0, Pulse(Vec2(PULSE_SCALE), PULSE_TIME_PER_CELL * static_cast<float>(part.ItemsCount())));
}

void DududuroValecItemScript::ShowSpecialEffect(int type)
{
    // A star leaves here, so its fire is not lit.
    if (type == DududuroSymbols::Scatter)
        return EffectHelper::Instance().ShowParticlesStarsSmall(GetNode().WorldPosition());
    Fire->_setAtlases = false;
    Fire->SetEnabled(true);
}

void DududuroValecItemScript::StopAnimation()
{
    SymbolCell::StopAnimation();
    Fire->SetEnabled(false);
}
} // namespace glimmerpot
