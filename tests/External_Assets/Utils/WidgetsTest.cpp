/*
 * Checks that MeshOrder sets the sorting order of its own node if that node draws, and sets it
 * again after other code has changed it.
 */
#include "External_Assets/Utils/widgets/MeshOrder.hpp"

#include "platform/scene/Node.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, AnOrderIsHeldOnlyOnANodeThatDraws)
{
    Node& node = Make(R"(
        <Node>
          <Image name="Drawn" size="10"><Add.MeshOrder sortLayer="7"/></Image>
          <MeshOrder name="Bare" sortLayer="7"><Image size="10"/></MeshOrder>
        </Node>)");
    Step();
    EXPECT_EQ(node.Require("Drawn").SortingOrder(), 7);
    node.Require("Drawn").SetSortingOrder(2);
    Step();
    EXPECT_EQ(node.Require("Drawn").SortingOrder(), 7);
    // Here the Image is a child, so the node that has the MeshOrder draws nothing itself.
    EXPECT_EQ(node.Require("Bare").SortingOrder(), 0);
}
} // namespace
} // namespace glimmerpot
