#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"
#include <cstdint>

namespace glimmerpot
{
class TextHelper;

/// The top bar's balance. It follows the real one, except that coins in flight count only as they land.
class BalanceDisplay : public Component
{
public:
    std::int64_t Shown() const { return m_VirtualCurrency; }
    Vec2 CoinPosition() const;

    /// Adds a landed coin's share, but never goes above the real balance.
    void AddShare(std::int64_t currency);

private:
    void Awake() override;
    void Update() override;
    void SetVirtualCurrency(std::int64_t currency, bool add);
    void PulseCoin();

    Handle<Node> CurrencyCoin;
    Handle<TextHelper> _VirtualCurrencyText;
    std::int64_t m_VirtualCurrency = 0;
    /// The game time before which the coin does not pulse again.
    double m_MinimalTimeUp = 0;
};
} // namespace glimmerpot
