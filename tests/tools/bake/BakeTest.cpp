/*
 * Tests the bake of the art step by step: working out expressions, composing a sprite's SVG,
 * rendering sheets, packing atlas pages, and changing, saving and reading bitmaps. The sheet tests
 * share a fixture that writes a small art folder and runs the real composer or bakery on it. The
 * packing and bitmap tests build their input in memory, and their expected values follow from the
 * sizes and colours set there.
 */
#include "platform/host/render/PictureCodec.hpp"
#include "tools/bake/Atlas.hpp"
#include "tools/bake/Bakery.hpp"
#include "tools/bake/Expression.hpp"
#include "tools/bake/IconSets.hpp"
#include "tools/bake/SvgComposer.hpp"
#include "tools/bake/Typesetter.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace glimmerpot::bake
{
namespace
{
// Each test has a folder of its own. A further call within one test overwrites the sheets of the
// call before, so results are compared as returned values and not as files.
class SheetTest : public testing::Test
{
protected:
    /// The document of the last sprite in `sheet`, beside a shared sheet.
    std::string Compose(const std::string& sheet, const std::string& shared = "")
    {
        const Path folder = m_folder.Path();
        create_directories(folder / "atlas");
        WriteFile(folder / "shared.svg", "<svg>" + shared + "</svg>");
        WriteFile(folder / "atlas/sheet.svg", "<svg>\n" + sheet + "</svg>");
        const ArtLibrary library(folder);
        IconSets icons(folder);
        const Typesetter typesetter(folder);
        // Where the sheet repeats a sprite with `each`, the last copy is the one composed.
        return SvgComposer(library, icons, typesetter).Compose(library.Sprites().back());
    }

    /// The pictures of the sprites in `sheet`, in their order.
    std::vector<Bitmap> Bake(const std::string& sheet)
    {
        const Path folder = m_folder.Path();
        create_directories(folder / "atlas");
        WriteFile(folder / "atlas/sheet.svg", "<svg>\n" + sheet + "</svg>");
        // The cache lies in the temporary folder too, so no test can pick up a picture baked by
        // another.
        Bakery bakery({folder, folder, folder, folder / "cache"});
        std::vector<Bitmap> pictures;
        for (const BakedSprite& baked : bakery.Render({"atlas/"}))
            pictures.push_back(Bitmap::Load(baked.png));
        return pictures;
    }

    // If nothing is thrown this returns the composed document, which then appears in the failure
    // message of the test.
    std::string FaultOf(const std::string& sheet)
    {
        try
        {
            return Compose(sheet);
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
    }

private:
    TemporaryDirectory m_folder;
};

TEST(Expression, WorksOutFields)
{
    const Variables variables = {{"w", "30"}, {"name", "red-7"}};
    // With w = 30: 2 + 60 = 62 and 32 / -4 = -8. Subtraction groups from the left, (30 - 10) - 5 =
    // 15, where the other way would give 25. The last is 2 + 2 + 5 = 9, as `sin` takes degrees. An
    // `@` outside the braces stays as it is.
    const std::pair<const char*, const char*> cases[] = {{"@{name}", "@red-7"},
                                                         {"{2+w*2} {(2 + w) / -4}", "62 -8"},
                                                         {"{w-10-5}", "15"},
                                                         {"{w%4+floor(2.9)+10*sin(w)}", "9"}};
    std::mt19937 random;
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Expression::Substitute(text, variables, random), expected);
}

TEST_F(SheetTest, ASpriteChangesOnlyWithTheDefinitionsThatItUses)
{
    // The sprite names only `outer`, which refers on to `inner`; nothing refers to `other`. So
    // `used` tests a definition that is reached indirectly.
    const auto with = [&](const std::string& used, const std::string& unused) {
        return Compose(R"(<sprite name="a" size="9"><rect fill="@outer"/></sprite>)",
                       R"(<linearGradient id="outer" href="#inner"/><linearGradient id="inner" x2=")" + used +
                           R"("/><linearGradient id="other" x2=")" + unused + R"("/>)");
    };
    EXPECT_EQ(with("1", "1"), with("1", "2"));
    EXPECT_NE(with("1", "1"), with("2", "1"));
}

TEST_F(SheetTest, ShapesTakeParametersAndTheNearestDefinition)
{
    // The last sprite has big = 5 and the repeat counts i = 0, 1, so r is 5 and 6, in place of the
    // default 1, and d = r * 2 gives 10 and 12. The shared sheet has a `dot` too, and a `<rect` in
    // the result would mean that it had won over the sheet's own.
    const std::string svg = Compose(R"(<shape id="dot" r="1" d="{r*2}"><circle r="{d}"/></shape>
                                       <each big="3 5"><sprite name="a{big}" size="9">
                                         <repeat count="2"><dot r="{big+i}"/></repeat>
                                       </sprite></each>)",
                                    R"(<shape id="dot"><rect/></shape>)");
    EXPECT_NE(svg.find(R"(<circle r="10">)"), svg.npos);
    EXPECT_NE(svg.find(R"(<circle r="12">)"), svg.npos);
    EXPECT_EQ(svg.find("<rect"), svg.npos);
}

TEST_F(SheetTest, AMistakeNamesItsFileAndLine)
{
    // Each element is paired with a part of the message it must cause. The `picture` names the
    // sprite that contains it, and the `each` gives two values to p but one to q.
    const std::pair<std::string, std::string> cases[] = {
        {"<blob/>", "no element or shape <blob>"},           {R"(<rect fill="@none"/>)", "nothing has the id 'none'"},
        {R"(<rect x="{q+1}"/>)", "'q' is not a number"},     {R"(<picture of="a"/>)", "draws itself"},
        {R"(<each p="1 2" q="1"/>)", "has 1 values"},        {R"(<label font="Odd">A</label>)", "no font 'Odd'"},
        {R"(<g scatter="twice"/>)", R"(should be "again")"},
    };
    for (const auto& [element, complaint] : cases)
    {
        const std::string fault = FaultOf("<sprite name=\"a\" size=\"9\">\n" + element + "</sprite>");
        EXPECT_NE(fault.find("sheet.svg:3: "), fault.npos) << fault;
        EXPECT_NE(fault.find(complaint), fault.npos) << fault;
    }
}

TEST_F(SheetTest, AScatterDrawnAgainTakesTheRandomValuesOfItsFirstDrawings)
{
    // `dots` is drawn six times: 0 and 1 before the group, 2 to 4 inside it and 5 after it. Each
    // drawing takes three random radii.
    const std::string svg = Compose(R"(<shape id="dots"><repeat count="3"><circle r="{random(0,100)}"/></repeat></shape>
                                       <sprite name="a" size="9">
                                         <dots/><dots/>
                                         <g scatter="again"><dots/><dots/><dots/></g>
                                         <dots/>
                                       </sprite>)");
    // Each drawing's three radii.
    std::vector<std::string> drawings(6);
    const std::regex circle(R"re(<circle r="([^"]+)")re");
    std::size_t count = 0;
    // Every three circles make one drawing. The clamp puts any surplus into the last one, so a
    // wrong number of circles fails the count below and does not write past the end.
    for (auto found = std::sregex_iterator(svg.begin(), svg.end(), circle); found != std::sregex_iterator(); ++found)
        drawings[std::min(count++ / 3, drawings.size() - 1)] += found->str(1) + ' ';
    ASSERT_EQ(count, 18U);
    EXPECT_NE(drawings[0], drawings[1]);
    EXPECT_EQ(drawings[2], drawings[0]);
    EXPECT_EQ(drawings[3], drawings[1]);
    // Drawn more often than before, or outside, it goes on with the sequence.
    EXPECT_NE(drawings[4], drawings[0]);
    EXPECT_NE(drawings[4], drawings[1]);
    EXPECT_NE(drawings[5], drawings[0]);
}

TEST_F(SheetTest, APictureThatGoesOnTakesInTheGlowFromBeyondItsSidesAndStaysAsItWasInside)
{
    // A bar glows just past the left edge; the second sprite takes in 8 units, 16 pixels.
    const auto pictures = Bake(R"(<each beyond="0 8">
                                    <sprite name="lit{beyond}" size="40 10" opaque="true" beyond="{beyond}">
                                      <rect width="40" height="10"/><rect x="-6" width="4" height="10" fill="#fff" blur="2"/>
                                    </sprite>
                                  </each>)");
    ASSERT_EQ(pictures.size(), 2U);
    // The sprites come in the order of the `each` values, so the one with `beyond` 0 is first.
    const auto& [alone, goingOn] = std::tie(pictures[0], pictures[1]);
    // The bar spans x -6 to -2, wholly outside the sprite, and without `beyond` its blur must not
    // reach the black edge pixel.
    EXPECT_EQ(alone.At(0, 5).red, 0);
    EXPECT_GT(goingOn.At(0, 5).red, 20);
    // The first 16 pixels are the strip where the glow may come in; from there on both pictures
    // must agree exactly.
    for (int x = 16; x < alone.Width(); ++x)
        EXPECT_EQ(goingOn.At(x, 5).red, alone.At(x, 5).red) << x;
}

TEST(AtlasPacking, KeepsSpritesApartAndGivesAnOpaqueOneItsOwnPage)
{
    std::vector<Sprite> sprites(60);
    std::vector<BakedSprite> baked;
    for (Sprite& sprite : sprites)
    {
        // The number of sprites added so far serves as the index, giving a fixed spread of widths
        // from 20 to 319 and heights from 20 to 299; number 1 is 57 by 73. Number 7 is the only
        // opaque one.
        sprite.width = static_cast<double>(20 + baked.size() * 37 % 300);
        sprite.height = static_cast<double>(20 + baked.size() * 53 % 280);
        sprite.opaque = baked.size() == 7;
        // The entry keeps a pointer into `sprites`, so that vector must not be resized from here
        // on.
        baked.push_back({&sprite, {}});
    }
    const Atlas atlas("test", baked);

    std::size_t placed = 0;
    for (const Page& page : atlas.Pages())
    {
        ASSERT_LE(std::max(page.Width(), page.Height()), Page::LARGEST_SIDE);
        EXPECT_TRUE(!page.IsOpaque() || page.Slots().size() == 1);
        const int padding = page.IsOpaque() ? 0 : Page::PADDING;
        // Alpha serves as a counter for each pixel. The increment yields the old value, so a
        // second visit fails, and the bounds are tested first so that `At` is never asked for a
        // pixel outside. Padding counts as taken, so the margins of two neighbours may not overlap
        // either.
        Bitmap taken(page.Width(), page.Height());
        for (const Page::Slot& slot : page.Slots())
            for (int y = slot.y - padding; y < slot.y + slot.baked.Height() + padding; ++y)
                for (int x = slot.x - padding; x < slot.x + slot.baked.Width() + padding; ++x)
                    if (x < 0 || y < 0 || x >= page.Width() || y >= page.Height() || taken.At(x, y).alpha++ > 0)
                        FAIL() << "outside or taken twice: " << x << ' ' << y;
        placed += page.Slots().size();
    }
    // The checks above would also pass with a sprite left out; this one would not.
    EXPECT_EQ(placed, sprites.size());
}

TEST(AtlasPacking, PutsMixedSpritesOnOnePageWhereTheFirstFitWouldPartThem)
{
    // By height: the wide one fills most of the first page, the mixed square starts a second, and the rest would
    // fit in the strip that is left of the first.
    std::vector<Sprite> sprites(4);
    const std::array<std::array<double, 2>, 4> sizes{{{1000, 500}, {500, 500}, {20, 300}, {10, 10}}};
    std::vector<BakedSprite> baked;
    for (std::size_t index = 0; index < sprites.size(); ++index)
    {
        sprites[index].width = sizes[index][0];
        sprites[index].height = sizes[index][1];
        // The 500 by 500 square and the 10 by 10 one are mixed; the other two are not.
        sprites[index].mixed = index == 1 || index == 3;
        baked.push_back({&sprites[index], {}});
    }
    const Atlas atlas("test", baked);

    const auto pageOf = [&](const Sprite& sprite) {
        for (std::size_t number = 0; number < atlas.Pages().size(); ++number)
            if (std::ranges::any_of(atlas.Pages()[number].Slots(),
                                    [&](const Page::Slot& slot) { return slot.baked.sprite == &sprite; }))
                return number;
        // A sprite that was not placed gets a number that no page has.
        return atlas.Pages().size();
    };
    EXPECT_EQ(pageOf(sprites[0]), pageOf(sprites[2]));
    EXPECT_NE(pageOf(sprites[0]), pageOf(sprites[1]));
    // The small square would fit on the first page, so sharing the page of the large one shows
    // that `mixed` outweighs the first free spot.
    EXPECT_EQ(pageOf(sprites[1]), pageOf(sprites[3]));
}

TEST(Bitmap, BleedsColourButNotAlphaAndRepeatsItsEdge)
{
    Bitmap sprite(4, 1);
    // Only the first pixel is opaque; its red must reach the clear pixels up to the far end while
    // their alpha stays 0.
    sprite.At(0, 0) = {200, 0, 0, 255};
    sprite.Bleed();
    EXPECT_EQ(sprite.At(3, 0).red, 200);
    EXPECT_EQ(sprite.At(3, 0).alpha, 0);

    Bitmap page(8, 5);
    // A 4 by 1 sprite at (2, 2) with 2 pixels of edge on every side fills the 8 by 5 page exactly.
    // The corner (0, 0) repeats the opaque first pixel, and (3, 4) lies below the sprite's clear
    // second pixel.
    page.Paste(sprite, 2, 2, 2);
    EXPECT_EQ(page.At(0, 0).alpha, 255);
    EXPECT_EQ(page.At(3, 4).alpha, 0);
}

TEST(Bitmap, AHalvedCopyWeighsColourByCoverageAndKeepsTheColourOfClearPixels)
{
    // Halving 5 by 3 gives 2 by 1, so the odd last column and row are left out.
    Bitmap picture(5, 3);
    picture.At(0, 0) = {200, 0, 0, 255};
    picture.At(1, 0) = {0, 0, 200, 85};
    picture.At(2, 0) = {100, 100, 100, 0};
    picture.At(3, 0) = {60, 60, 60, 0};
    const Bitmap half = picture.Halved();
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    // The alphas of the first block sum to 255 + 85 = 340, so red is 200 * 255 / 340 = 150 and
    // blue 200 * 85 / 340 = 50. Alpha is the plain mean, 340 / 4 = 85.
    EXPECT_EQ(half.At(0, 0).red, 150);
    EXPECT_EQ(half.At(0, 0).blue, 50);
    EXPECT_EQ(half.At(0, 0).alpha, 85);
    // No pixel of this block has any coverage to weigh by, so the colour is the plain mean: (100 +
    // 60 + 0 + 0) / 4 = 40.
    EXPECT_EQ(half.At(1, 0).red, 40);
    EXPECT_EQ(half.At(1, 0).alpha, 0);
    // A side of 1 stays 1 and does not shrink to nothing.
    EXPECT_EQ(Bitmap(1, 1).Halved().Width(), 1);
}

TEST(Bitmap, WhatTheBakeWritesTheGameReadsBandByBandAndDamageIsCaught)
{
    // Three bands, the last one short, and an odd width.
    Bitmap picture(37, 300);
    // Green holds the row number, so a row that is read into the wrong place shows. It wraps at
    // 256: row 299 holds 43.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y), 90,
                                static_cast<std::uint8_t>(x + y)};
    const TemporaryDirectory folder;
    const Path file = Path(folder.Path()) / "page.png";
    picture.Save(file);

    // The callback is used only to count how many bands the reader hands over.
    int bands = 0;
    const Pixels pixels = PictureCodec::LoadPng(file, [&](std::uint8_t*, std::uint8_t*) { ++bands; });
    EXPECT_EQ(bands, 3);
    ASSERT_EQ(pixels.width, picture.Width());
    ASSERT_EQ(pixels.height, picture.Height());
    for (const auto& [x, y] : {std::pair{0, 0}, {36, 127}, {5, 128}, {36, 299}})
        EXPECT_EQ(pixels.At(x, y)[1], static_cast<std::uint8_t>(y)) << x << ' ' << y;
    EXPECT_EQ(Bitmap::Load(file).At(36, 299).alpha, picture.At(36, 299).alpha);

    std::string damaged = ReadFile(file);
    // An XOR with a nonzero value is sure to change the byte, whatever it was.
    damaged[damaged.size() / 2] ^= 0x55;
    WriteFile(file, damaged);
    EXPECT_THROW(PictureCodec::LoadPng(file), std::runtime_error);
}
} // namespace
} // namespace glimmerpot::bake
