/*
 * Puts a picture, then type 0, then the picture again into a cell of each listed template, and
 * checks what the image shows after every change.
 */
#include "game/components/SymbolCell.hpp"

#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/EngineTest.hpp"

#include <fmt/format.h>

namespace glimmerpot
{
namespace
{
class SymbolCellTest : public EngineTest
{
protected:
    SymbolCell& MakeCell(std::string_view templateName)
    {
        return Make(fmt::format(R"(<Include template="{}"/>)", templateName)).RequireComponent<SymbolCell>();
    }
};

TEST_F(SymbolCellTest, AnIdWithoutAPictureKeepsTheLastOrClearsItAsTheMachineWants)
{
    // The flag is true where type 0 empties the image and false where the last picture stays.
    const std::vector<std::pair<const char*, bool>> cells{
        {"ValecItems/DududuroValecItem", false},   {"ValecItems/Zizavavad81ValecItem", false},
        {"ValecItems/DureZuzeraValecItem", false}, {"ValecItems/DiruzOravidValecItem", true},
        {"ValecItems/DudodAzev2ValecItem", true},  {"ValecItems/RariDododValecItem", true},
        {"ValecItems/BooksValecItem", false},      {"ValecItems/HuntersValecItem", true},
        {"ValecItems/LuckyValecItem", true},       {"ValecItems/TigersValecItem", true},
    };
    for (const auto& [templateName, clears] : cells)
    {
        SymbolCell& cell = MakeCell(templateName);
        const Image& picture = cell.Item().Require<Image>("Image");
        cell.SetType(3);
        // Held by value, as the image is about to change and is compared with it twice.
        const Sprite three = picture.GetSprite();
        ASSERT_TRUE(three) << templateName;

        cell.SetType(0);
        // The type becomes 0 in both kinds of cell, even where the old picture is still on show.
        EXPECT_EQ(cell._type, 0) << templateName;
        EXPECT_EQ(picture.GetSprite(), clears ? Sprite() : three) << templateName;
        cell.SetType(3);
        EXPECT_EQ(picture.GetSprite(), three) << templateName;
    }
}
} // namespace
} // namespace glimmerpot
