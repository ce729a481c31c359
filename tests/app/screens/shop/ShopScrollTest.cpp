/*
 * Builds a three-page shop scroller from markup and checks that it settles on whole pages.
 */
#include "app/screens/shop/ShopScrollScript.hpp"
#include "platform/ui/ScrollView.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
using ShopScroll = EngineTest;

TEST_F(ShopScroll, ComesToRestOnWholePages)
{
    // Content 600 wide in a view of 200 scrolls by 400, so the pages rest at 0, 0.5 and 1; a
    // release at 0.4 snaps to 0.5.
    Node& root = Make(R"(<ShopScrollScript pages="3" snap="0.2">
                           <ScrollView name="MainScrollbar" content="Pages" axis="x" size="200 100">
                             <Node name="Pages" size="600 100"/>
                           </ScrollView>
                           <Button name="NextButton"/> <Button name="PrewButton"/>
                         </ShopScrollScript>)");
    auto& view = root.Require<ScrollView>("MainScrollbar");
    view.SetNormalizedPosition(0.4f);
    Wait(1);
    EXPECT_NEAR(view.NormalizedPosition(), 0.5f, 1e-3);
    EXPECT_FALSE(root.Require("NextButton").IsActive());

    // Page 7 is beyond the three there are, and the scroll ends on the last one.
    root.RequireComponent<ShopScrollScript>().ScrollToPage(7);
    Wait(1);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-3);
}
} // namespace
} // namespace glimmerpot
