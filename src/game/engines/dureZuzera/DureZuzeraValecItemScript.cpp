/*
 * Lights up the winning cells of the machine and plays the tune of the win. One table gives both
 * the sound and its seconds; DureZuzeraEngine reads the seconds through TuneOf, so sound and show
 * time stay together.
 */
#include "game/engines/dureZuzera/DureZuzeraValecItemScript.hpp"

#include "External_Assets/QVFX/DynamicMaterial.hpp"
#include "app/model/SoundModel.hpp"
#include "game/engines/dureZuzera/rules/DureZuzeraSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DureZuzeraValecItemScript);

namespace
{
using Symbols = DureZuzeraSymbols;

// Each row holds the symbols, the number of them in the win, and the seconds with the sound.
constexpr WinShowRow TUNES[] = {
    {{Symbols::Ceresna, Symbols::Slivka}, 3, {0.2f, &SoundModel::ChipChanceCeresneSlivky3}},
    {{Symbols::Hruska, Symbols::Zvonec}, 3, {0.8f, &SoundModel::ChipChanceZvonceHrusky3}},
    {{Symbols::Melon, Symbols::Bar}, 3, {1.3f, &SoundModel::ChipChanceMelonyBary3}},
    {{Symbols::Sedma}, 3, {6.0f, &SoundModel::ChipChanceSedma3}},
    {{Symbols::BlueChip, Symbols::RedChip}, 3, {0.4f, &SoundModel::ChipChanceChips3}},
};
} // namespace

WinShow DureZuzeraValecItemScript::TuneOf(const WinLineVo& win)
{
    return FindWinShow(TUNES, win);
}

void DureZuzeraValecItemScript::Animate(const CellWin& part)
{
    LightUp(part.lineColor);
    PrehrajZvuk(part, TuneOf(part.win).sound);
}

void DureZuzeraValecItemScript::SetIsDisabled(bool isDisabled)
{
    // The material is added the first time a cell needs it; 1 is fully grey and 0 brings the
    // colours back.
    ImageRenderer->GetNode().GetOrAddComponent<DynamicMaterial>().SetGrey(isDisabled ? 1 : 0);
}
} // namespace glimmerpot
