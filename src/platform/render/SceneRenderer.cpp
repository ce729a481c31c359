/*
 * Walks the graphics of the current scene in draw order, lets each paint into one painter, and
 * passes the resulting batches to the renderer service when there is one. Drawing to the window
 * and capturing share this walk and also the per-run painter, which is begun afresh for each walk.
 * Only drawing to the window updates the statistics.
 */
#include "platform/render/SceneRenderer.hpp"

#include "platform/render/Atlas.hpp"
#include "platform/render/Painter.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/DrawOrder.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Services.hpp"

#include <chrono>

namespace glimmerpot
{
namespace
{

struct DrawingState
{
    DrawOrder order;
    Painter painter;
    FrameStatistics statistics;
};

FrameStatistics Count(const Frame& frame, std::chrono::duration<double> batchingTime)
{
    FrameStatistics statistics{static_cast<int>(frame.batches.size()), 0, batchingTime.count()};
    for (const Batch& batch : frame.batches)
        statistics.quads += static_cast<int>(batch.quads.size());
    return statistics;
}

} // namespace

void SceneRenderer::DrawFrame()
{
    Atlas::ReleaseUnused();
    const auto start = std::chrono::steady_clock::now();
    const Frame frame = BuildFrame();
    // The elapsed time is taken once the batches exist and before the renderer gets them. The
    // atlas release comes before the clock starts, so it is not counted either.
    PerRun<DrawingState>().statistics = Count(frame, std::chrono::steady_clock::now() - start);
    if (auto* renderer = Services::Find<IRenderer>())
        renderer->Draw(frame);
}

const FrameStatistics& SceneRenderer::Statistics()
{
    return PerRun<DrawingState>().statistics;
}

Pixels SceneRenderer::Capture(int width, int height, const Node* behind)
{
    if (auto* renderer = Services::Find<IRenderer>())
        return renderer->Capture(BuildFrame(behind), width, height);
    Pixels black(width, height);
    black.MakeOpaque();
    return black;
}

Frame SceneRenderer::BuildFrame(const Node* behind)
{
    auto& state = PerRun<DrawingState>();
    state.painter.Begin(Application::ScreenSize());
    for (const DrawOrder::Entry& entry : state.order.Graphics(Scene::Current().Root()))
    {
        // Entries come in draw order, so the first one under `behind` ends the walk. Whatever
        // follows is left out too, even when it belongs to another branch of the scene.
        if (behind && entry.node->IsUnder(*behind))
            break;
        entry.node->GetGraphic()->Draw(state.painter, entry.placement);
    }
    return state.painter.GetFrame();
}

} // namespace glimmerpot
