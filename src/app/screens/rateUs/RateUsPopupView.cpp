/*
 * Turns the player's answer into a call on RateUsMediator, closes the popup and tells a running
 * machine that the question is over. The three answers all end in Close, which is where the
 * machine is told. In auto-test mode FadeIn schedules an answer by itself, and FadeOut cancels it.
 */
#include "app/screens/rateUs/RateUsPopupView.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/SettingsConstants.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/RateUsMediator.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/web/WebAddressPopupView.hpp"
#include "game/ILevelEngine.hpp"
#include "game/LevelEngineBoss.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(RateUsPopupView);

void RateUsPopupView::Awake()
{
    BindButton(*this, "RateButton", "RateButtonClick", RateButtonClick);
    BindButton(*this, "LaterButton", "LaterButtonClick", [] {
        RateUsMediator::Instance().LaterClicked();
        Close();
    });
    GetNode().Require<Button>("CloseButton").SignalClick.AddListener(this, [this] { NavigationBackClicked(); });
}

void RateUsPopupView::FadeIn()
{
    PopupView::FadeIn();
    if (LevelEngineBoss::Instance().IS_AUTO_TEST_MODE)
        m_testAnswer = Tweens::Delay(*this, ENTRANCE_SECONDS + 2, [this] { AnswerForTheTest(); });
}

void RateUsPopupView::FadeOut()
{
    // An answer still pending after the popup has gone would run Close again and take down
    // whichever popup is last by then.
    m_testAnswer.Kill();
    PopupView::FadeOut();
}

void RateUsPopupView::AnswerForTheTest()
{
    NavigationBackClicked();
    CallBackManager::AddCallBack(0.1f, this, [] {
        // The machine is looked up when the callback runs, since the one that was running at the
        // answer may be gone by then.
        if (ILevelEngine* machine = LevelScreenView::RunningMachine())
            machine->StartAutoSpin();
    });
}

void RateUsPopupView::NavigationBackClicked()
{
    ReportClick(*this, "NavigationBackClicked");
    RateUsMediator::Instance().NeverClicked();
    Close();
}

void RateUsPopupView::RateButtonClick()
{
    RateUsMediator::Instance().RateClicked();
    // Cleared before Close, because Close calls RateUsComplete and the machine must find the
    // waiting autoplay already cancelled.
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->_isWaitingToStartAutoSpin = false;
    Close();
    // Comes after Close, which closes the last popup: one opened here any earlier would be closed
    // in place of this one.
    WebAddressPopupView::OpenOrShowAddress("RATE US", SettingsConstants::StoreUrl());
}

void RateUsPopupView::Close()
{
    ScreenHolder::Instance().CloseLastPopup(true);
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->RateUsComplete();
}
} // namespace glimmerpot
