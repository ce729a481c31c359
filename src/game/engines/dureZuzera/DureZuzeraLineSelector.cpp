/*
 * Plays a seven-second light show on one shared sequence. ShowAnimation restarts it, the two
 * strips scroll in opposite directions and the title flies in between them; the node then switches
 * itself off.
 */
#include "game/engines/dureZuzera/DureZuzeraLineSelector.hpp"

#include "External_Assets/QVFX/InfiniteMove.hpp"
#include "app/model/SoundModel.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DureZuzeraLineSelector);

namespace
{
constexpr float FADE_TIME = 6;
constexpr float END_TIME = 7;
} // namespace

void DureZuzeraLineSelector::ShowAnimation()
{
    // Without this, the closing callback of an earlier show could hide the new one too soon.
    seq.Kill();
    GetNode().SetActive(true);
    seq = Sequence(*this).SetId(TweenId).InsertCallback(END_TIME, [this] { GetNode().SetActive(false); });
    AnimateStrip(GetNode().Require("Top"), 1);
    AnimateStrip(GetNode().Require("Bottom"), -1);
    AnimateTitle(GetNode().Require("Title"));
}

void DureZuzeraLineSelector::AnimateStrip(Node& strip, float direction)
{
    auto& scroll = strip.RequireComponent<InfiniteMove>();
    const auto setSpeed = [&scroll](float speed) { scroll._OffsetXSpeed = speed; };
    scroll._Brightness = 2;
    // The last show left the strip faded out, so its alpha has to be put back.
    strip.SetAlpha(1);
    seq.Insert(0, Tweens::Value(scroll, 3 * direction, 0.3f * direction, 5, setSpeed).SetEase(Ease::OutExpo))
        .Insert(0.4f,
                Tweens::Value(scroll, 2, 1, 0.6f, [&scroll](float brightness) { scroll._Brightness = brightness; }))
        .Insert(FADE_TIME, Tweens::Fade(strip, 0, 0.5f));
}

void DureZuzeraLineSelector::AnimateTitle(Node& title)
{
    // The title ended at scale 0 and would stay invisible on a second show.
    title.SetScale(1);
    title.SetLocalX(GetNode().Size().x * 1.25f);
    // In by 3.5, slowly growing until 5 and gone by 5.4, before the strips fade.
    seq.Insert(2, Tweens::LocalMoveX(title, 0, 1.5f).SetEase(Ease::OutBack))
        .InsertCallback(2.5f, [] { PlaySound(&SoundModel::DureZuzeraClip); })
        .Insert(3.5f, Tweens::Scale(title, 1.08f, 1.5f))
        .Insert(5, Tweens::Scale(title, 0, 0.4f));
}
} // namespace glimmerpot
