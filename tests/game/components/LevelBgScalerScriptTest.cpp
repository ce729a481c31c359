/*
 * Checks the strip that fills the space between a foreground picture and the height 270: its size,
 * its centre, and whether it is shown at all. Each case moves the foreground and reads the strip
 * after a step or a direct refresh.
 */
#include "game/components/LevelBgScalerScript.hpp"

#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
class LevelBgScalerScriptTest : public EngineTest
{
protected:
    LevelBgScalerScriptTest()
    {
        // A foreground 400 wide and 200 high; it stays hidden, since its picture has no texture.
        auto region = std::make_shared<const Sprite::Region>(Sprite::Region{.size = {400, 200}});
        m_level.Require<Image>("Fg1").SetSprite(Sprite(region));
    }

    Node& m_level = Make(R"(<Node>
        <Image name="Fg1" active="false"/>
        <LevelBgScalerScript name="Strip" fg1Sprite="Fg1"/>
      </Node>)");
    Node& m_strip = m_level.Require("Strip");
};

TEST_F(LevelBgScalerScriptTest, FillsTheGapAboveTheForegroundOnlyWhenItExceeds50)
{
    // The foreground's top edge is at -100 + 200 / 2 = 0, so the strip spans 0 to 270 with its
    // centre at 135.
    m_level.Require("Fg1").SetLocalY(-100);
    Step();
    EXPECT_EQ(m_strip.Scale(), (Vec2{400, 270}));
    EXPECT_FLOAT_EQ(m_strip.LocalPosition().y, 135);
    EXPECT_TRUE(m_strip.IsActive());

    // The top edge at 220 leaves exactly 50, which still hides the strip; half a unit more brings
    // it back.
    m_level.Require("Fg1").SetLocalY(120);
    m_strip.RequireComponent<LevelBgScalerScript>().RefreshScaleAndPosition();
    EXPECT_FALSE(m_strip.IsActive()) << "a gap of 50";

    m_level.Require("Fg1").SetLocalY(119.5f);
    m_strip.RequireComponent<LevelBgScalerScript>().RefreshScaleAndPosition();
    EXPECT_TRUE(m_strip.IsActive());
    EXPECT_FLOAT_EQ(m_strip.Scale().y, 50.5f);
}
} // namespace
} // namespace glimmerpot
