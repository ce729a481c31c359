/*
 * Runs a repeating bonus cycle from two values: the profile's `LuckySpinPointer` and the lucky
 * spin timer. Each frame `Update` works out the due state from them, switches the node groups if
 * it has changed and rewrites the text that goes with it. A click on collect or spin checks the
 * state again, then goes through `SetNewTimer`, which moves the pointer, restarts the timer,
 * redraws the pips and replaces the notifications. Coins are credited at once, while a spin is
 * noted in `WheelLedger`, from which `Update` can reopen its popup.
 */
#include "app/components/LuckyWheelButtonScript.hpp"

#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/BonusTimer.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/luckyWheel/WheelLedger.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "app/utils/LocalNotificationsWrapper.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <fmt/format.h>

#include <limits>

namespace glimmerpot
{
REGISTER_COMPONENT(LuckyWheelButtonScript);

namespace
{
using Widget = LuckyWheelButtonScript;

constexpr BonusTimer TIMER{Widget::LUCKY_SPIN_TIMER_ID, Widget::LUCKY_TIME};
constexpr float COIN_FLIGHT_DELAY = 0.6f;

// Sessions below this number use the early table, the others the late one.
constexpr int FIRST_LATE_SESSION = 3;
// These are gaps, not times since the collect: 3, 6 and 24 put the first reminders 3, 9 and 33
// hours after the bonus is ready. The last one comes after 195 hours, or after 243 with the late
// table.
constexpr std::int64_t EARLY_REMINDER_HOURS[] = {3, 6, 24, 3, 24, 3, 24, 24, 36, 48};
constexpr std::int64_t LATE_REMINDER_HOURS[] = {5, 24, 5, 24, 5, 24, 24, 36, 48, 48};
constexpr std::int64_t SECONDS_PER_HOUR = 3600;

struct Group
{
    std::string_view node;
    // Indexed by `State`, so the columns must keep the order of its enumerators, and a new state
    // needs a new column.
    bool shownIn[5];
};

// clang-format off
constexpr Group GROUPS[] = {
    //                      spin   collect re-spin deal  wait
    {"CollectButton",      {false, true,   false, false, false}},
    {"SpinButton",         {true,  false,  false, false, false}},
    {"RespinContainer",    {false, false,  true,  false, false}},
    {"DealOfFunContainer", {false, false,  false, true,  false}},
    {"WaitButton",         {false, false,  false, false, true}},
    {"WheelRotator",       {true,  false,  false, false, false}},
    {"TilesContainer",     {false, true,   true,  true,  true}},
    {"WheelContainer",     {true,  true,   false, false, true}},
};
// clang-format on

/// The first id of the series after the one that begins at `base`. A series that would run past the largest id
/// begins again where a new game state begins.
int NextSeriesBase(int base, std::size_t followUps)
{
    // A series takes `followUps` + 1 ids: with ten reminders, base 100 uses 100 to 110 and the
    // next base is 111. The sums are 64-bit, so the comparison with the largest int cannot itself
    // overflow.
    const auto count = static_cast<std::int64_t>(followUps);
    const std::int64_t next = std::int64_t{base} + count + 1;
    return next + count <= std::numeric_limits<int>::max() ? static_cast<int>(next)
                                                           : NewGameStateVo().LastNotificationLuckySpinBonusId;
}

bool IsWheelNext()
{
    return ProfileHelper::Profile().LuckySpinPointer == Widget::TOTAL_COLLECTS;
}

Widget::State DueState()
{
    // Once the timer has expired the pointer alone decides: 4 gives the wheel, less gives coins.
    // While it runs, any pointer but 0 means waiting. Zero is where a spin leaves the pointer, and
    // it opens the paid offers.
    if (Widget::IsReady())
        return IsWheelNext() ? Widget::STATE_SPIN : Widget::STATE_COLLECT;
    if (ProfileHelper::Profile().LuckySpinPointer != 0)
        return Widget::STATE_WAIT;
    return TimeManager::Instance()->IsRunning(Widget::DEAL_OF_FUN_TIMER_ID) ? Widget::STATE_DEAL_OF_FUN
                                                                            : Widget::STATE_RESPIN;
}

std::string Countdown(const std::string& timerId, int fontSize)
{
    // The pointer has already moved on when a countdown is shown, so this names the coming bonus,
    // not the one just taken.
    return fmt::format("<color=#F2C024FF>{} </color><size={}>in {}</size>",
                       IsWheelNext() ? "SPIN" : '$' + Widget::GetHourlyIncome(), fontSize,
                       TimeManager::Instance()->GetTimerInfoExpireteTimeFormat(timerId));
}
} // namespace

bool LuckyWheelButtonScript::IsReady()
{
    return TIMER.IsExpired();
}

std::string LuckyWheelButtonScript::GetLuckyTimer()
{
    return TIMER.TimeLeft();
}

float LuckyWheelButtonScript::GetLuckyTimerFloat()
{
    return TIMER.SecondsLeft();
}

std::int64_t LuckyWheelButtonScript::GetHourlyIncomeValue()
{
    return ProfileHelper::GetIncomecHourlyCreditsBasic();
}

std::string LuckyWheelButtonScript::GetHourlyIncome()
{
    return StringHelper::FormatCurrency(GetHourlyIncomeValue());
}

void LuckyWheelButtonScript::SetBet()
{
    // The level in `ONBOARDING_COLLECT` still counts as new. The flag is only ever set here, not
    // cleared for higher levels.
    if (ProfileHelper::GetPlayerLevel() <= AllDefinitions::ONBOARDING_COLLECT)
        GameModel::Instance()._GameStateVo.CanAutoSetbetOnStart = true;
}

Vec2 LuckyWheelButtonScript::GetCoinPosition() const
{
    return CoinStartPosition->WorldPosition();
}

void LuckyWheelButtonScript::Awake()
{
    const Node& node = GetNode();
    CoinStartPosition = node.Require("CoinStartPosition");
    CollectText = node.Require<Text>("CollectText");
    TimerWaitText = node.Require<Text>("TimerWaitText");
    TimerRespinText = node.Require<Text>("TimerRespinText");
    TimerDealofFunText = node.Require<Text>("TimerDealofFunText");
    // The order of the child nodes is the order in which the pips light up.
    for (Node* pip : node.Require("Progress").Children())
        _Progress.emplace_back(pip);

    // The span refers to a constant array that lives as long as the program, so it cannot dangle.
    m_Times = ProfileHelper::GetPlayerSession() < FIRST_LATE_SESSION ? EARLY_REMINDER_HOURS : LATE_REMINDER_HOURS;
    // Has to follow the loop above: `RefreshProgress` walks `_Progress`, and with an empty list no
    // pip would be set.
    RefreshOnTimeManagerInit();
    BindButtons();
}

void LuckyWheelButtonScript::BindButtons()
{
    const auto bind = [this](std::string_view name, std::function<void()> action) -> Button& {
        auto& button = GetNode().Require<Button>(name);
        button.SignalClick.AddListener(this, std::move(action));
        return button;
    };
    CollectButton = bind("CollectButton", [this] { CollectButtonClick(); });
    SpinButton = bind("SpinButton", [this] { SpinButtonClick(); });
    bind("RespinButton", [] { SpecialOfferManager::Instance().ActionRespinButttonClick(); });
    bind("DealOfFunButton", [] { SpecialOfferManager::Instance().ActionDealOfFunButttonClick(); });
    bind("WaitButton", [] { ScreenHolder::Instance().ShowScreen("ShopPopup"); });
}

void LuckyWheelButtonScript::RefreshOnTimeManagerInit()
{
    // The pointer becomes 3, so the first bonus is coins and the next one is the wheel.
    if (TIMER.CreateExpiredIfMissing())
        ProfileHelper::Profile().LuckySpinPointer = TOTAL_COLLECTS - 1;
    RefreshProgress(false);
}

void LuckyWheelButtonScript::Update()
{
    SetState(DueState());
    RefreshTexts();
    // The test for an empty popup id keeps the wheel from opening over another popup, or again on
    // each frame while it is shown.
    if (const WheelSpinVO* spin = WheelLedger::Owed(); spin && ScreenHolder::Instance().TopPopupId().empty())
        ScreenHolder::Instance().ShowScreen(WheelLedger::PopupIdOf(spin->Type));
}

void LuckyWheelButtonScript::SetState(State state)
{
    // The nodes are touched only on a change. `STATE_NONE` is -1 and must not get as far as the
    // `shownIn` index.
    if (std::exchange(m_LastState, state) == state || state == STATE_NONE)
        return;
    for (const Group& group : GROUPS)
        GetNode().Require(group.node).SetActive(group.shownIn[state]);
}

void LuckyWheelButtonScript::RefreshTexts()
{
    // Follows `m_LastState`, so `SetState` has to run first in the frame. `STATE_SPIN` has no text
    // to refresh.
    if (m_LastState == STATE_COLLECT)
        CollectText->SetText('$' + GetHourlyIncome());
    else if (m_LastState == STATE_WAIT)
        TimerWaitText->SetText(Countdown(LUCKY_SPIN_TIMER_ID, 18));
    else if (m_LastState == STATE_RESPIN)
        TimerRespinText->SetText(Countdown(LUCKY_SPIN_TIMER_ID, 18));
    else if (m_LastState == STATE_DEAL_OF_FUN)
        TimerDealofFunText->SetText(Countdown(DEAL_OF_FUN_TIMER_ID, 16));
}

void LuckyWheelButtonScript::RefreshProgress(bool animate)
{
    for (int i = 0; i < std::ssize(_Progress); ++i)
    {
        Node& pip = *_Progress[i];
        const bool earned = i < ProfileHelper::Profile().LuckySpinPointer;
        // Has to be read before `SetActive` changes the answer. When the pointer goes from 1 to 2,
        // pip 0 is already visible and only pip 1 flashes.
        const bool appears = earned && !pip.IsActiveInHierarchy();
        pip.SetActive(earned);
        if (animate && appears)
            LightPip(pip);
    }
}

void LuckyWheelButtonScript::LightPip(Node& pip)
{
    auto& flash = pip.RequireComponent<DynamicMaterialAnimator>();
    // Lets the brightness animation run once; the one-time listener below sets the repeats back to
    // 0 when it completes.
    flash._RepeatsBrightness = 1;
    flash.ResetBrightnessAnimation();
    flash.SIGNAL_COMPLTED.AddOnce(flash, [&flash] { flash._RepeatsBrightness = 0; });
    for (ParticleSystem* particles : pip.GetComponentsInChildren<ParticleSystem>())
        particles->Play();
    // The pip jumps to one and a half times its size and eases back to 1.
    pip.SetScale(1.5f);
    Tweens::Scale(pip, 1, 1).SetEase(Ease::OutExpo);
}

void LuckyWheelButtonScript::SetNewTimer()
{
    int& pointer = ProfileHelper::Profile().LuckySpinPointer;
    // Runs 0, 1, 2, 3, 4 and back to 0: coins are collected at 0 to 3 and the wheel is spun at 4.
    pointer = pointer >= TOTAL_COLLECTS ? 0 : pointer + 1;
    TIMER.Restart();
    RefreshProgress(true);
    // Comes after the pointer has moved, because the notification text depends on which bonus is
    // next.
    CreateNewNotification();
}

void LuckyWheelButtonScript::CancelNotification()
{
    LocalNotificationsWrapper::CancelAllNotifications();
}

void LuckyWheelButtonScript::CreateNewNotification() const
{
    CancelNotification();
    NewGameStateVo& state = GameModel::Instance()._GameStateVo;
    // The new base is kept in the game state, so the next series goes on from there.
    state.LastNotificationLuckySpinBonusId = NextSeriesBase(state.LastNotificationLuckySpinBonusId, m_Times.size());
    const char* text = IsWheelNext() ? "Collect Your BIG Lucky Spin Bonus!" : "Your Bonus Is Ready!";

    const int base = state.LastNotificationLuckySpinBonusId;
    const auto send = [&](int followUp, std::int64_t delay) {
        LocalNotificationsWrapper::SendNotificationSimple(base + followUp, delay, "Glimmerpot", text,
                                                          state.IsNotificationsEnabled);
    };
    // The delays add up, all counted from now. With a `LUCKY_TIME` of one hour and the early
    // table, the first three are 3600, 14400 and 36000 seconds.
    auto delay = static_cast<std::int64_t>(LUCKY_TIME);
    send(0, delay);
    for (int followUp = 1; const std::int64_t hours : m_Times)
        send(followUp++, delay += hours * SECONDS_PER_HOUR);
}

void LuckyWheelButtonScript::CollectButtonClick()
{
    // The button may still show the state of the last frame. A second click finds the timer
    // restarted and does nothing.
    if (DueState() != STATE_COLLECT)
        return;
    SetBet();
    MathHelper::CountUp(ProfileHelper::Profile().HourlyCollected);
    // Reported before `SetNewTimer` moves the pointer, so the value is that of the bonus being
    // taken, 0 to 3.
    AnalyticsWrapper::TrackHourlyBonus(ProfileHelper::Profile().LuckySpinPointer);
    SetNewTimer();
    ReportClick(*this, "CollectButtonClick");

    // Credited now and shown later, so that no save holds the restarted timer without the coins.
    const std::int64_t coins = GetHourlyIncomeValue();
    ProfileHelper::AddSoftCurrency(coins, CurrencyDispatcher::DEFAULT, true);
    // The amount is captured by value, so the flight shows what was credited even if the income
    // changes in the meantime.
    CallBackManager::AddCallBack(COIN_FLIGHT_DELAY, this, [this, coins] {
        EffectHelper::Instance().ShowCoinFlight(coins, GetCoinPosition(), ListaTopScript::Instance().GetCoinPosition(),
                                                1);
    });
    SpecialOfferManager::Instance().ActionCollectHourlyBonus();
}

void LuckyWheelButtonScript::SpinButtonClick()
{
    // While a wheel is still owed the click changes nothing: the timer stays expired and the free
    // spin remains available.
    if (DueState() != STATE_SPIN || WheelLedger::Owed())
        return;
    SetBet();
    AnalyticsWrapper::TrackSpin();
    SetNewTimer();
    // Noted before the popup is requested, so `Update` can find the spin and show the wheel again.
    WheelLedger::OweFreeSpin();
    ReportClick(*this, "SpinButtonClick");
    ScreenHolder::Instance().ShowScreen(WheelLedger::PopupIdOf(WheelType::SPIN));
}
} // namespace glimmerpot
