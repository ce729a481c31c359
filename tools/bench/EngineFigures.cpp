/*
 * Builds synthetic rows of sprites and texts in the current scene and measures the engine with
 * them. One figure is the median time of a driver step plus a drawn frame while tweens run; the
 * other is the draw-call count after a single frame. Each measurement constructs its Driver first,
 * because that launches the game whose scene BuildRows then adds to.
 */
#include "platform/render/SceneRenderer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/tween/Tweens.hpp"
#include "tools/bench/Measurements.hpp"
#include "tools/bench/Samples.hpp"
#include "tools/drive/Driver.hpp"

namespace glimmerpot
{
namespace
{
constexpr int FRAMES = 600;
constexpr int TWEENS_PER_ROW = 5;

constexpr std::string_view MOVING_ROW = R"(
    <Node>
      <Repeat count="50" step="18 0">
        <Image sprite="shell/coin" pos="-440 0" size="16"><Add.SinMove startTime="-1"/></Image>
      </Repeat>
    </Node>)";

constexpr std::string_view MIXED_ROW = R"(
    <Node>
      <Repeat count="15" step="50 0"><Image sprite="shell/coin" pos="-440 0" size="44"/></Repeat>
      <Text style="gold" text="$1,250,000" pos="380 0" size="160 40"/>
    </Node>)";

/// Spreads copies of the row over the window's height.
Node& BuildRows(std::string_view row, int count)
{
    // With 40 rows the step is 480 / 40 = 12, so they run from -240 up to 228. A count of 0 leaves
    // the node without rows.
    Node& rows = Scene::Current().Root().CreateChild("Rows");
    for (int i = 0; i < count; ++i)
        Templates::InstantiateText(row, rows).SetLocalY(480 * static_cast<float>(i) / static_cast<float>(count) - 240);
    return rows;
}
} // namespace

void MeasureBusyScene(Figures& figures)
{
    Driver driver({.firstTemplate = ""});
    for (const Node* row : BuildRows(MOVING_ROW, 40).Children())
        for (int i = 0; i < TWEENS_PER_ROW; ++i)
            Tweens::Scale(row->Child(i), 2, 0.7f).SetLoops(Tween::FOREVER, Loop::Yoyo);

    // There is no glFinish here, so graphics work still queued after DrawFrame is not waited for.
    const auto frame = [&] {
        driver.Step();
        SceneRenderer::DrawFrame();
    };
    figures["busy_scene_ms"] = Samples::TimeEach(FRAMES, frame).Median();
}

void MeasureBatching(Figures& figures)
{
    const Driver driver({.firstTemplate = ""});
    BuildRows(MIXED_ROW, 10);
    SceneRenderer::DrawFrame();
    figures["draw_calls_sprites_and_texts"] = SceneRenderer::Statistics().drawCalls;
}
} // namespace glimmerpot
