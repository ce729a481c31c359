/*
 * Shows a coin reward that counts up, then frees the claim button. Show passes the amount and
 * title as parameters, Init reads them and locks the button, and FadeIn starts the sequence that
 * counts and unlocks. ShowInTurn puts Show off while a prize is at stake.
 */
#include "app/screens/shop/purchaseRewardPopup/PurchaseRewardPopupView.hpp"

#include "External_Assets/Utils/TextHelper.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/PrizePopups.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PurchaseRewardPopupView);

namespace
{
constexpr float COUNT_SECONDS = 2;
constexpr float TURN_POLL_SECONDS = 0.1f;
} // namespace

bool PurchaseRewardPopupView::Show(std::int64_t coins, const std::string& title)
{
    ScreenHolder* navigator = ScreenHolder::Find();
    // Without a screen holder there is nowhere to show the popup, and the caller learns so from
    // the result.
    if (!navigator)
        return false;
    // An empty title is left out and not passed on, because Init shows the title by the number of
    // parameters.
    navigator->ShowScreen(ID, title.empty() ? ViewParams{coins} : ViewParams{coins, title});
    return navigator->IsPopupOpen(ID);
}

void PurchaseRewardPopupView::ShowInTurn(std::int64_t coins, const std::string& title)
{
    // Asks again every 0.1 s. The lambda captures by value, so the title outlives the caller's
    // string.
    if (PrizePopups::IsPrizeAtStake())
        CallBackManager::AddCallBack(TURN_POLL_SECONDS, nullptr, [=] { ShowInTurn(coins, title); });
    else
        Show(coins, title);
}

void PurchaseRewardPopupView::Awake()
{
    Tittle = GetNode().Require<Text>("Tittle");
    CreditsPanel = GetNode().Require("CreditsPanel");
    RewardCreditsText = GetNode().Require<TextHelper>("RewardCreditsText");
    RewardCreditsText->SetPrefix("$");
    ClaimButton = GetNode().Require<Button>("ClaimButton");
    ClaimButton->SignalClick.AddListener(*this, [this] { ClaimButtonClick(); });
}

void PurchaseRewardPopupView::Init(const ViewParams& initParams)
{
    RewardCreditsText->SetNumber(0);
    Tittle->GetNode().SetActive(initParams.size() > 1);
    Tittle->SetText(ParamOr<std::string>(initParams, 1, {}));
    // Without a coins parameter the amount of the last showing stays.
    _creditsPurchased = ParamOr(initParams, 0, _creditsPurchased);
    if (_creditsPurchased > 0)
    {
        CreditsPanel->SetActive(true);
        // Locked for positive amounts and released by the sequence in FadeIn, so a showing that
        // skips FadeIn would leave the button dead.
        ClaimButton->SetInteractable(false);
    }
    PopupView::Init(initParams);
}

void PurchaseRewardPopupView::FadeIn()
{
    PlaySound(&SoundModel::LevelUpFanfare);
    m_celebration.Kill();
    m_celebration = Sequence(*this);
    // The count waits until the popup has come in, and the button is released COUNT_SECONDS later,
    // just as the count ends.
    m_celebration.InsertCallback(ENTRANCE_SECONDS, [this] { CountUp(); })
        .InsertCallback(ENTRANCE_SECONDS + COUNT_SECONDS, [this] { ClaimButton->SetInteractable(true); });
    PopupView::FadeIn();
}

/// An early claim must not leave its count running into the next reward's.
void PurchaseRewardPopupView::FadeOut()
{
    m_celebration.Kill();
    RewardCreditsText->StopTweeen();
    PopupView::FadeOut();
}

void PurchaseRewardPopupView::CountUp()
{
    if (_creditsPurchased <= 0)
        return;
    RewardCreditsText->SetNumberWithAnimation(_creditsPurchased, COUNT_SECONDS);
    EffectHelper::Instance().ShowParticlesCoinsFall();
}

void PurchaseRewardPopupView::ClaimButtonClick()
{
    ReportClick(*this, "ClaimButtonClick");
    // The back key calls this method directly, so it can get here while the button is still
    // locked.
    ScreenHolder::Instance().CloseAllPopups();
}
} // namespace glimmerpot
