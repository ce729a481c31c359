#pragma once

#include <nlohmann/json.hpp>

namespace glimmerpot
{
class Game;

using Figures = nlohmann::ordered_json;

/// Draws a frame and waits until the graphics driver has done all of its work.
void DrawToTheEnd(Game& game);

// Each measurement adds its figures to those of the ones before it. Times are in milliseconds.

/// A bare window with two full layers and 150 sprites, drawn by SDL alone: what the machine can do at best.
void MeasureFloor(Figures& figures);
/// From nothing to the first finished frame.
void MeasureLaunch(Figures& figures);
/// Update and batching of 2,000 moving nodes with 200 tweens.
void MeasureBusyScene(Figures& figures);
/// The draw calls for 150 sprites of one atlas and 10 texts.
void MeasureBatching(Figures& figures);
/// A popup's blurred backdrop at 1920 x 1080, captured from the lobby.
void MeasureBackdrop(Figures& figures);
/// Opening, spinning and celebrating on every machine at 960 x 540; each figure is the worst machine's.
void MeasureMachines(Figures& figures);
/// The slowest first opening of a popup, to its first finished frame.
void MeasurePopups(Figures& figures);
/// What the process holds at 1920 x 1080 after a visit to every machine.
void MeasureMemory(Figures& figures);
/// How much more the process holds after 10,000 spins over all machines than before them, as a ratio.
void MeasureGrowth(Figures& figures);
/// How many times faster than real time the slowest machine plays when nothing is drawn.
void MeasureHeadless(Figures& figures);
} // namespace glimmerpot
