/*
 * Animates one cell of a shown win in one of two ways, chosen by the win's line number: the badge
 * for a full screen, otherwise a timed sequence of joker switch, sound and pulses. Both ways add
 * their steps to the sequence from BeginAnimation. StopAnimation hides the two extra nodes, which
 * a sequence cut off midway would leave on screen.
 */
#include "game/components/JokerLineCell.hpp"

#include "app/model/SoundModel.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
namespace
{
constexpr float PULSE_SCALE = 1.2f;
constexpr float SHINE_SECONDS = 0.8f;
constexpr float START_AFTER_JOKERS = 0.9f;
constexpr float BADGE_SECONDS = 2;
} // namespace

void JokerLineCell::Awake()
{
    SymbolCell::Awake();
    ShineAnimation = &GetNode().Require("ShineAnimation");
    WinX2 = &GetNode().Require("WinX2");
}

void JokerLineCell::Animate(const CellWin& part)
{
    LightUp(part.lineColor);
    part.win._lineNumber == JokerLineShow::FULL_SCREEN_LINE ? AnimateFullScreen(part) : AnimateLine(part);
}

void JokerLineCell::AnimateFullScreen(const CellWin& part)
{
    WinX2->SetActive(true);
    // A badge cut off in mid-pulse keeps its enlarged scale, so it starts from 1 again.
    WinX2->SetScale(1);
    PrehrajZvuk(part, &SoundModel::DudodAzev2WinX2);
    BeginAnimation()
        .Insert(0, Tweens::Scale(*WinX2, PULSE_SCALE, BADGE_SECONDS / 4).SetLoops(4, Loop::Yoyo))
        .InsertCallback(BADGE_SECONDS, [this] { WinX2->SetActive(false); });
}

void JokerLineCell::AnimateLine(const CellWin& part)
{
    Sequence& animation = BeginAnimation();
    const bool hasJokers = part.win._jokerCount > 0;
    if (hasJokers && _type == JokerLineShow::JOKER)
        JokerSwitch(animation, part.Type());

    const JokerLineShow::Rank& rank = m_show.RankOf(part.Type());
    const Sound sound = part.Type() == JokerLineShow::JOKER ? nullptr : rank.sound;
    // With a joker in the win all its cells wait, not just the jokers, so the line pulses
    // together. The shine ends at 0.8 s and the pulses begin at 0.9 s.
    const float start = hasJokers ? START_AFTER_JOKERS : 0;
    animation.InsertCallback(start, [part, sound] { PrehrajZvuk(part, sound); })
        .Insert(start, Pulse(Vec2(PULSE_SCALE), rank.pulseSeconds / static_cast<float>(rank.pulses), rank.pulses))
        .InsertCallback(start + rank.pulseSeconds, [this] { ShowPicture(_type); });
}

void JokerLineCell::JokerSwitch(Sequence& animation, int type)
{
    ShineAnimation->SetActive(true);
    PlaySound(&SoundModel::DudodAzev2ZelenyBar);
    animation.InsertCallback(SHINE_SECONDS, [this, type] {
        ShineAnimation->SetActive(false);
        ShowPicture(type);
    });
}

void JokerLineCell::StopAnimation()
{
    SymbolCell::StopAnimation();
    ShineAnimation->SetActive(false);
    WinX2->SetActive(false);
}
} // namespace glimmerpot
