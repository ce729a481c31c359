/*
 * Shows coin flights and particle bursts on a layer of its own. A normal flight credits the
 * balance first, splits the amount into shares, launches one pooled coin per share after a short
 * random delay, and raises the top bar's number as each coin arrives. The older flight uses a
 * fixed number of coins and credits the whole amount by a separate delay. Coins and bursts are
 * placed under this component's node.
 */
#include "app/components/EffectHelper.hpp"

#include "External_Assets/Utils/pool/ObjectFactoryGO.hpp"
#include "External_Assets/Utils/pool/PoolableItemGO.hpp"
#include "External_Assets/Utils/storage/LoadResourcesCache.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/components/MoveFromCircle.hpp"
#include "app/model/CurrencyDispatcher.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Random.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tweens.hpp"
#include <algorithm>
#include <cmath>

namespace glimmerpot
{
namespace
{
constexpr float MOST_EXTRA_COINS = 25;
/// The most coins fly from this many maximum bets on, however low the maximum bet still is.
constexpr float FULL_SHOWER_BETS = 45;
constexpr std::int64_t FULL_SHOWER_LEAST_BET = 5000;
constexpr float LAUNCH_SPREAD_SECONDS = 0.5f;

constexpr Vec2 COINS_FALL_ORIGIN{0, 500};
constexpr float STARS_PLAYBACK_SPEED = 4;

constexpr int HOPPING_COINS = 8;
constexpr float HOP_SECONDS = 0.6f;
constexpr float HOP_HEIGHT = 50;
constexpr float HOPPING_CREDIT_SECONDS = 1.2f;
} // namespace

std::vector<std::int64_t> EffectHelper::SplitIntoCoins(std::int64_t currencyValue, std::int64_t minBet,
                                                       std::int64_t maxBet)
{
    // `minBet` must be above zero, as it divides here and below. Take 1003 coins with bets from
    // 100 to 5000: the ratio is 10.03 and the base 5000 * 45 / 100 = 2250, which gives a fullness
    // of about 0.299 and 1 + 7.47, cut to 8 coins.
    const float ratio = static_cast<float>(currencyValue) / static_cast<float>(minBet);
    const float base =
        static_cast<float>(std::max(maxBet, FULL_SHOWER_LEAST_BET)) * FULL_SHOWER_BETS / static_cast<float>(minBet);
    // An amount up to one minimum bet stays at zero and flies as a single coin. The clamp below
    // caps larger amounts at 26 coins.
    const float fullness = ratio > 1 ? static_cast<float>(std::log(double{ratio}) / std::log(double{base})) : 0;
    const int count = static_cast<int>(1 + MOST_EXTRA_COINS * std::clamp(fullness, 0.0f, 1.0f));

    std::vector<std::int64_t> shares(count, currencyValue / count);
    // The last coin takes the remainder, so the shares add up to the exact amount: 1003 over 8
    // coins is seven times 125 and once 128.
    shares.back() += currencyValue % count;
    return shares;
}

void EffectHelper::AddSoftCurrencyAnimated(std::int64_t currencyValue, Vec2 startPosition, Vec2 endPosition,
                                           const std::string& currencyDispatcher, float initScale)
{
    // The final `true` limits this credit to the real balance. The shown number follows through
    // `AddSoftVirutalCurrency` as the coins land; raising it here as well would count the amount
    // twice.
    ProfileHelper::AddSoftCurrency(currencyValue, currencyDispatcher, true);
    ShowCoinFlight(currencyValue, startPosition, endPosition, initScale);
}

void EffectHelper::ShowCoinFlight(std::int64_t currencyValue, Vec2 startPosition, Vec2 endPosition, float initScale)
{
    PlaySound(&SoundModel::CoinsPick);
    const int level = ProfileHelper::GetPlayerLevel();
    const auto shares =
        SplitIntoCoins(currencyValue, ProfileHelper::GetMinBetByPlayerLevel(level, SlotsFactory::SlotDefZizavavad),
                       ProfileHelper::GetMaxBetByPlayerLevel(level, SlotsFactory::SlotDefZizavavad));
    // Each coin gets its own random delay of up to half a second, so they leave as a stream and
    // not as one clump.
    for (const std::int64_t share : shares)
        CallBackManager::AddCallBack(LAUNCH_SPREAD_SECONDS * Random::Value(), this,
                                     [=, this] { LaunchCoin(share, startPosition, endPosition, initScale); });
}

void EffectHelper::FlyToTopBar(std::int64_t currencyValue, Vec2 startPosition)
{
    AddSoftCurrencyAnimated(currencyValue, startPosition, ListaTopScript::Instance().GetCoinPosition(),
                            CurrencyDispatcher::DEFAULT, 1);
}

void EffectHelper::LaunchCoin(std::int64_t share, Vec2 startPosition, Vec2 endPosition, float initScale)
{
    Node* coin = TakeCoin("Prefabs/CoinPoolable");
    if (!coin)
        return;
    auto& flight = coin->RequireComponent<MoveFromCircle>();
    flight.Init(startPosition, endPosition, initScale);
    // The coin comes from a pool and will fly again. A listener that stayed attached would add
    // this old share on a later flight too.
    flight.SIGNAL_COMPLETED.AddOnce(this, [share] { ListaTopScript::Instance().AddSoftVirutalCurrency(share); });
}

void EffectHelper::ObsoloteAddSoftCurrencyAnimated(int currencyValue, Vec2 startPosition, Vec2 endPosition)
{
    for (int number = 1; number <= HOPPING_COINS; ++number)
        LaunchHoppingCoin(number, startPosition, endPosition);
    // The credit doesn't depend on the coins, so it arrives even if none could be taken. At 1.2
    // seconds the first coin has just faded out, while the eighth is still gliding until 1.8.
    Tweens::Delay(*this, HOPPING_CREDIT_SECONDS,
                  [=] { ProfileHelper::AddSoftCurrency(currencyValue, CurrencyDispatcher::DEFAULT); });
}

void EffectHelper::LaunchHoppingCoin(int number, Vec2 startPosition, Vec2 endPosition)
{
    Node* coin = TakeCoin("Prefabs/CoinPoolableOld");
    if (!coin)
        return;
    const Vec2 offset{Random::Range(-50, 50), Random::Range(-50, 10)};
    // The height term is 0 at both ends and peaks at 50 for t = 0.5. It shapes the hop by itself,
    // which is why the tween that drives it is linear.
    const auto hop = [=](float t) {
        coin->SetWorldPosition(startPosition + offset * t + Vec2(0, 4 * HOP_HEIGHT * t * (1 - t)));
    };
    // Later coins glide longer. Coin 3 has a lag of 0.3, moves from 0.6 to 1.3 seconds, and starts
    // to fade at 1.3, exactly on arrival.
    const float lag = 0.1f * static_cast<float>(number);
    // A reused coin still has the scale and alpha of its last flight, so both are reset before the
    // tweens start.
    coin->SetScale(0);
    coin->SetAlpha(0);
    Sequence(*coin)
        .Insert(0, Tweens::Fade(*coin, 1, 0.1f))
        .Insert(0, Tweens::Scale(*coin, 1, HOP_SECONDS))
        .Insert(0, Tweens::Value(*coin, 0, 1, HOP_SECONDS, hop).SetEase(Ease::Linear))
        .Insert(HOP_SECONDS, Tweens::Move(*coin, endPosition, 0.4f + lag))
        .Insert(1 + lag, Tweens::Fade(*coin, 0, 0.1f))
        .OnComplete([coin] { coin->RequireComponent<PoolableItemGO>()._destroy(); });
}

Node* EffectHelper::TakeCoin(const std::string& path)
{
    const PoolableItemGO* item = ObjectFactoryGO::_getNewObject(path);
    if (!item)
        return nullptr;
    item->GetNode().SetParent(GetNode());
    return &item->GetNode();
}

void EffectHelper::ShowParticlesCoinsFall()
{
    // The origin is local to this node and has to be converted, because `Burst` places its
    // particles in world space.
    Burst("Prefabs/ParticleCoinsFall", GetNode().WorldTransform().Apply(COINS_FALL_ORIGIN));
}

void EffectHelper::ShowParticlesStarsSmall(Vec2 position)
{
    if (const Node* stars = Burst("Prefabs/ParticleStarsSmall", position))
        stars->RequireComponent<ParticleSystem>().SetPlaybackSpeed(STARS_PLAYBACK_SPEED);
}

void EffectHelper::ShowParticlesSpecialOfferActivated(Vec2 position)
{
    Burst("Prefabs/ParticleSpecialOfferActivated", position);
}

Node* EffectHelper::Burst(const std::string& path, Vec2 position)
{
    Node* burst = LoadResourcesCache::Instance().LoadAndInit(path, GetNode());
    if (burst)
        burst->SetWorldPosition(position);
    return burst;
}
} // namespace glimmerpot
