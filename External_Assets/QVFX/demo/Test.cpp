/*
 * Sends a swarm of coins from one random point to the button whenever it is clicked. Awake
 * connects the click to FlyCoins, which launches each coin with its own tween.
 */
#include "External_Assets/QVFX/demo/Test.hpp"

#include "External_Assets/Utils/pool/ObjectFactoryGO.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Random.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(Test);

namespace
{
constexpr int COINS = 15;
constexpr float FLIGHT_SECONDS = 1;
} // namespace

void Test::Awake()
{
    Button::Awake();
    SignalClick.AddListener(this, [this] { FlyCoins(); });
}

void Test::FlyCoins()
{
    Log::Debug("Click");
    const Vec2 start{Random::Range(-400.0f, 400.0f), Random::Range(-240.0f, 240.0f)};
    for (int i = 0; i < COINS; ++i)
    {
        PoolableItemGO* coin = ObjectFactoryGO::_getNewObject("Prefabs/CoinPoolable");
        // No coin means the rest are skipped, but those already launched fly on.
        if (!coin)
            return;
        coin->GetNode().SetParent(*GetNode().Parent());
        // Set after the parent, so that the start holds in world space.
        coin->GetNode().SetWorldPosition(start);
        // The random delay spreads the coins out, so the last arrives at most 1.5 seconds after
        // the click.
        Tweens::Move(coin->GetNode(), GetNode().WorldPosition(), FLIGHT_SECONDS)
            .SetDelay(Random::Range(0.0f, 0.5f))
            .OnComplete([coin] { coin->_destroy(); });
    }
}
} // namespace glimmerpot
