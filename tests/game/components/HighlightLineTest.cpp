/*
 * Builds a highlight line from markup and checks that its child polylines cover its path leg by
 * leg, take colour and sorting order from a draw, and are switched off with it.
 */
#include "game/components/HighlightLine.hpp"

#include "platform/render/Polyline.hpp"
#include "platform/scene/Node.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
class HighlightLineTest : public EngineTest
{
protected:
    // The path is read as x y pairs, so 0 0 10 0 20 5 is three points and two legs that meet at
    // 10, 0.
    Node& m_line = Make(R"(<HighlightLine path="0 0 10 0 20 5"><Polyline/><Polyline/></HighlightLine>)");
    std::vector<Polyline*> m_legs = m_line.GetComponentsInChildren<Polyline>();
};

TEST_F(HighlightLineTest, DrawsEachLegBetweenTwoPointsOfItsPath)
{
    Step();
    ASSERT_EQ(m_legs.size(), 2);
    for (const Polyline* leg : m_legs)
        EXPECT_EQ(leg->GetNode().SortingOrder(), 5);

    m_line.RequireComponent<HighlightLine>().DrawLines(Color{1, 0, 0, 1}, 7);
    EXPECT_EQ(m_legs[0]->Points(), (std::vector<Vec2>{{0, 0}, {10, 0}}));
    EXPECT_EQ(m_legs[1]->Points(), (std::vector<Vec2>{{10, 0}, {20, 5}}));
    for (const Polyline* leg : m_legs)
    {
        EXPECT_EQ(leg->GetNode().SortingOrder(), 7);
        EXPECT_EQ(leg->GetColor(), (Color{1, 0, 0, 1}));
        EXPECT_TRUE(leg->IsEnabled());
    }

    m_line.RequireComponent<HighlightLine>().SetVisible(false);
    EXPECT_FALSE(m_legs[0]->IsEnabled() || m_legs[1]->IsEnabled());
}
} // namespace
} // namespace glimmerpot
