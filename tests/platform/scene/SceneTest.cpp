/*
 * Builds small node trees from XML text, steps an engine and checks what the scene makes of them:
 * the order of hooks, placement, draw order, expansion of styles and repeats, and errors. Trees go
 * under the root of the fixture's own engine. A component registered here logs its hooks into a
 * journal kept per run, which the tests compare as one string.
 */
#include "platform/core/Resources.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/DrawOrder.hpp"
#include "platform/scene/Engine.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Templates.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
struct Journal
{
    std::string text;
};

/// Writes its node's name and a letter for each hook.
class Witness : public Graphic
{
    void Note(char hook) { PerRun<Journal>().text += GetNode().Name() + hook + " "; }
    void Awake() override { Note('A'); }
    void OnEnable() override { Note('+'); }
    void Start() override { Note('S'); }
    void Update() override { Note('U'); }
    void OnDisable() override { Note('-'); }
    void OnDestroy() override { Note('D'); }
    void Draw(Painter&, const Placement&) override {}
};
REGISTER_COMPONENT(Witness);

class SceneTest : public testing::Test
{
protected:
    Node& Build(std::string_view xml) { return Templates::InstantiateText(xml, m_engine.GetScene().Root()); }
    // Taking the text also empties the journal, so an expectation covers what happened since the
    // one before it.
    static std::string Heard() { return std::exchange(PerRun<Journal>().text, {}); }

    Engine m_engine{1};
};
} // namespace

TEST_F(SceneTest, HooksFollowActivityAndDestruction)
{
    Node& parent = Build(R"(<Witness name="p"><Witness name="c" active="false"/></Witness>)");
    const Handle<Node> child = parent.Require("c");
    // The child wakes before its parent. Being inactive costs it OnEnable and Start, but not
    // Awake.
    EXPECT_EQ(Heard(), "cA pA p+ ");
    m_engine.Step();
    EXPECT_EQ(Heard(), "pS pU ");

    parent.SetActive(false);
    // The child is now active by its own flag, yet no hook reaches it while its parent is off.
    // Switching the parent on then enables both, parent first.
    child->SetActive(true);
    m_engine.Step();
    EXPECT_EQ(Heard(), "p- ");
    parent.SetActive(true);
    EXPECT_EQ(Heard(), "p+ c+ ");

    // Destroy only marks a node. The second call adds nothing, the handle still holds, and both
    // nodes get their Update in the next step before they go, child first.
    child->Destroy();
    child->Destroy();
    parent.Destroy();
    EXPECT_TRUE(child);
    m_engine.Step();
    EXPECT_EQ(Heard(), "cS pU cU c- cD p- pD ");
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AnchorsAndReparentingPlaceNodes)
{
    Node& root = Build(R"(<Node size="200 100" scale="2">
        <Node name="Bar" anchor="stretch-top" pivot="top" size="-20 10"/>
        <Node name="Turned" pos="10 0" rotation="90" scale="0.5"/>
        <Node name="Flat" scale="0 1"/>
        <Node name="Dot" anchor="right" pos="-5 0"/></Node>)");
    // The root is 200 x 100 at scale 2, so it spans -200..200 by -100..100. Bar is 200 - 20 = 180
    // wide and 10 high, doubled to 360 x 20 and hung from the top edge.
    EXPECT_EQ(root.Require("Bar").WorldRect(), (Rect{{-180, 80}, {180, 100}}));

    Node& dot = root.Require("Dot");
    dot.SetParent(root.Require("Turned"), Keep::World);
    // Dot sat at (100 - 5) * 2 = 190 and has to stay there under a turned parent.
    EXPECT_NEAR(glm::distance(dot.WorldPosition(), Vec2(190, 0)), 0, 1e-3);
    EXPECT_EQ(dot.WorldScale(), Vec2(2));
    // Flat has no width, so no local x can restore the world position. The result merely has to be
    // finite.
    dot.SetParent(root.Require("Flat"), Keep::World);
    EXPECT_TRUE(std::isfinite(dot.WorldPosition().x + dot.Scale().x));
}

TEST_F(SceneTest, LayersCoverEverySortingOrderBeneathThem)
{
    Node& root = Build(R"(<Node>
        <Node order="5"><Witness name="c" order="95"/><Witness name="b"/></Node>
        <Witness name="a"/>
        <Witness name="e" layer="true"><Witness name="d" order="-1"/><Witness name="x" alpha="0"/></Witness>
        <Witness name="f" order="-50"/></Node>)");
    std::string drawn;
    for (DrawOrder order; const auto& entry : order.Graphics(root))
        drawn += entry.node->Name();
    // c follows b by its order, and the layer e covers both. Inside the layer d at -1 precedes e,
    // while f comes after the layer in the tree and stays on top despite -50. x is left out for
    // its zero alpha.
    EXPECT_EQ(drawn, "abcdef");
}

TEST_F(SceneTest, StylesAndRepeatsExpand)
{
    Node& root = Build(R"(<Node param.gap="30">
        <Style name="small" size="10" alpha="0.5"/><Style name="wide" style="small" size="40 10"/>
        <Repeat count="3" step="{gap} 0"><Node name="Dot{n}" style="wide" pos="-30 5" alpha="0.25"/></Repeat></Node>)");
    const Node& last = root.Require("Dot3");
    // The third copy is shifted by two steps of 30: -30 + 60 = 30. For size, wide beats the style
    // it builds on, and for alpha the node's own attribute beats both styles.
    EXPECT_EQ(last.LocalPosition(), Vec2(30, 5));
    EXPECT_EQ(last.Size(), Vec2(40, 10));
    EXPECT_EQ(last.Alpha(), 0.25f);
}

TEST_F(SceneTest, FaultyTemplatesNameTheLineAndLeaveNothingBehind)
{
    for (const std::string line :
         {"<Nonsense/>", "<Witness colour='#fff'/>", "<Node pos='left'/>", "<Node style='none'/>",
          "<Include template='../Escape'/>", "<Node a=1/>", "<ScrollView content='Gone'/>"})
    {
        try
        {
            Build("<Witness>\n" + line + "\n</Witness>");
            ADD_FAILURE() << line;
        }
        catch (const ResourceError& error)
        {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("text:2: ")) << error.what();
        }
        EXPECT_EQ(m_engine.GetScene().Root().ChildCount(), 0);
    }
}
} // namespace glimmerpot
