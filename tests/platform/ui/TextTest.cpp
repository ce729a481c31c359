/*
 * Follows text from markup to pixels: rich text becomes characters with a size and colour of their
 * own, a layout breaks them into lines, and glyphs are rasterised onto an atlas page that later
 * frames reuse. The tests check each stage, and the last one looks at the drawn colours.
 */
#include "platform/ui/Text.hpp"

#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/text/GlyphAtlas.hpp"
#include "platform/render/text/TextLayout.hpp"
#include "tests/support/DrawingTest.hpp"

namespace glimmerpot
{

using TextTest = SceneFixture;

TEST(RichTextTest, TagsNestAndAnythingElseIsText)
{
    // Closing a tag returns to the one around it: é is blue at 40, c is red again but still 40,
    // and d has no colour and the base size of 20.
    const auto text = ReadRichText("<color=#f00>a<size=40><color=blue>é</color>c</size></color>d", 20, true);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].code, U'é');
    EXPECT_EQ(text[1].color, BLUE);
    EXPECT_EQ(text[2].color, RED);
    EXPECT_EQ(text[2].size, 40);
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_EQ(text[3].size, 20);

    // Whatever is no valid tag comes through as one character per byte, stray UTF-8 bytes
    // included.
    for (const std::string_view literal : {"a < b > c", "</color>", "<size=big>", "<size=9", "<>", "\xE2", "\x80"})
        EXPECT_EQ(ReadRichText(literal, 20, true).size(), literal.size()) << literal;
    EXPECT_EQ(ReadRichText("<size=9>", 20, false).size(), 8u);
}

TEST_F(TextTest, LinesBreakAtSpacesAndAWordOnlyWhenItMust)
{
    const auto linesOf = [](std::string_view text) {
        // At size 20 a width of 62 holds five zeros but not six, which decides the expected
        // breaks. Spaces at a break vanish, even two of them.
        const TextLayout layout(ReadRichText(text, 20, true), {.font = &Font::Load(Font::DEFAULT), .wrapWidth = 62});
        std::string lines;
        for (const TextLayout::Line& line : layout.Lines())
        {
            for (const TextLayout::Glyph& glyph : line.glyphs)
                lines += static_cast<char>(glyph.character.code);
            lines += '|';
        }
        return lines;
    };
    EXPECT_EQ(linesOf("00 00 000  000"), "00 00|000|000|");
    EXPECT_EQ(linesOf("0\n\n0"), "0||0|");
    EXPECT_EQ(linesOf("0000000"), "00000|00|");
}

TEST_F(TextTest, ShrinksToItsNodeButPrefersItsFullSize)
{
    auto& amount = Build(R"(<Text text="999,999,999,999" fontSize="30" size="120 40"/>)").RequireComponent<Text>();
    EXPECT_GT(amount.PreferredWidth(), 200);
    // The shown width shrinks to the node's 120, while the preferred width is still measured at
    // full size.
    EXPECT_FLOAT_EQ(amount.ShownSize().x, 120);
    amount.SetText("9");
    EXPECT_EQ(amount.ShownSize().x, amount.PreferredWidth());

    const auto& story = Build(R"(<Text text="A rather long story in a small box" wrap="true" size="120 50"/>)")
                            .RequireComponent<Text>();
    EXPECT_GT(story.PreferredHeight(), 50);
    EXPECT_LE(story.ShownSize().y, 50);
    // A lower bound as well, so that text shrunk much further than the box demands does not pass.
    EXPECT_GT(story.ShownSize().y, 30);
}

TEST_F(TextTest, AScaleTweenRasterisesAFewTimesAndOnlyOnItsFirstRun)
{
    Node& node = Build(R"(<Text text="8" fontSize="40"/>)");
    const auto glyphsDrawnByTween = [&] {
        for (int frame = 1; frame <= 60; ++frame)
        {
            node.SetScale(static_cast<float>(frame) / 30);
            SceneRenderer::BuildFrame();
        }
        // Taking the patches also clears them, so the count stands for what was rasterised during
        // these 60 frames, with the scale rising from 1/30 to 2.
        return GlyphAtlas::Instance().Page().GetTexture().TakePatches().size();
    };
    const std::size_t first = glyphsDrawnByTween();
    EXPECT_GE(first, 3u);
    // A glyph per frame would give 60, so nearby scales have to share one. The second run passes
    // the same scales and finds them all on the page.
    EXPECT_LE(first, 8u);
    EXPECT_EQ(glyphsDrawnByTween(), 0u);
}

TEST_F(DrawingTest, ATextHasItsLayersAndOutlivesAFullGlyphPage)
{
    Build(R"(<Text text="I" fontSize="200" gradient="#f00@0.48 #0f0@0.52" outline="12" outlineColor="#00f"/>)");
    const auto expectLetter = [&] {
        // 40 above and below the middle lie well inside the red and green halves. 78 is past the
        // letter but within its outline of 12, and 90 is past both.
        EXPECT_TRUE(Shows({0, 40}, RED));
        EXPECT_TRUE(Shows({0, -40}, GREEN));
        EXPECT_TRUE(Shows({0, 78}, BLUE));
        EXPECT_TRUE(Shows({0, -78}, BLUE));
        EXPECT_TRUE(Shows({0, 90}, Color::Black()));
    };
    expectLetter();

    const Sprite firstPage = GlyphAtlas::Instance().Page();
    // Keeps asking for large glyphs until the atlas moves on to another page. The letter drawn
    // before was on the old one and has to look the same afterwards.
    for (unsigned glyph = 0; GlyphAtlas::Instance().Page() == firstPage; ++glyph)
        GlyphAtlas::Instance().Get(Font::Load(Font::DEFAULT), glyph, 256, 0);
    expectLetter();
}

} // namespace glimmerpot
