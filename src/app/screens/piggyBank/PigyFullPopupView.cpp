#include "app/screens/piggyBank/PigyFullPopupView.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "game/ILevelEngine.hpp"
#include "game/LevelEngineBoss.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PigyFullPopupView);

namespace
{
constexpr float AUTO_TEST_CLOSE_SECONDS = 2;
constexpr float AUTO_TEST_RESTART_SECONDS = 0.1f;
} // namespace

void PigyFullPopupView::Init(const ViewParams& initParams)
{
    GetAutoInfo = std::exchange(SpecialOfferManager::Instance().AutoShowPiggy, false) ? "_auto" : "";
    PigyEmptyPopupView::Init(initParams);
}

/// It drops from above the canvas as the other popups do: from a fixed height in the world, a large window would show
/// it hanging half in view before the drop.
void PigyFullPopupView::FadeIn()
{
    DropIn().OnComplete([] { PlaySound(&SoundModel::PiggySleep); });
    if (LevelEngineBoss::Instance().IS_AUTO_TEST_MODE)
        Tweens::Delay(Panel(), AUTO_TEST_CLOSE_SECONDS, [this] { CloseForTheTest(); });
}

void PigyFullPopupView::FadeOut()
{
    Tweens::Kill(Panel());
    PigyEmptyPopupView::FadeOut();
}

void PigyFullPopupView::CloseButtonClick()
{
    PigyEmptyPopupView::CloseButtonClick();
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->PiggyClosedComplete();
}

void PigyFullPopupView::CloseForTheTest()
{
    CloseButtonClick();
    CallBackManager::AddCallBack(AUTO_TEST_RESTART_SECONDS, this, [] {
        if (ILevelEngine* running = LevelScreenView::RunningMachine())
            running->StartAutoSpin();
    });
}
} // namespace glimmerpot
