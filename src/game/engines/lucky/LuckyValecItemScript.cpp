/*
 * Plays a cell's part in a win and picks the picture it shows. A cell whose own symbol is 8, wild
 * or scatter keeps its size and shines, while a lower one is flipped by a negative horizontal
 * scale. Awake finds the shine node, so it must run before either animation method.
 */
#include "game/engines/lucky/LuckyValecItemScript.hpp"

#include "app/model/SoundModel.hpp"
#include "game/components/WinSounds.hpp"
#include "game/engines/lucky/rules/LuckySymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LuckyValecItemScript);

namespace
{
constexpr int PINNED_SCATTER_PICTURE = LuckySymbols::Scatter + 1;
}

void LuckyValecItemScript::Awake()
{
    SymbolCell::Awake();
    ShineAnimation = &GetNode().Require("ShineAnimation");
}

void LuckyValecItemScript::ShowPicture(int type)
{
    SymbolCell::ShowPicture(type == LuckySymbols::Scatter && _isStatic ? PINNED_SCATTER_PICTURE : type);
}

void LuckyValecItemScript::KeepPinnedScatter()
{
    _type = LuckySymbols::Scatter;
    // The picture goes in under its own number, 11, which the override hands on unchanged, so the
    // pinned look does not depend on _isStatic here.
    ShowPicture(PINNED_SCATTER_PICTURE);
}

void LuckyValecItemScript::Animate(const CellWin& part)
{
    const bool shines = _type >= LuckySymbols::Symbol8;
    LightUp(part.lineColor);
    PrehrajZvuk(part, part.win.IsOnPayLine() ? WinSounds::Chime(part.lineOrder) : &SoundModel::FennimarScattre);
    ShineAnimation->SetActive(shines);
    BeginAnimation().Insert(0, Pulse(shines ? Vec2(1) : Vec2(-1, 1.3f), 0.25f)).OnComplete([this] {
        ShineAnimation->SetActive(false);
    });
}

void LuckyValecItemScript::StopAnimation()
{
    SymbolCell::StopAnimation();
    // The completion callback hides the shine too; this covers an animation stopped before it
    // completes.
    ShineAnimation->SetActive(false);
}
} // namespace glimmerpot
