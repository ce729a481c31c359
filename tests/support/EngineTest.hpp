#pragma once

#include "platform/scene/Engine.hpp"
#include "platform/scene/Input.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/Time.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
/// An engine with an empty scene, a virtual clock and no outside services.
class EngineTest : public testing::Test
{
protected:
    EngineTest();

    static Node& Root() { return Scene::Current().Root(); }
    /// Builds a template, given as text, under the root.
    static Node& Make(std::string_view xml) { return Templates::InstantiateText(xml, Root()); }

    void Step(int frames = 1);
    void Wait(double seconds);

    // Each of these runs the frame that delivers it. Positions are in world units.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Tap(Vec2 position);
    void Send(InputEvent event);

    Engine m_engine{1};
};
} // namespace glimmerpot
