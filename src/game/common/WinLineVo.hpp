#pragma once

#include "game/common/CellList.hpp"

#include <vector>

namespace glimmerpot
{

/// One win of an evaluated screen, for every machine. The extras that a machine has no use for keep their defaults.
struct WinLineVo
{
    /// The index of the pay line, or one of the machine's negative LINE_NUMBER_ constants.
    int _lineNumber = 0;
    /// The winning cells, in the order in which they are animated.
    CellList _items = {};
    /// The symbol that the win pays as.
    int _symbolType = 0;
    /// The win in bets, every factor included.
    float _betWinMultiplier = 0;

    /// The wilds (books, jokers) that lead the line.
    int _wildCountFromStart = 0;
    /// The wilds among the cells of the run. Hunters doubles the pay for each.
    int _wildCount = 0;
    /// DiruzOravid and DudodAzev2: the jokers anywhere on the line, also beyond the run.
    int _jokerCount = 0;
    /// Zizavavad81: the factor by which the jokers raised the pay.
    int _jokerMultiplier = 1;
    /// DiruzOravid: the step of the joker's walk that the win belongs to; -1 on the plain screen.
    int _jokerIndex = -1;

    /// False for scatters, full screens and the other wins that no line is drawn for.
    bool IsOnPayLine() const { return _lineNumber >= 0; }
};

/// The wins of one screen, in the order in which they are shown and summed.
using WinList = std::vector<WinLineVo>;

/// The first win with that line number, or null.
const WinLineVo* FindWin(const WinList& wins, int lineNumber);

/// The sum of the multipliers. It is taken in single precision and in list order, since recorded outcomes
/// are matched against it exactly.
float TotalMultiplier(const WinList& wins);

} // namespace glimmerpot
