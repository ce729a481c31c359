/*
 * Offers the shop bonus whenever its timer has run out, and shows or hides the collect container
 * to match. Update polls the timer each frame, so nothing has to announce that the bonus is due. A
 * click pays the coins through the flight to the top bar and then restarts the timer. The static
 * methods need no instance of the component, only the time manager.
 */
#include "app/components/DailyShopBonusScript.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/components/BonusTimer.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DailyShopBonusScript);

namespace
{
constexpr BonusTimer TIMER{DailyShopBonusScript::DAILY_SHOP_BONUS_TIMER_ID, DailyShopBonusScript::LUCKY_TIME};
constexpr int BURST_PARTICLES = 50;
} // namespace

bool DailyShopBonusScript::IsReady()
{
    // The manager is tested first, so that before it exists the bonus counts as not ready and the
    // timer isn't touched.
    return TimeManager::Instance() && (TIMER.IsExpired() || !TIMER.Exists());
}

std::int64_t DailyShopBonusScript::GetDailyBonusShopIncomeValue()
{
    return ProfileHelper::GetIncomecDailyBonussBasic();
}

std::string DailyShopBonusScript::GetDailyIncome()
{
    return StringHelper::FormatCurrency(GetDailyBonusShopIncomeValue());
}

std::string DailyShopBonusScript::GetTimer()
{
    return TIMER.TimeLeft();
}

float DailyShopBonusScript::GetTimerFloat()
{
    return TIMER.SecondsLeft();
}

void DailyShopBonusScript::RefreshOnTimeManagerInit()
{
    // The timer is created as already expired, so a player who has never collected can do so right
    // away.
    TIMER.CreateExpiredIfMissing();
}

void DailyShopBonusScript::SetNewTimer()
{
    TIMER.Restart();
}

Vec2 DailyShopBonusScript::GetCoinPosition() const
{
    return CoinStartPosition->WorldPosition();
}

void DailyShopBonusScript::Awake()
{
    const Node& node = GetNode();
    CollectButton = node.Require<Button>("CollectButton");
    CoinStartPosition = node.Require("CoinStartPosition");
    CollectContainer = node.Require("CollectContainer");
    CoinsCollectText = node.Require<Text>("CoinsCollectText");
    Particle = node.Require<ParticleSystem>("Particle");
    RefreshOnTimeManagerInit();
    CollectButton->SignalClick.AddListener(this, [this] { CollectButtonClick(); });
}

void DailyShopBonusScript::Update()
{
    CoinsCollectText->SetText(GetDailyIncome());
    SetState(IsReady() ? STATE_COLLECT : STATE_WAIT);
}

void DailyShopBonusScript::SetState(State state)
{
    m_LastState = state;
    CollectContainer->SetActive(state == STATE_COLLECT);
}

void DailyShopBonusScript::CollectButtonClick()
{
    // The container is only refreshed in Update, so a click can still arrive after the bonus was
    // taken. Asking the timer again keeps that click from paying twice.
    if (!IsReady())
        return;
    Particle->Emit(BURST_PARTICLES);
    LuckyWheelButtonScript::SetBet();
    // Credits the full amount immediately; the flying coins only raise the number shown in the top
    // bar.
    EffectHelper::Instance().FlyToTopBar(GetDailyBonusShopIncomeValue(), GetCoinPosition());
    MathHelper::CountUp(ProfileHelper::Profile().ShopBonusCollected);
    SetNewTimer();
    // This button is not bound through `BindButton`, so the click is reported by hand, and only if
    // it paid: a refused click makes no sound and is not tracked.
    ReportClick(*this, "CollectButtonClick");
}
} // namespace glimmerpot
