/*
 * Builds small scenes from markup and checks them in two ways: by the colour shown at a point, and
 * by the batches that SceneRenderer makes of the frame. Points are measured from the centre of the
 * screen, with y upwards. The drawing cases look at pixels, the batching cases at draw calls and
 * at what is left out, and the particle cases step the engine to let time pass. A picture codec
 * check closes the file.
 */
#include "tests/support/DrawingTest.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Resources.hpp"
#include "platform/host/render/GlRenderer.hpp"
#include "platform/host/render/PictureCodec.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Services.hpp"
#include "platform/ui/Image.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

namespace glimmerpot
{
namespace
{

constexpr Color BLACK = Color::Black();
constexpr Color WHITE = Color::White();

/// A picture file of one flat colour.
std::string WriteFlat(const std::string& path, int side, Color color)
{
    // Alpha is always 255, and the other channels are cut to whole numbers, so 0.5 would become
    // 127.
    Pixels pixels(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            std::ranges::copy(std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(color.r * 255),
                                                          static_cast<std::uint8_t>(color.g * 255),
                                                          static_cast<std::uint8_t>(color.b * 255), 255},
                              pixels.At(x, y));
    Files::Replace(path, PictureCodec::EncodePng(pixels));
    return path;
}

using BatchingTest = SceneFixture;
using ParticleTest = SceneFixture;

} // namespace

TEST_F(DrawingTest, ASpriteStandsUprightAndMirrorsUnderANegativeScale)
{
    Node& node = Build("<Image/>");
    // Blocks are 16 units wide and listed from the top row down, so this picture reaches from -16
    // to 16 and (-8, 8) is the middle of its top left block.
    node.RequireComponent<Image>().SetSprite(Blocks(2, {RED, GREEN, BLUE, WHITE}));
    EXPECT_TRUE(Shows({-8, 8}, RED));
    EXPECT_TRUE(Shows({-8, -8}, BLUE));
    EXPECT_TRUE(Shows({20, 0}, BLACK));

    node.SetScale({-1, 1});
    EXPECT_TRUE(Shows({-8, 8}, GREEN));
    node.SetScale(0);
    EXPECT_TRUE(Shows({0, 0}, BLACK));
}

TEST_F(DrawingTest, BlendsGroupAlphaAndClippingShareOneDrawCall)
{
    Build(R"(<Image color="#800000" size="300 100">
        <Node alpha="0.5"><Image color="#00f" pos="-100 0" size="40"/></Node>
        <Image color="#00ff0080" blend="add" size="40"/>
        <Node clip="true" pos="100 0" size="20"><Image color="#fff" size="80" rotation="30"/></Node>
    </Image>)");
    // Half of the blue over half of the dark red: red 0.5 * 0.5 = 0.25, blue 0.5.
    EXPECT_TRUE(Shows({-100, 0}, {0.25f, 0, 0.5f}));
    // Adding keeps the red beneath in full and puts about half of the green on top.
    EXPECT_TRUE(Shows({0, 0}, {0.5f, 0.5f, 0}));
    // The clipping node covers 90 to 110 across. The turned image is larger than that, so 108
    // shows it and 112 shows the background.
    EXPECT_TRUE(Shows({108, 8}, WHITE));
    EXPECT_TRUE(Shows({112, 0}, {0.5f, 0, 0}));
    EXPECT_EQ(SceneRenderer::BuildFrame().batches.size(), 1u);
}

TEST_F(DrawingTest, FillsShowTheirShare)
{
    struct Case
    {
        std::string attributes;
        Vec2 shown;
        Vec2 hidden;
    };
    // The image reaches from -50 to 50, so a quarter filled from the left ends at -25, between the
    // two points. Radial fills run clockwise from the top: 0.125 is 45 degrees, which takes in
    // (20, 30) at about 34 but not (30, 20) at about 56. Reversed, they run the other way round.
    const Case cases[] = {
        {R"(fillAmount="0.25")", {-28, 0}, {-22, 0}},
        {R"(fillAmount="0.25" fillReversed="true")", {28, 0}, {22, 0}},
        {R"(fillAmount="0.75" fill="vertical")", {0, 22}, {0, 28}},
        {R"(fillAmount="0.125" fill="radial")", {20, 30}, {30, 20}},
        {R"(fillAmount="0.625" fill="radial")", {-20, -30}, {-30, -20}},
        {R"(fillAmount="0.625" fill="radial" fillReversed="true")", {-30, 20}, {30, -20}},
    };
    for (const Case& fill : cases)
    {
        Node& node = Build(R"(<Image color="#fff" size="100" )" + fill.attributes + "/>");
        EXPECT_TRUE(Shows(fill.shown, WHITE)) << fill.attributes;
        EXPECT_TRUE(Shows(fill.hidden, BLACK)) << fill.attributes;
        // Hidden, so that it does not show through where the next case expects black.
        node.SetActive(false);
    }
}

TEST_F(DrawingTest, BordersKeepTheirSizeAndTheEndsOfAStripTheirShape)
{
    const Sprite blocks = Blocks(3, {RED, GREEN, BLUE});
    const auto bordered = [&](Sprite::Border border) {
        return Sprite(std::make_shared<const Sprite::Region>(
            Sprite::Region{"", blocks.GetTexture().shared_from_this(), blocks.Uv(), blocks.Size(), border}));
    };
    auto& image = Build(R"(<Image size="200 32"/>)").RequireComponent<Image>();
    // The red end keeps its 16 units, from -100 to -84, and the green middle is stretched.
    image.SetSprite(bordered({16, 4, 16, 4}));
    EXPECT_TRUE(Shows({-88, 0}, RED));
    EXPECT_TRUE(Shows({-76, 0}, GREEN));
    // Without a border above and below, the ends grow with the height: 32 is twice the picture's
    // 16, so the red end is 32 wide and reaches -68.
    image.SetSprite(bordered({16, 0, 16, 0}));
    EXPECT_TRUE(Shows({-76, 0}, RED));

    // Stretched twice as wide, the panel fills the width while its corners stay as wide as they are high.
    image.GetNode().SetSize({100, 32});
    image.GetNode().SetScale({2, 1});
    // The scale would double the corner to 32 units; it has to stay at 16, so red ends at -84
    // again.
    image.SetSprite(bordered({16, 4, 16, 4}));
    EXPECT_TRUE(Shows({-92, 0}, RED));
    EXPECT_TRUE(Shows({-76, 0}, GREEN));
}

TEST_F(DrawingTest, AMirroredPictureGoesOnPastEachEdgeAsItsDarkenedMirrorImage)
{
    Build(R"(<Image size="32" mirror="true"/>)")
        .RequireComponent<Image>()
        .SetSprite(Blocks(2, {RED, GREEN, RED, GREEN}));
    const Color dark = Color(0.35f, 0.35f, 0.35f, 1);
    EXPECT_TRUE(Shows({-8, 0}, RED));
    EXPECT_TRUE(Shows({12, 0}, GREEN));
    // The picture ends at 16. Its mirror image follows from 16 to 48 with green first, so 40 lies
    // in the red half. Beyond 48 there is nothing, hence black at 60.
    EXPECT_TRUE(Shows({40, 0}, RED * dark));
    EXPECT_TRUE(Shows({-40, 0}, GREEN * dark));
    EXPECT_TRUE(Shows({8, 40}, GREEN * dark));
    EXPECT_TRUE(Shows({60, 0}, BLACK));
}

TEST_F(DrawingTest, AnAtlasIsFreedAfterItsLastSprite)
{
    const auto& renderer = static_cast<GlRenderer&>(Services::Get<IRenderer>());
    const auto drawASecond = [] {
        for (int frame = 0; frame < 60; ++frame)
            SceneRenderer::DrawFrame();
    };
    // The image is inactive, so its atlas is held because the sprite exists, not because it is on
    // screen.
    Node& node = Build(R"(<Image sprite="Zozidida/symbol-1" active="false"/>)");
    drawASecond();
    EXPECT_GT(renderer.TextureCount(), 0u);

    node.Destroy();
    Step();
    // Freeing is left to later frames, so some are drawn before the count is taken.
    drawASecond();
    EXPECT_EQ(renderer.TextureCount(), 0u);
}

TEST_F(DrawingTest, APageDrawnFarBelowItsSizeShowsItsBakedSmallerCopies)
{
    // The copies differ in colour from the page, so that the picture tells which one was sampled.
    const TemporaryDirectory folder;
    const std::string page = WriteFlat(folder.Path() + "/page.png", 64, RED);
    const std::vector<std::string> smaller = {WriteFlat(folder.Path() + "/page.1.png", 32, GREEN),
                                              WriteFlat(folder.Path() + "/page.2.png", 16, BLUE)};
    // Whether the page is first drawn at its size or reduced decides how room is made for its copies.
    for (const bool firstAtItsSize : {true, false})
    {
        auto& image = Build(R"(<Image size="64"/>)").RequireComponent<Image>();
        image.SetSprite(Sprite(Texture::FromFile(page, 64, 64, true, smaller)));
        if (firstAtItsSize)
        {
            EXPECT_TRUE(Shows({0, 0}, RED));
        }
        // 64 units shrink to 16, the size of the blue copy.
        image.GetNode().SetScale(0.25f);
        EXPECT_TRUE(Shows({0, 0}, BLUE)) << firstAtItsSize;
        // Back at full size the page itself has to be used again, so the copies must not have
        // replaced it.
        image.GetNode().SetScale(1);
        EXPECT_TRUE(Shows({0, 0}, RED)) << firstAtItsSize;
        image.GetNode().Destroy();
        Step();
    }
}

TEST_F(BatchingTest, TextsAndSpritesThatAlternateTakeTwoDrawCallsUnlessOrderMatters)
{
    // The rows are 28 apart and 26 high and do not overlap, so the ten images can go into one
    // batch and their ten labels into another.
    Build(R"(<Node><Repeat count="10" step="0 -28">
        <Image color="#f00" pos="0 130" size="100 26"><Text text="Label" fontSize="14" outline="1"/></Image>
    </Repeat></Node>)");
    EXPECT_EQ(SceneRenderer::BuildFrame().batches.size(), 2u);

    // Lies over the first row's label. Joining the other images in the first batch would put it
    // beneath that label, so it needs a third batch at the end.
    Build(R"(<Image color="#00f" pos="0 130" size="20"/>)");
    const Frame frame = SceneRenderer::BuildFrame();
    ASSERT_EQ(frame.batches.size(), 3u);
    EXPECT_EQ(frame.batches.back().quads.front()[0].color, BLUE);
}

TEST_F(BatchingTest, ParticlesOfMixedSizesStayTogether)
{
    Build(R"(<ParticleSystem sprite="Zozidida/symbol-1" burst="100" width="10 200"/>)");
    Step();
    const Frame frame = SceneRenderer::BuildFrame();
    // Widths from 10 to 200 mix particles drawn far below the sprite's size with larger ones; a
    // batch for each change of size would break this bound.
    EXPECT_LE(frame.batches.size(), 2u);
    EXPECT_TRUE(frame.batches.back().state.reduced);
}

TEST_F(BatchingTest, WhatCannotBeSeenIsNotDrawn)
{
    // One image is fully transparent, the other lies outside the screen.
    Build(R"(<Node><Image color="#ffffff00" size="10"/><Image color="#fff" pos="500 0" size="10"/></Node>)");
    EXPECT_TRUE(SceneRenderer::BuildFrame().batches.empty());

    Build(R"(<Text text="Beneath"/>)");
    Node& cover = Build(R"(<Image color="#888" size="1000 600"/>)");
    const Frame covered = SceneRenderer::BuildFrame();
    // An opaque image over the whole screen hides the text, so only the cover is drawn, and
    // without blending.
    EXPECT_TRUE(covered.covered);
    ASSERT_EQ(covered.batches.size(), 1u);
    EXPECT_FALSE(covered.batches.front().state.blended);

    // Even slightly transparent, the cover lets the text show, so both are drawn again.
    cover.SetAlpha(0.99f);
    EXPECT_EQ(SceneRenderer::BuildFrame().batches.size(), 2u);
    cover.SetAlpha(1);
    cover.SetRotation(20);
    EXPECT_FALSE(SceneRenderer::BuildFrame().covered);
}

TEST_F(BatchingTest, ANodeWithoutASizeFollowsItsSpritesAndAnUnknownSpriteIsAnError)
{
    Node& free = Build("<Image/>");
    Node& fixed = Build(R"(<Image size="16"/>)");
    for (Node* node : {&free, &fixed})
    {
        node->RequireComponent<Image>().SetSprite(Blocks(1, {RED}));
        // The second sprite shows that a free size is not fixed by the first one: it goes from 16
        // to 32 wide, while a size given in the markup stays.
        node->RequireComponent<Image>().SetSprite(Blocks(2, {RED, RED}));
    }
    EXPECT_EQ(free.Size(), Vec2(32, 16));
    EXPECT_EQ(fixed.Size(), Vec2(16, 16));
    EXPECT_THROW(Build(R"(<Image sprite="machine/none"/>)"), ResourceError);
}

TEST_F(ParticleTest, ABurstDiesOutAndTakesItsNodeWithoutDrawingTheGamesNumbers)
{
    // A copy of the engine's random source. If particles drew from the original, the two would
    // give different numbers at the end.
    RandomSource untouched = m_engine->GetRandom();
    const Handle<Node> node = Build(
        R"(<ParticleSystem burst="12" duration="0.1" loop="false" life="1 2" playbackSpeed="4"><Add.ParticleSystemAutoDestroy/></ParticleSystem>)");
    // At fourfold speed a life of 1 to 2 seconds lasts 0.25 to 0.5, or 15 to 30 steps. After 10
    // steps all twelve are alive; after 35 none are, and the node has removed itself, which
    // empties the handle.
    Step(10);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->RequireComponent<ParticleSystem>().ParticleCount(), 12);
    Step(25);
    EXPECT_FALSE(node);
    EXPECT_EQ(m_engine->GetRandom().Next(), untouched.Next());
}

TEST_F(ParticleTest, AStreamKeepsItsRateAndFallsWithTheWorldsGravity)
{
    auto& system =
        Build(R"(<ParticleSystem rate="20" life="1" gravity="200"><Add.Particles x="1" y="0"/></ParticleSystem>)")
            .RequireComponent<ParticleSystem>();
    Step(150);
    // 20 particles a second that live for one second leave about 20 alive at a time.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    const Quad oldest = SceneRenderer::BuildFrame().batches.front().quads.front();
    // A particle falls 200 / 2 * t * t: 100 units after its full second, and about 90 at 0.95
    // seconds, the least age the oldest can have at this rate.
    EXPECT_NEAR(oldest[0].position.x, 95, 10);

    system.Stop();
    // Two steps more than the one second that the last particle can live.
    Step(62);
    EXPECT_FALSE(system.IsAlive());
}

TEST(PictureCodecTest, APictureSurvivesTheRoundTripAndDamageIsRefused)
{
    Pixels pixels(3, 2);
    for (std::size_t i = 0; i < pixels.bytes.size(); ++i)
        pixels.bytes[i] = static_cast<std::uint8_t>(i * 10);
    const std::string file = PictureCodec::EncodePng(pixels);
    EXPECT_EQ(PictureCodec::Decode(file).value().bytes, pixels.bytes);
    // Ends inside the file, after the signature and header, so the size is known but the picture
    // is incomplete.
    EXPECT_FALSE(PictureCodec::Decode(file.substr(0, 45)));
    EXPECT_FALSE(PictureCodec::Decode(""));
    // The encoder takes a picture one pixel too wide; the limit is enforced when decoding.
    EXPECT_FALSE(PictureCodec::Decode(PictureCodec::EncodePng(Pixels(PictureCodec::MAX_SIDE + 1, 1))));
}

} // namespace glimmerpot
