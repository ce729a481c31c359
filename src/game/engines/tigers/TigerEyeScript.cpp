/*
 * Shows the jackpot and the eye count on two labels, and changes both values in the user's
 * profile. The labels only follow: a change goes into the profile first, and a label then reads it
 * from there. An eye is counted and saved at once, while the roar plays, and its label catches up
 * when the roar is over. Awake finds the labels, so the methods that show something need it to
 * have run.
 */
#include "game/engines/tigers/TigerEyeScript.hpp"

#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "game/LevelEngine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/AnimationClip.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(TigerEyeScript);

namespace
{
constexpr float SLOW_COUNT_SECONDS = 10;
constexpr float ROAR_SECONDS = 1.8f;
} // namespace

bool TigerEyeScript::DoesNextEyeWin()
{
    // The eye being presented is not counted yet: a stored 19 makes 20 with it. The counter can
    // also stand at 20 already, when a bonus win on the same spin took the place of the jackpot
    // window, and then the next eye wins.
    return ProfileHelper::Profile().TigersJackpotCounter >= EYES_FOR_JACKPOT - 1;
}

void TigerEyeScript::Awake()
{
    JackpotText = &GetNode().Require<TextHelper>("JackpotText");
    EyeCountText = &GetNode().Require<TextHelper>("EyeCountText");
    JackpotText->SetNumber(0);
    JackpotText->SetNumberWithAnimation(ProfileHelper::Profile().TigersJackpot, SLOW_COUNT_SECONDS);
    EyeCountText->SetNumber(ProfileHelper::Profile().TigersJackpotCounter);
}

void TigerEyeScript::AddToJackpot(std::int64_t bet)
{
    std::int64_t& jackpot = ProfileHelper::Profile().TigersJackpot;
    // Whole division: a bet of 25 adds 2, and one below 10 adds nothing.
    jackpot = MathHelper::SaturatingAdd(jackpot, bet / 10);
    JackpotText->SetNumberWithAnimation(jackpot, 6);
}

void TigerEyeScript::AddTigerEye()
{
    MathHelper::CountUp(ProfileHelper::Profile().TigersJackpotCounter);
    ProfileHelper::Profile().Save();
    ShowTigerAnimation();
    Tweens::Delay(*this, ROAR_SECONDS, [this] { ShowTigerAnimationRefreshText(); }).SetId(LevelEngine::TweensId);
}

void TigerEyeScript::ShowTigerAnimation()
{
    PlaySound(&SoundModel::TigersTigerSound);
    Node& tiger = GetNode().Require("BigTiger");
    // Stops a roar still running on the node, so that two don't drive it together.
    Tweens::Kill(tiger);
    AnimationClip::Get("Machine/TigerRoar").Play(tiger).SetId(LevelEngine::TweensId);
}

void TigerEyeScript::ShowTigerAnimationRefreshText()
{
    JackpotText->SetNumberWithAnimation(ProfileHelper::Profile().TigersJackpot, SLOW_COUNT_SECONDS);
    EyeCountText->SetNumber(ProfileHelper::Profile().TigersJackpotCounter);
    auto& animator = GetNode().Require<DynamicMaterialAnimator>("Eye");
    animator.ResetBrightnessAnimation();
    animator.ResetShinyAnimation();
}

std::int64_t TigerEyeScript::TakeJackpot()
{
    UserProfileVo& profile = ProfileHelper::Profile();
    profile.TigersJackpotCounter = 0;
    profile.Save();
    return std::exchange(profile.TigersJackpot, 0);
}

void TigerEyeScript::RefreshClear()
{
    JackpotText->SetNumberWithAnimation(ProfileHelper::Profile().TigersJackpot, 0.1f);
    EyeCountText->SetNumberWithAnimation(ProfileHelper::Profile().TigersJackpotCounter, 0.1f);
}

Vec2 TigerEyeScript::JackpotPosition() const
{
    return JackpotText->GetNode().WorldPosition();
}
} // namespace glimmerpot
