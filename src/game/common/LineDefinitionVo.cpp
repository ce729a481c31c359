/*
 * Builds the pay lines of the machines from strings of row digits. The position of a line in its
 * list is its line number, so reordering the paths or the recursion renumbers the wins.
 */
#include "game/common/LineDefinitionVo.hpp"

#include <string>

namespace glimmerpot
{
namespace
{

// Each level adds one reel and branches three ways, so four reels give 81 lines: 2222, 2221, 2220,
// 2212 and so on down to 0000.
void AddEveryWay(LineList& lines, const std::string& start, int reelsLeft, std::string_view rgb)
{
    if (reelsLeft == 0)
    {
        lines.emplace_back(start, rgb);
        return;
    }
    for (const char row : {'2', '1', '0'})
        AddEveryWay(lines, start + row, reelsLeft - 1, rgb);
}

} // namespace

LineDefinitionVo::LineDefinitionVo(std::string_view rows, std::string_view rgb) : Color(Color::FromHex(rgb).value())
{
    // Digits become row numbers by their distance from '0', without a check, so `rows` must hold
    // digits only.
    for (const char row : rows)
        Path.push_back(row - '0');
}

LineList LinesOfOneColor(std::string_view rgb, std::initializer_list<std::string_view> paths)
{
    LineList lines;
    for (const std::string_view path : paths)
        lines.emplace_back(path, rgb);
    return lines;
}

LineList AllWaysLines(int reels, std::string_view rgb)
{
    LineList lines;
    AddEveryWay(lines, "", reels, rgb);
    return lines;
}

LineList FiveFruitLines()
{
    return {{"11111", "00AEEF"}, {"22222", "A186BE"}, {"00000", "69F04C"}, {"21012", "FFDF00"}, {"01210", "ED1C24"}};
}

LineList FourRowLines()
{
    return LinesOfOneColor("56D70F",
                           {"33333", "33211", "32223", "32123", "23332", "23210", "22222", "22100", "21112", "21012",
                            "12321", "12221", "11233", "11111", "10123", "10001", "01210", "01110", "00122", "00000"});
}

} // namespace glimmerpot
