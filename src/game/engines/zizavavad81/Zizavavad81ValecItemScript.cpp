/*
 * Plays one cell's part in a win as a timed sequence: the cell lights up in its turn, the jokers'
 * factor follows if it is above 1, and the win's tune comes last. Animate builds the sequence and
 * StopAnimation puts the badge away again. Awake has to run before either of them, because it
 * finds the badge image they use.
 */
#include "game/engines/zizavavad81/Zizavavad81ValecItemScript.hpp"

#include "app/model/SoundModel.hpp"
#include "game/common/SymbolSet.hpp"
#include "game/engines/zizavavad81/rules/Zizavavad81Symbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(Zizavavad81ValecItemScript);

namespace
{
using Symbols = Zizavavad81Symbols;

constexpr float SECONDS_PER_CELL = 0.2f;
constexpr SymbolSet LOW{Symbols::Ceresna, Symbols::Citron, Symbols::Pomaranc, Symbols::Slivka};
constexpr SymbolSet MIDDLE{Symbols::Hrozno, Symbols::Melon};
constexpr SymbolSet SEVEN{Symbols::Sedma};

constexpr WinShowRow TUNES[] = {
    {LOW, 3, {0.6f, &SoundModel::ZizavavadSlivkyPomaranceCitronCeresna3}},
    {LOW, 4, {1.2f, &SoundModel::ZizavavadSlivkyPomaranceCitronCeresna4}},
    {MIDDLE, 3, {0.6f, &SoundModel::ZizavavadMelonHrozno3}},
    {MIDDLE, 4, {1.6f, &SoundModel::ZizavavadMelonHrozno4}},
    {SEVEN, 3, {2.1f, &SoundModel::ZizavavadSedma3}},
    {SEVEN, 4, {2.1f, &SoundModel::ZizavavadSedma4}},
};
} // namespace

WinShow Zizavavad81ValecItemScript::TuneOf(const WinLineVo& win)
{
    return FindWinShow(TUNES, win);
}

void Zizavavad81ValecItemScript::Awake()
{
    SymbolCell::Awake();
    MultiplierImage = &GetNode().Require<Image>("MultiplierImage");
}

void Zizavavad81ValecItemScript::Animate(const CellWin& part)
{
    Sequence& animation = BeginAnimation();
    // The callback runs after Animate has returned, so it holds a copy of part, not the reference.
    animation.InsertCallback(static_cast<float>(part.itemOrder) * SECONDS_PER_CELL, [this, part] {
        LightUp(part.lineColor);
        PlaySound(&SoundModel::Zizavavad81AnimGrid);
    });
    // The next stage waits until the cells have had their turns: four cells give 5 * 0.2 = 1 s.
    float time = static_cast<float>(part.ItemsCount() + 1) * SECONDS_PER_CELL;
    if (part.win._jokerMultiplier > 1)
        time = ScheduleMultiplier(animation, time, part);
    animation.InsertCallback(time, [part] { PrehrajZvuk(part, TuneOf(part.win).sound); });
}

// With time 1 the win's symbol shows at 1, the badge at 1.1, and its swelling lasts from 1.3 to
// 2.5. The 2.7 returned is when the tune may start.
float Zizavavad81ValecItemScript::ScheduleMultiplier(Sequence& animation, float time, const CellWin& part)
{
    animation.InsertCallback(time, [this, type = part.Type()] { ShowPicture(type); })
        .InsertCallback(time + 0.1f, [this, factor = part.win._jokerMultiplier] { ZobrazMultiplier(factor); })
        .Insert(time + 0.3f, Tweens::Scale(MultiplierImage->GetNode(), 1.1f, 0.6f).SetLoops(2, Loop::Yoyo));
    return time + 1.7f;
}

// A factor of 4 asks for the sprite times-4. Without a sprite the sound still plays, but the image
// is not switched on.
void Zizavavad81ValecItemScript::ZobrazMultiplier(int jokerMultiplier)
{
    PlaySound(&SoundModel::ZizavavadJokerMultipleAnim);
    // Four jokers pay without a factor, and have no badge.
    if (const Sprite badge = Sprite::Find("Zizavavad81/times-" + std::to_string(jokerMultiplier)))
    {
        MultiplierImage->SetSprite(badge);
        MultiplierImage->GetNode().SetActive(true);
    }
}

void Zizavavad81ValecItemScript::StopAnimation()
{
    SymbolCell::StopAnimation();
    // A stop in mid-pulse would leave the badge at a scale between 1 and 1.1, so both visibility
    // and scale are reset.
    MultiplierImage->GetNode().SetActive(false);
    MultiplierImage->GetNode().SetScale(1);
}
} // namespace glimmerpot
