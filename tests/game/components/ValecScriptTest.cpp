/*
 * Spins one reel by hand and checks where its cells come to rest, which cells can be pinned and
 * which one a tap reports. The constructor sets the symbols and initialises the reel before each
 * test, and m_stops counts the finished rotations.
 */
#include "game/components/ValecScript.hpp"

#include "platform/scene/Time.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
class ValecScriptTest : public EngineTest
{
protected:
    ValecScriptTest()
    {
        m_reel._rotateItemsTypes = {1, 2, 3};
        m_reel.Init("ValecItems/DududuroValecItem", 100, 3, true, true);
        m_reel.SignalRotationFinished.AddListener({}, [this](ValecScript&) { ++m_stops; });
    }

    ValecScript& m_reel = Make("<ValecScript/>").RequireComponent<ValecScript>();
    int m_stops = 0;
};

TEST_F(ValecScriptTest, StopsOnItsColumnAtAnySpeedAndPhase)
{
    for (int spin = 1; spin <= 12; ++spin)
    {
        // The first symbol runs 5, 6, 4 and repeats, so a column left over from the spin before
        // would be noticed.
        const std::vector column{4 + spin % 3, 7, 9};
        Time::SetScale(static_cast<float>(spin));
        m_reel.SetLastItems(column);
        m_reel.Rotate(13);
        Step(spin);
        m_reel.Stop();
        Step();
        // This second start and stop comes one step after the first stop and must not count as
        // another finished rotation.
        m_reel.Rotate(13);
        m_reel.Stop();
        Wait(1);

        EXPECT_EQ(m_stops, spin);
        for (int row = 0; row < 3; ++row)
        {
            // Cell 0 is outside the visible rows, hence row + 1: row 0 is cell 1 at height 0, row
            // 2 is cell 3 at height 200.
            EXPECT_EQ(m_reel._valecItems[row + 1]->_type, column[row]);
            EXPECT_NEAR(m_reel._valecItems[row + 1]->Item().LocalPosition().y, 100 * row, 0.01);
        }
    }
}

TEST_F(ValecScriptTest, PinsAndReportsOnlyVisibleCells)
{
    EXPECT_EQ(m_reel.PinItemToStatic(*m_reel._valecItems.front()), nullptr);
    EXPECT_EQ(m_reel.PinItemToStatic(*m_reel._valecItems.back()), nullptr);
    const IValecItemScript* pinned = m_reel.PinItemToStatic(*m_reel._valecItems[2]);
    ASSERT_EQ(pinned, m_reel._staticItems[1]);
    EXPECT_EQ(pinned->_type, 3);
    EXPECT_TRUE(pinned->Item().IsActive());
    m_reel.ClearStaticItems();
    EXPECT_FALSE(pinned->Item().IsActive());

    const IValecItemScript* clicked = nullptr;
    m_reel.SignalValecItemClick.AddListener({}, [&](IValecItemScript& cell) { clicked = &cell; });
    Tap({0, 200});
    EXPECT_EQ(clicked, m_reel._valecItems[3]);
}
} // namespace
} // namespace glimmerpot
