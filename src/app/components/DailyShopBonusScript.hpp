#pragma once

#include "app/definitions/AllDefinitions.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
class Button;
class ParticleSystem;
class Text;

/// The shop's free coins, once in 22 hours.
class DailyShopBonusScript : public Component, public Singleton<DailyShopBonusScript>
{
public:
    static constexpr const char* DAILY_SHOP_BONUS_TIMER_ID = "DailyShopBonusTimerId";
    static constexpr float LUCKY_TIME = AllDefinitions::GetShopDailyBonusSeconds();

    enum State
    {
        STATE_NONE = -1,
        STATE_COLLECT,
        STATE_WAIT,
    };

    /// A missing timer is ready: the button that creates it exists only once the shop has been opened.
    static bool IsReady();
    static std::int64_t GetDailyBonusShopIncomeValue();
    static std::string GetDailyIncome();
    /// The time to the next bonus, "21:59:59"; "n/a" without the timer.
    static std::string GetTimer();
    /// The same in seconds; -1 without the timer.
    static float GetTimerFloat();
    static void RefreshOnTimeManagerInit();
    static void SetNewTimer();

    /// Where the coins start to fly, in world space.
    Vec2 GetCoinPosition() const;
    void SetState(State state);
    State GetState() const { return m_LastState; }

    Handle<Button> CollectButton;

private:
    void Awake() override;
    void Update() override;
    void CollectButtonClick();

    Handle<Node> CoinStartPosition;
    Handle<Node> CollectContainer;
    Handle<Text> CoinsCollectText;
    Handle<ParticleSystem> Particle;
    State m_LastState = STATE_NONE;
};
} // namespace glimmerpot
