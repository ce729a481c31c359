/*
 * Drives the engine in whole frames: a wait becomes a frame count, and each pointer event is
 * queued and then followed by one step, so a tap takes two frames.
 */
#include "tests/support/EngineTest.hpp"

#include "launch/VirtualHost.hpp"

#include <cmath>

namespace glimmerpot
{
EngineTest::EngineTest()
{
    ProvideVirtualHost();
}

void EngineTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        m_engine.Step();
}

void EngineTest::Wait(double seconds)
{
    // Rounds to the nearest frame, so a wait of less than half a frame runs none.
    Step(static_cast<int>(std::lround(seconds * Time::FRAMES_PER_SECOND)));
}

void EngineTest::Press(Vec2 position)
{
    Send({InputEvent::Kind::PointerDown, position});
}

void EngineTest::Move(Vec2 position)
{
    Send({InputEvent::Kind::PointerMove, position});
}

void EngineTest::Release(Vec2 position)
{
    Send({InputEvent::Kind::PointerUp, position});
}

void EngineTest::Tap(Vec2 position)
{
    Press(position);
    Release(position);
}

void EngineTest::Send(InputEvent event)
{
    Input::Current().Push(std::move(event));
    Step();
}
} // namespace glimmerpot
