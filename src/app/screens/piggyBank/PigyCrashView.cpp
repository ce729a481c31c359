/*
 * Plays the breaking of one piggy and then leads on to the reward. Init picks the piggy by its
 * size, FadeIn times the sounds to the clip, and the end of the animation calls ShowReward, which
 * closes the popups and shows the coins. The popup refuses to be closed otherwise, so the way on
 * depends on that animation completing.
 */
#include "app/screens/piggyBank/PigyCrashView.hpp"

#include "External_Assets/Utils/animation/AnimationBasic.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/PrizePopups.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/shop/purchaseRewardPopup/PurchaseRewardPopupView.hpp"
#include "game/ILevelEngine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PigyCrashView);

namespace
{
/// When the hammer lands in the clip "PiggyCrash".
constexpr std::pair<float, Sound> BLOWS[] = {
    {0.7f, &SoundModel::BuildingClick2}, {1.3f, &SoundModel::BuildingUpgrade}, {1.35f, &SoundModel::CoinsPick}};
} // namespace

void PigyCrashView::Awake()
{
    // Which piggy will be shown is known only in Init, so each of them gets the listener.
    for (Node* piggy : GetNode().Require("PiggyListSprites").Children())
        piggy->RequireComponent<AnimationBasic>().SIGNAL_ANIMATION_COMPLETED.AddListener(this,
                                                                                         [this] { ShowReward(); });
}

void PigyCrashView::Init(const ViewParams& initParams)
{
    ScreenView::Init(initParams);
    m_Credits = ParamOr<std::int64_t>(initParams, 0, 0);
    const Node& list = GetNode().Require("PiggyListSprites");
    // A size beyond the last picture falls back to the last: with 5 children, an index of 7
    // becomes 4.
    const int index = std::min(ParamOr(initParams, 1, 0), static_cast<int>(list.ChildCount()) - 1);
    for (int i = 0; Node * piggy : list.Children())
        piggy->SetActive(i++ == index);
}

void PigyCrashView::FadeIn()
{
    for (const auto& [time, sound] : BLOWS)
        Tweens::Delay(*this, time, [blow = sound] { PlaySound(blow); });
    ScreenView::FadeIn();
}

void PigyCrashView::FadeOut()
{
    Tweens::Kill(*this);
    ScreenView::FadeOut();
}

void PigyCrashView::ShowReward() const
{
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
    {
        machine->StopAutoSpin(false);
        machine->PiggyClosedComplete();
    }
    // Lives to the end of the function, so it spans both the closing of the popups and the opening
    // of the reward.
    const PrizePopups::HandOver handOver;
    ScreenHolder::Instance().CloseAllPopups();
    PurchaseRewardPopupView::Show(m_Credits);
}
} // namespace glimmerpot
