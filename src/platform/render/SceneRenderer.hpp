#pragma once

#include "platform/render/IRenderer.hpp"

namespace glimmerpot
{

struct FrameStatistics
{
    int drawCalls = 0;
    int quads = 0;
    /// Spent walking the scene and building the batches; the device's time is not in it.
    double batchingSeconds = 0;
};

/// Draws the scene with the run's `IRenderer`.
namespace SceneRenderer
{

/// Draws to the window. Without a renderer it still builds the batches, for their statistics.
void DrawFrame();
/// Of the last `DrawFrame`.
const FrameStatistics& Statistics();

/// The scene as it stands at this moment, fitted to the given size. Black without a renderer.
Pixels Capture(int width, int height);

/// The batches of the scene as it stands. Valid until the scene changes or is batched again.
Frame BuildFrame();

} // namespace SceneRenderer
} // namespace glimmerpot
