/*
 * Follows copies of a template through taking, returning and taking again, with and without a pool
 * in the scene, and checks the plain PoolFactory by itself. _destroy hands a copy back if there is
 * a pool and destroys it otherwise.
 */
#include "External_Assets/Utils/pool/ObjectFactoryGO.hpp"
#include "External_Assets/Utils/pool/ObjectPoolGO.hpp"
#include "External_Assets/Utils/pool/PoolFactory.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
using PoolTest = EngineTest;

PoolableItemGO* TakeCoin()
{
    return ObjectFactoryGO::_getNewObject("Prefabs/CoinPoolable");
}

TEST_F(PoolTest, HandsOutIdleCopiesOldestFirstAndNoneThatIsDestroyed)
{
    Make("<ObjectPoolGO/>");
    Step();
    PoolableItemGO* first = TakeCoin();
    PoolableItemGO* lost = TakeCoin();
    PoolableItemGO* second = TakeCoin();
    for (PoolableItemGO* coin : {first, lost, second})
        coin->_destroy();
    lost->GetNode().Destroy();
    EXPECT_FALSE(first->GetNode().IsActiveInHierarchy());

    EXPECT_EQ(TakeCoin(), first);
    EXPECT_EQ(TakeCoin(), second);
    // With both idle copies taken, this one is new and is placed directly under the root.
    EXPECT_EQ(TakeCoin()->GetNode().Parent(), &Root());
}

TEST_F(PoolTest, WithoutAPoolCopiesAreDestroyedAndAMissingTemplateGivesNothing)
{
    // A Handle turns false once its object is gone, which a raw pointer could not show.
    const Handle<PoolableItemGO> coin = TakeCoin();
    coin->_destroy();
    coin->_destroy();
    Step();
    EXPECT_FALSE(coin);
    EXPECT_EQ(ObjectFactoryGO::_getNewObject("Prefabs/Nothing"), nullptr);
}

TEST(PoolFactory, GrowsByItsStepAndHandsOutTheLastReturnedFirst)
{
    PoolFactory<PoolableItem> pool(1, 2);
    PoolableItem* first = pool.GetInstance();
    PoolableItem* second = pool.GetInstance();
    pool.SetToPool(*first);
    // Returning an item twice must not list it twice, or third below would be first again.
    pool.SetToPool(*first);
    EXPECT_EQ(pool.GetInstance(), first);
    PoolableItem* third = pool.GetInstance();
    EXPECT_TRUE(third && third != first && third != second);
    // With no items and a step of 0 the pool cannot grow.
    EXPECT_EQ(PoolFactory<PoolableItem>(0, 0).GetInstance(), nullptr);
}
} // namespace
} // namespace glimmerpot
