/*
 * Checks which materials and keywords the effects ask for, how many batches idle effects cost, and
 * which colours reach the picture. The material tests read SharedMST and material properties
 * directly. The drawing tests build nodes from markup, advance the scene with Step and compare
 * single points through Shows.
 */
#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "External_Assets/QVFX/DynamicMaterialMulti.hpp"
#include "External_Assets/QVFX/InfiniteMove.hpp"
#include "External_Assets/QVFX/core/SharedMST.hpp"
#include "platform/host/render/PictureCodec.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Templates.hpp"
#include "tests/support/DrawingTest.hpp"

#include <fstream>

namespace glimmerpot
{

using DynamicMaterialTest = SceneFixture;

TEST_F(DynamicMaterialTest, OnlyAnActiveEffectTakesAMaterialOfItsOwn)
{
    const SharedMST& shared = SharedMST::Instance();
    DynamicShaderCore core;
    core.SetBlendMode(7);
    EXPECT_EQ(core.GetMaterial(), shared.MATERIAL_DEFAULT_ADD);
    core.SetBlendMode(DynamicShaderCore::NORMAL);
    core.SetColor(RED, false);
    EXPECT_EQ(core.GetMaterial(), shared.MATERIAL_DEFAULT_COLORIZE_NORMAL);

    // A tint alone still maps to a shared material; adding grey is what makes the core take one of
    // its own.
    core.SetGrey(1);
    const MaterialPtr own = core.GetMaterial();
    EXPECT_EQ(own->GetKeywords(), (Material::Keywords{"COLORE", "GREY"}));
    core.SetGrey(0);
    core.SetColor(Color::White(), false);
    EXPECT_EQ(core.GetMaterial(), shared.MATERIAL_DEFAULT_NORMAL);
    core.SetHue(0.5f);
    // The core keeps its own material while it hands out a shared one, and on return the keywords
    // of effects since switched off must be gone.
    EXPECT_EQ(core.GetMaterial(), own);
    EXPECT_EQ(own->GetKeywords(), Material::Keywords{"HUE"});

    core.SetBrightnessMultiply(1);
    core.SetBlendMode(DynamicShaderCore::NONE);
    core.SetMask(true);
    const Material& vertex = *core.GetMaterial();
    EXPECT_EQ(&vertex.GetShader(), shared.SHADER_DYNAMIC_VERTEX);
    EXPECT_EQ(vertex.GetKeywords(), (Material::Keywords{"BRIGHTNESS_MULTUPLY", "HUE", "MASK", "MASK_ADV"}));
    // The hue of 0.5 arrives as 0.5 * 3.1415.
    EXPECT_FLOAT_EQ(vertex.GetFloat("_Hue"), 1.57075f);
    EXPECT_EQ(vertex.GetFloat("_BrightnessM"), 3);
    EXPECT_EQ(vertex.GetFloat("MySrcMode"), 3);
}

TEST_F(DynamicMaterialTest, IdleEffectsStayInOneBatchAndLeaveTheSharedMaterialsAlone)
{
    // All five pictures use one sprite, so a split batch would come from their materials.
    // firstDelayShiny keeps the flash from starting within the single Step.
    Node& node = Build(R"(<Image sprite="machine/glint">
        <Image sprite="machine/glint"><Add.DynamicMaterial color="#f00"/></Image>
        <Image sprite="machine/glint"><Add.DynamicMaterial blendMode="2"/></Image>
        <Image sprite="machine/glint"><Add.DynamicMaterialShinyExtension/></Image>
        <Image sprite="machine/glint"><Add.DynamicMaterialAnimator autoAnimationShiny="true" firstDelayShiny="5"/></Image>
    </Image>)");
    Step();
    EXPECT_EQ(SceneRenderer::BuildFrame().batches.size(), 1u);

    // Switching an effect on must write to a material of the node's own, for keywords or
    // properties left on a shared one would reach every node that uses it.
    node.Child(0).RequireComponent<DynamicMaterial>().SetMaskGui(true);
    const SharedMST& shared = SharedMST::Instance();
    for (const MaterialPtr& material : {shared.MATERIAL_DEFAULT_COLORIZE_NORMAL, shared.MATERIAL_DEFAULT_NORMAL})
    {
        EXPECT_TRUE(material->GetKeywords().empty());
        EXPECT_FALSE(material->HasProperty("_TexcoordAtlas") || material->HasProperty("_Distortion"));
    }
}

TEST_F(DynamicMaterialTest, AFlashRisesFallsAndReportsOncePerRun)
{
    Node& node = Build(
        R"(<Image color="#fff"><Add.DynamicMaterial brightness="0.1"/><Add.DynamicMaterialAnimator autoAnimationBrightness="true" repeatsBrightness="1"/></Image>)");
    auto& animator = node.RequireComponent<DynamicMaterialAnimator>();
    const auto brightness = [&] { return node.RequireComponent<Image>().GetMaterial()->GetFloat("_Brightness"); };
    int completions = 0;
    animator.SIGNAL_COMPLTED.AddListener({}, [&] { ++completions; });

    for (const int run : {1, 2})
    {
        // Thirty frames in, the flash stands about 1 above its base of 0.1; sixty more bring it
        // back to the base, with one completion counted per run.
        Step(30);
        EXPECT_NEAR(brightness(), 1.1, 0.01);
        Step(60);
        EXPECT_FLOAT_EQ(brightness(), 0.1f);
        EXPECT_EQ(completions, run);
        animator.ResetBrightnessAnimation();
    }
    Step(30);
    // Disabled in the middle of a third run, the animator must put the base brightness back
    // without waiting for another frame.
    animator.SetEnabled(false);
    EXPECT_FLOAT_EQ(brightness(), 0.1f);
}

TEST_F(DrawingTest, EachEffectGivesItsColour)
{
    // The picture is (0.8, 0.4, 0). Grey weighs it to 0.299 * 0.8 + 0.587 * 0.4 = 0.47.
    // DynamicMaterial adds its brightness and stops at 1, while InfiniteMove multiplies by it.
    // Contrast 0.5 halves the distance from 0.5. Tint with brightness gives (0.8 + 0.2) / 2 = 0.5
    // in red, so brightness comes first. Where the picture is hidden, the blue behind it shows;
    // blend mode 2 adds the two to (0.8, 0.4, 1).
    const std::pair<std::string, Color> cases[] = {
        {R"(DynamicMaterial grey="1")", {0.47f, 0.47f, 0.47f}},
        {R"(DynamicMaterial hue="0.6667")", {0, 0.8f, 0.4f}},
        {R"(DynamicMaterial brightness="0.3")", {1, 0.7f, 0.3f}},
        {R"(DynamicMaterial brightnessM="-0.25")", {0.4f, 0.2f, 0}},
        {R"(DynamicMaterial contrast="0.5")", {0.65f, 0.45f, 0.25f}},
        {R"(DynamicMaterial color="#808080")", {0.4f, 0.2f, 0}},
        {R"(DynamicMaterial color="#808080" brightness="0.2")", {0.5f, 0.3f, 0.1f}},
        {R"(DynamicMaterial clip="0.4")", BLUE},
        {R"(DynamicMaterial clip="0.6" blendMode="2")", {0.8f, 0.4f, 1}},
        {R"(DynamicMaterialShinyExtension shinyEnabled="true" shinyType="1" intensity="9" colorShiny="#0f0")",
         {0.8f, 1, 0}},
        {R"(DynamicMaterialShinyExtension shinyEnabled="true" distortion="1.55")", {0.8f, 0.4f, 0}},
        {R"(DynamicMaterialShinyExtension shinyEnabled="true" distortion="-1.5" onlyLight="1")", BLUE},
        {R"(ClipRotation clipY="0.6")", BLUE},
        {R"(InfiniteMove brightness="0.5")", {0.4f, 0.2f, 0}},
    };
    Build(R"(<Image color="#00f" size="100"/>)");
    for (const auto& [effect, expected] : cases)
    {
        Node& node = Build(R"(<Image size="64"><Add.)" + effect + "/></Image>");
        node.RequireComponent<Image>().SetSprite(Blocks(1, {{0.8f, 0.4f, 0, 1}}));
        Step();
        EXPECT_TRUE(Shows({0, 0}, expected)) << effect;
        node.SetActive(false);
    }
}

TEST_F(DrawingTest, AScrollingPictureWrapsInsideItsSpriteAndRestartsAtItsZone)
{
    const Sprite page = Blocks(3, {RED, GREEN, BLUE});
    Node& node = Build(R"(<Image size="100"><Add.InfiniteMove offsetXSpeed="1" zoneX="0.75 -1"/></Image>)");
    // The sprite covers only the red and green blocks, so blue would show if the scroll ran past
    // its edge.
    node.RequireComponent<Image>().SetSprite(Sprite(std::make_shared<const Sprite::Region>(
        Sprite::Region{"", page.GetTexture().shared_from_this(), {{0, 0}, {2 / 3.0f, 1}}, {32, 16}})));
    Step(30);
    // Thirty frames shift the picture by half its width, so its two halves have swapped sides.
    EXPECT_TRUE(Shows({-25, 0}, GREEN));
    EXPECT_TRUE(Shows({25, 0}, RED));
    Step(17);
    // At that pace 47 frames would reach about 0.78, past 0.75, so the offset has started again at
    // -1; the tolerance leaves room for the frames moved since.
    EXPECT_NEAR(node.RequireComponent<InfiniteMove>()._OffsetX, -1, 0.04);
}

TEST_F(DrawingTest, ASubtreeIsTintedOnceAndGetsItsLookBack)
{
    auto& multi = Build(R"(<Image color="#fff" size="400 200">
        <Add.DynamicMaterialMulti ignoreList="Ignored"/>
        <Image color="#f00" pos="-100 0" size="50"/>
        <Image name="Ignored" color="#00f" pos="100 0" size="50"/>
        <Text text="I" fontSize="100" color="#0f0"/>
    </Image>)")
                      .RequireComponent<DynamicMaterialMulti>();
    multi.SetColor({0.5f, 0.5f, 0.5f, 1});
    // One tint halves each colour; a child tinted a second time through its parent would show
    // 0.25.
    EXPECT_TRUE(Shows({0, 80}, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows({-100, 0}, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows({0, 0}, {0, 0.5f, 0}));
    EXPECT_TRUE(Shows({100, 0}, BLUE));

    multi.SetGrey(1);
    // The green is halved and then weighted: 0.5 * 0.587 = 0.29.
    EXPECT_TRUE(Shows({0, 0}, {0.29f, 0.29f, 0.29f}));
    multi.SetEnabled(false);
    EXPECT_TRUE(Shows({-100, 0}, RED));
}

/// Compiles every shader, and leaves the picture in the temporary folder to be checked by eye.
TEST_F(DrawingTest, TheContactSheetDraws)
{
    Templates::Instantiate("qv/ContactSheet", Scene::Current().Root())
        .Require<Image>("Unseen")
        .SetMaterial(SharedMST::Instance().MATERIAL_NON_RENDER);
    Step(40);
    EXPECT_NO_THROW(std::ofstream(testing::TempDir() + "glimmerpot-effects.png", std::ios::binary)
                    << PictureCodec::EncodePng(Picture()));
}

} // namespace glimmerpot
