#pragma once

#include "app/definitions/AllDefinitions.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

#include <span>

namespace glimmerpot
{
class Button;
class Text;

/// The lobby's hourly bonus: four times coins, then a free spin of the wheel. During the hour after a spin it offers
/// the paid wheels. It also brings back a wheel whose prize was never collected.
class LuckyWheelButtonScript : public Component, public Singleton<LuckyWheelButtonScript>
{
public:
    static constexpr const char* LUCKY_SPIN_TIMER_ID = "LuckySpinTimerId";
    static constexpr const char* DEAL_OF_FUN_TIMER_ID = "DealOfFunTimerId";
    static constexpr float LUCKY_TIME = AllDefinitions::GetTimeForLuckyWheelSeconds();
    /// The `LuckySpinPointer` at which the next bonus is the wheel.
    static constexpr int TOTAL_COLLECTS = 4;

    enum State
    {
        STATE_NONE = -1,
        STATE_SPIN,
        STATE_COLLECT,
        STATE_RESPIN,
        STATE_DEAL_OF_FUN,
        STATE_WAIT,
    };

    /// A missing timer is not ready.
    static bool IsReady();
    /// The time to the next bonus, "59:59"; "n/a" without the timer.
    static std::string GetLuckyTimer();
    /// The same in seconds; -1 without the timer.
    static float GetLuckyTimerFloat();
    static std::int64_t GetHourlyIncomeValue();
    static std::string GetHourlyIncome();
    /// While the player is new, makes the next machine derive its bet from the balance.
    static void SetBet();
    static void CancelNotification();

    /// Where bonus coins start to fly, in world space.
    Vec2 GetCoinPosition() const;
    /// Gives a player without a timer a bonus that is ready, and is the last before the wheel.
    void RefreshOnTimeManagerInit();
    /// Starts the next hour and moves on in the cycle.
    void SetNewTimer();
    void RefreshProgress(bool animate);
    /// Replaces all notifications by one in an hour and ten reminders.
    void CreateNewNotification() const;
    void SetState(State state);
    State GetState() const { return m_LastState; }

    Handle<Button> CollectButton;
    Handle<Button> SpinButton;
    /// Chosen once a frame, while the lobby is in front.
    State m_LastState = STATE_NONE;

private:
    void Awake() override;
    void Update() override;

    void BindButtons();
    void RefreshTexts();
    void LightPip(Node& pip);
    void CollectButtonClick();
    void SpinButtonClick();

    Handle<Node> CoinStartPosition;
    Handle<Text> CollectText;
    Handle<Text> TimerWaitText;
    Handle<Text> TimerRespinText;
    Handle<Text> TimerDealofFunText;
    std::vector<Handle<Node>> _Progress;
    /// Hours from each notification to the next.
    std::span<const std::int64_t> m_Times;
};
} // namespace glimmerpot
