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
constexpr int TWEENS = 200;

constexpr std::string_view BUSY_SCENE = R"(
    <Node>
      <Repeat count="40" step="0 12">
        <Repeat count="50" step="18 0">
          <Image sprite="shell/coin" pos="-440 -240" size="16"><Add.SinMove startTime="-1"/></Image>
        </Repeat>
      </Repeat>
    </Node>)";

constexpr std::string_view MIXED_SCENE = R"(
    <Node>
      <Repeat count="10" step="0 50">
        <Repeat count="15" step="50 0"><Image sprite="shell/coin" pos="-440 -230" size="44"/></Repeat>
        <Text style="gold" text="$1,250,000" pos="380 -230" size="160 40"/>
      </Repeat>
    </Node>)";
} // namespace

void MeasureBusyScene(Figures& figures)
{
    Driver driver({.firstTemplate = ""});
    const Node& scene = Templates::InstantiateText(BUSY_SCENE, Scene::Current().Root());
    for (int i = 0; i < TWEENS; ++i)
        Tweens::Scale(scene.Child(i * scene.ChildCount() / TWEENS), 2, 0.7f).SetLoops(Tween::FOREVER, Loop::Yoyo);

    figures["busy_scene_ms"] = Samples::TimeEach(FRAMES, [&] {
        driver.Step();
        SceneRenderer::DrawFrame();
    }).Median();
}

void MeasureBatching(Figures& figures)
{
    const Driver driver({.firstTemplate = ""});
    Templates::InstantiateText(MIXED_SCENE, Scene::Current().Root());
    SceneRenderer::DrawFrame();
    figures["draw_calls_sprites_and_texts"] = SceneRenderer::Statistics().drawCalls;
}
} // namespace glimmerpot
