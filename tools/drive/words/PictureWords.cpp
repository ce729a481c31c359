/*
 * Adds words that put a template on a stage of its own, resize the window and save a picture of
 * the scene as PNG. The stage hangs under the canvas by the name `DriverStage`, which is how a
 * later `view` finds and removes it. `view` and `resize` step the driver once, so the game has run
 * a step before a following `shot`.
 */
#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "launch/Game.hpp"
#include "platform/host/render/PictureCodec.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/scene/Templates.hpp"
#include "tools/drive/Driver.hpp"

#include <fmt/core.h>

#include <fstream>

namespace glimmerpot
{
namespace
{
constexpr std::string_view STAGE = R"(
    <Collider name="DriverStage" anchor="stretch" layer="true">
      <Image anchor="stretch" sprite="shell/white" color="#1a1033"/>
    </Collider>)";

// A scene without a scaler gets a bare canvas under its root, so `view` does not depend on a
// screen being loaded.
Node& Canvas()
{
    if (const auto* scaler = CanvasScalerCustom::Find())
        return scaler->GetNode();
    return Templates::InstantiateText(R"(<CanvasScalerCustom name="Canvas"/>)", Scene::Current().Root());
}

void View(Driver& driver, const Arguments& arguments)
{
    // The old stage goes before a new one comes. Without an argument `view` stops there and just
    // clears it.
    if (Node* last = Canvas().Find("DriverStage"))
        last->Destroy();
    if (arguments.Count() > 0)
        Templates::Instantiate(arguments.Text(0), Templates::InstantiateText(STAGE, Canvas()));
    driver.Step();
}

void Resize(Driver& driver, const Arguments& arguments)
{
    const auto shape = WindowShape::Parse(arguments.Text(0));
    if (!shape)
        throw DriverError("that is no size for a window");
    Engine::Current().SetScreenSize(Vec2(shape->width, shape->height));
    driver.Step();
}

void Shot(Driver& driver, const Arguments& arguments)
{
    if (!driver.GetGame().Window())
        throw DriverError("pictures need --render");
    const glm::ivec2 size = Engine::Current().ScreenSize();
    std::ofstream file(arguments.Rest(0), std::ios::binary);
    // A failed opening, write or flush leaves the stream false, so this one test covers them all.
    if (!(file << PictureCodec::EncodePng(SceneRenderer::Capture(size.x, size.y)) << std::flush))
        throw DriverError("the file cannot be written");
}

const bool WORDS = Vocabulary::AddWords({
    {"view", "[TEMPLATE]", View},
    {"resize", "WxH", Resize},
    {"shot", "FILE...", Shot},
});
} // namespace
} // namespace glimmerpot
