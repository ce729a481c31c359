/*
 * Shows level progress as a fill amount and a mask that ShowFill sets together. Refresh takes its
 * target from ProfileHelper, rewrites both labels and tweens the fill from wherever it stands,
 * while Empty drops it to zero at once. _progress holds the target last asked for, not the fill on
 * screen.
 */
#include "app/screens/topBar/LevelBarScript.hpp"

#include "app/model/ProfileHelper.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include <algorithm>
#include <fmt/core.h>

namespace glimmerpot
{
REGISTER_COMPONENT(LevelBarScript);

namespace
{
constexpr float GROW_SECONDS = 0.3f;
}

void LevelBarScript::Awake()
{
    ProgressBar = GetNode().Require<Image>("ProgressBar");
    Mask = GetNode().Require("Mask");
}

void LevelBarScript::Refresh(bool animateFromZero)
{
    const float progress =
        ProfileHelper::LastLevelUpInfo().IsLevelUp ? 1 : std::clamp(ProfileHelper::GetLevelProgress(), 0.0f, 1.0f);
    // An unchanged target returns early, so a tween already heading there is not restarted.
    // Growing from zero skips that test.
    if (animateFromZero)
        Empty();
    else if (progress == _progress)
        return;
    _progress = progress;
    for (const char* label : {"ExperienceText", "ExperienceText2"})
        GetNode().Require<Text>(label).SetText(fmt::format("{:.2f}%", progress * 100));
    Tweens::Kill(*this);
    Tweens::Value(*this, ProgressBar->FillAmount(), progress, GROW_SECONDS, [this](float fill) { ShowFill(fill); });
}

void LevelBarScript::Empty()
{
    Tweens::Kill(*this);
    _progress = 0;
    ShowFill(0);
}

void LevelBarScript::ShowFill(float fill)
{
    // The mask shows the percentage in a second colour where it lies on the fill.
    ProgressBar->SetFillAmount(fill);
    // At a fill of 0.25 the mask is a quarter of the bar's width and keeps its full height.
    Mask->SetSize(ProgressBar->GetNode().Size() * Vec2(fill, 1));
}
} // namespace glimmerpot
