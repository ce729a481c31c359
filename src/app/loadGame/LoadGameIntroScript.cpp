/*
 * Plays the opening animation once the screen fades in and then hands control back to the
 * bootstrap. Init hides the panel, FadeIn lines up the layout and starts one timed sequence, and
 * the last callback of that sequence lets loading go on.
 */
#include "app/loadGame/LoadGameIntroScript.hpp"

#include "External_Assets/Utils/layout/AlignFormater.hpp"
#include "app/MainContextBootstrap.hpp"
#include "app/model/SoundModel.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LoadGameIntroScript);

void LoadGameIntroScript::Init(const ViewParams& initParams)
{
    ScreenView::Init(initParams);
    // The panel starts transparent, so it does not show before the sequence fades it in.
    GetNode().Require("Panel").SetAlpha(0);
}

void LoadGameIntroScript::FadeIn()
{
    ScreenView::FadeIn();
    GetNode().Require<AlignFormater>("LoadingAlign").RefreshPosition();
    LoadIntro();
}

void LoadGameIntroScript::LoadIntro()
{
    Node& panel = GetNode().Require("Panel");
    Node& particles = GetNode().Require("ParticleSystem");
    particles.SetActive(false);
    // The fades overlap: the faint one runs from 0.8 to 1.2 seconds, the full one from 1.0 to 1.5.
    // The callbacks hold the particle node by reference, so it must live until 2.4 seconds.
    Sequence(*this)
        .InsertCallback(0.1f, [] { PlaySound(&SoundModel::OrlevantSound); })
        .InsertCallback(0.1f, [&particles] { particles.SetActive(true); })
        .Insert(0.8f, Tweens::Fade(panel, 0.05f, 0.4f).SetEase(Ease::OutSine))
        .Insert(1.0f, Tweens::Fade(panel, 1, 0.5f).SetEase(Ease::OutSine))
        .InsertCallback(2.4f, [&particles] { particles.SetActive(false); })
        .InsertCallback(2.6f, LoadIntroComplete);
}

void LoadGameIntroScript::LoadIntroComplete()
{
    MainContextBootstrap::Instance().InitLoadingComplete();
}
} // namespace glimmerpot
