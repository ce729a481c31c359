#include "app/components/StarAnimationImage.hpp"

#include "platform/scene/Node.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
using StarAnimationImageTest = EngineTest;

TEST_F(StarAnimationImageTest, EachStarPulsesInTurnRestsAndStartsAgainWhenShown)
{
    Node& node =
        Make(R"(<StarAnimationImage><Image name="A" size="40"/><Image name="B" size="40"/></StarAnimationImage>)");
    auto& stars = node.RequireComponent<StarAnimationImage>();
    const auto growth = [&](std::string_view star) { return node.Require(star).Scale().x - 1; };

    // After a rest of 30 frames a star pulses for 30 and peaks halfway; the next follows 10 frames later.
    Step(46);
    EXPECT_NEAR(growth("A"), 0.1f, 1e-4f);
    EXPECT_LT(growth("B"), 0.06f);
    Step(10);
    EXPECT_NEAR(growth("B"), 0.1f, 1e-4f);
    // Then each rests for 100 frames.
    Step(100);
    EXPECT_NEAR(growth("A"), 0, 1e-3f);
    Step(20);
    EXPECT_NEAR(growth("A"), 0.1f, 1e-4f);

    stars.Hide();
    Step(200);
    EXPECT_NEAR(growth("A"), 0.1f, 1e-4f);
    stars.Show();
    Step(46);
    EXPECT_NEAR(growth("A"), 0.1f, 1e-4f);
}
} // namespace
} // namespace glimmerpot
