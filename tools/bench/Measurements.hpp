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
} // namespace glimmerpot
