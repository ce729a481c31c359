/*
 * Keeps the balance shown in the top bar apart from the real one in the profile. Balance signals
 * set it to the real value, while AddShare raises it step by step; both go through
 * SetVirtualCurrency, which counts the text up or down and may pulse the coin. Update then lets
 * the coin shrink back to its resting size.
 */
#include "app/screens/topBar/BalanceDisplay.hpp"

#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Time.hpp"
#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(BalanceDisplay);

namespace
{
constexpr float COUNT_SECONDS = 0.4f;
constexpr float COIN_RESTING_SCALE = 0.7f;
constexpr float COIN_PULSE_SCALE = 1.35f;
constexpr float COIN_RELAX_RATE = 10;
constexpr double PULSE_PAUSE_SECONDS = 0.07;
} // namespace

void BalanceDisplay::Awake()
{
    CurrencyCoin = GetNode().Require("CurrencyCoin");
    _VirtualCurrencyText = GetNode().Require<TextHelper>("VirtualCurrencyText");
    m_VirtualCurrency = ProfileHelper::GetSoftCurrency();
    m_MinimalTimeUp = Time::Now();
    // The starting balance is written without the counting animation, which is for later changes.
    _VirtualCurrencyText->SetNumber(m_VirtualCurrency);

    ProfileHelper::SIGNAL_SOFTCURRENCY_BALANCE_CHANGED().AddListener(
        this, [this](std::int64_t valueChange, const std::string&, bool onlyRealCurrency) {
            // A change flagged this way leaves the display behind the real balance, and AddShare
            // can then close the gap.
            if (!onlyRealCurrency)
                SetVirtualCurrency(ProfileHelper::GetSoftCurrency(), valueChange > 0);
        });
}

void BalanceDisplay::Update()
{
    // The cap keeps a long frame from overshooting the resting scale. A frame of 0.02 s gives a
    // share of 0.2, which takes the coin from 1.35 to 1.22.
    const float share = std::min(1.0f, COIN_RELAX_RATE * Time::Delta());
    CurrencyCoin->SetScale(std::lerp(CurrencyCoin->Scale().x, COIN_RESTING_SCALE, share));
}

Vec2 BalanceDisplay::CoinPosition() const
{
    return CurrencyCoin->WorldPosition();
}

void BalanceDisplay::AddShare(std::int64_t currency)
{
    // With 1000 shown and 1500 real, a share of 600 adds only 500. If the real balance has fallen
    // below the shown one, the difference is negative and the display drops to it.
    SetVirtualCurrency(m_VirtualCurrency + std::min(currency, ProfileHelper::GetSoftCurrency() - m_VirtualCurrency),
                       true);
}

void BalanceDisplay::SetVirtualCurrency(std::int64_t currency, bool add)
{
    // Coins that land within 0.07 s of the last pulse still raise the number but do not restart
    // the pulse.
    if (add && m_MinimalTimeUp < Time::Now())
        PulseCoin();
    m_VirtualCurrency = currency;
    _VirtualCurrencyText->SetNumberWithAnimation(currency, COUNT_SECONDS);
}

void BalanceDisplay::PulseCoin()
{
    CurrencyCoin->RequireComponent<DynamicMaterialAnimator>().Refresh();
    CurrencyCoin->SetScale(COIN_PULSE_SCALE);
    m_MinimalTimeUp = Time::Now() + PULSE_PAUSE_SECONDS;
}
} // namespace glimmerpot
