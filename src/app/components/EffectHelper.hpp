#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"
#include <cstdint>
#include <string>
#include <vector>

namespace glimmerpot
{
/// The layer in front of every view, where coins fly and particles burst. Positions are in world space.
class EffectHelper : public Component, public Singleton<EffectHelper>
{
public:
    /// Credits the whole amount now. The top bar's number rises by each coin's share as it lands.
    void AddSoftCurrencyAnimated(std::int64_t currencyValue, Vec2 startPosition, Vec2 endPosition,
                                 const std::string& currencyDispatcher, float initScale);
    /// The same as every reward uses it: to the top bar's coin, from the default source, at full size.
    void FlyToTopBar(std::int64_t currencyValue, Vec2 startPosition);
    /// The flight alone, for coins that were credited earlier with `onlyRealCurrency`.
    void ShowCoinFlight(std::int64_t currencyValue, Vec2 startPosition, Vec2 endPosition, float initScale);
    /// The older flight: eight coins hop out and glide over, and the amount is credited on the way.
    void ObsoloteAddSoftCurrencyAnimated(int currencyValue, Vec2 startPosition, Vec2 endPosition);

    void ShowParticlesCoinsFall();
    void ShowParticlesStarsSmall(Vec2 position);
    void ShowParticlesSpecialOfferActivated(Vec2 position);

    /// What each coin of a flight carries. There are 1 to 26, by the logarithm of the amount in minimum bets.
    static std::vector<std::int64_t> SplitIntoCoins(std::int64_t currencyValue, std::int64_t minBet,
                                                    std::int64_t maxBet);

private:
    void LaunchCoin(std::int64_t share, Vec2 startPosition, Vec2 endPosition, float initScale);
    void LaunchHoppingCoin(int number, Vec2 startPosition, Vec2 endPosition);
    Node* TakeCoin(const std::string& path);
    Node* Burst(const std::string& path, Vec2 position);
};
} // namespace glimmerpot
