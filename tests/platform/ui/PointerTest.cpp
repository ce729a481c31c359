/*
 * Sends pointer, wheel and text events through the current input, with an engine step after each,
 * and checks which buttons click, where lists come to rest and what a field holds. The fixture
 * builds one view with a clipped list, a button, a text field and an overlay that starts inactive.
 * A click adds the button's name to a string, which a swipe returns and empties.
 */
#include "platform/scene/Engine.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/ScrollView.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
class PointerTest : public testing::Test
{
protected:
    using Kind = InputEvent::Kind;

    // The view is a member and already built when this body runs, so the tiles that Repeat made
    // are found too.
    PointerTest()
    {
        for (Button* button : m_view.GetComponentsInChildren<Button>())
            button->SignalClick.AddListener({}, [this, button] { m_clicked += button->GetNode().Name(); });
    }

    void Send(InputEvent event)
    {
        Input::Current().Push(std::move(event));
        m_engine.Step();
    }

    /// The names of the buttons that it clicked.
    std::string Swipe(Vec2 from, Vec2 to)
    {
        Send({Kind::PointerDown, from});
        Send({Kind::PointerMove, to});
        Send({Kind::PointerUp, to});
        return std::exchange(m_clicked, {});
    }

    std::string Tap(Vec2 at) { return Swipe(at, at); }

    Engine m_engine{1};
    // The list shows x from -100 to 100. Its row starts at -100 and is 400 wide, which puts Tile0
    // to Tile3 at -50, 50, 150 and 250, the last two out of view.
    Node& m_view = Templates::InstantiateText(R"(<Node>
        <ScrollView name="List" size="200 100" content="Row">
          <Node name="Row" anchor="left" pivot="left" size="400 100">
            <Repeat count="4" step="100 0"><Button name="Tile{i}" anchor="left" pos="50 0" size="100"/></Repeat>
          </Node>
        </ScrollView>
        <Button name="Top" pos="0 200" size="100 50" order="9"/>
        <InputField name="Code" pos="0 -200" size="200 40" label="Label" maxLength="3"><Text name="Label"/></InputField>
        <Collider name="Overlay" size="960 540" layer="true" active="false"/></Node>)",
                                              m_engine.GetScene().Root());
    std::string m_clicked;
};

TEST_F(PointerTest, TapsRespectClippingOverlaysAndDisabledButtons)
{
    EXPECT_EQ(Tap({-50, 0}), "Tile0");
    // Tile2 lies here, but beyond the edge of the list.
    EXPECT_EQ(Tap({150, 0}), "");
    EXPECT_EQ(Tap({49.5f, 200}), "Top");
    // A press that starts on Top and is released off it does not click.
    EXPECT_EQ(Swipe({0, 200}, {300, 200}), "");
    m_view.Require<Button>("Tile1").SetInteractable(false);
    EXPECT_EQ(Tap({50, 0}), "");
    EXPECT_EQ(PointerRouter::Current().Targets().size(), 3u);

    m_view.Require("Overlay").SetActive(true);
    EXPECT_EQ(Tap({0, 200}), "");
    // The overlay is larger than the whole view and a layer, so it hides the other targets without
    // being one itself.
    EXPECT_TRUE(PointerRouter::Current().Targets().empty());
}

TEST_F(PointerTest, ADragScrollsWithoutClickingAndComesToRestInRange)
{
    const auto& list = m_view.Require<ScrollView>("List");
    // The pointer travels 80 while the row has 400 - 200 = 200 to go, so the rest comes from
    // motion after the release. The three seconds of frames let it stop exactly at the end.
    EXPECT_EQ(Swipe({90, 0}, {10, 0}), "");
    for (int frame = 0; frame < 180; ++frame)
        m_engine.Step();
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);
    // At its end the row has moved 200 to the left, which brings Tile3 from 250 to 50.
    EXPECT_EQ(Tap({50, 0}), "Tile3");
    Send({.kind = Kind::Wheel, .wheel = 1});
    EXPECT_LT(list.NormalizedPosition(), 1);
}

TEST_F(PointerTest, ContentThatKeepsItsShapeInAStretchedViewScrollsToItsVeryEnd)
{
    const Node& stretched = Templates::InstantiateText(R"(
        <Node scale="2 1" pos="0 300">
          <ScrollView name="Wide" size="200 100" content="Row">
            <Node name="Row" anchor="left" pivot="left" size="600 100" shape="keep"/>
          </ScrollView>
        </Node>)",
                                                       m_engine.GetScene().Root());
    auto& list = stretched.Require<ScrollView>("Wide");
    // The row undoes the stretch of 2 with 0.5, so in the view's units it is 300 wide and has 100
    // to travel, not 400. Using the unscaled 600 would miss the right edge.
    EXPECT_FLOAT_EQ(list.ContentScale(), 0.5f);
    list.SetNormalizedPosition(1);
    EXPECT_NEAR(stretched.Require("Row").WorldRect().max.x, stretched.Require("Wide").WorldRect().max.x, 0.01);
    list.SetNormalizedPosition(0);
    EXPECT_NEAR(stretched.Require("Row").WorldRect().min.x, stretched.Require("Wide").WorldRect().min.x, 0.01);
}

TEST_F(PointerTest, AFieldEditsWholeCharactersWhileFocused)
{
    // Nothing has the focus yet, so this text is dropped.
    Send({.kind = Kind::Text, .text = "x"});
    Tap({0, -200});
    // The line break is left out and the limit of 3 counts characters, not bytes: "ažč" remains.
    // Backspace then takes the two bytes of č together.
    Send({.kind = Kind::Text, .text = "a\nžčd"});
    Send({.kind = Kind::Backspace});
    // A tap elsewhere ends the focus, so the last Backspace changes nothing.
    Tap({300, 0});
    Send({.kind = Kind::Backspace});
    EXPECT_EQ(m_view.Require<InputField>("Code").GetText(), "až");
}
} // namespace glimmerpot
