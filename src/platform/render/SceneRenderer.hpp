#pragma once

#include "platform/render/IRenderer.hpp"

namespace glimmerpot
{
class Node;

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

/// The scene as it stands at this moment, fitted to the given size. Black without a renderer. With `behind`, only
/// what is drawn before that node and its children: what they would cover.
Pixels Capture(int width, int height, const Node* behind = nullptr);

/// The batches of the scene as it stands, or of what is drawn behind `behind`. Valid until the scene changes or is
/// batched again.
Frame BuildFrame(const Node* behind = nullptr);

} // namespace SceneRenderer
} // namespace glimmerpot
