/*
 * Covers the edge between the desktop and the engine: how elapsed time becomes fixed steps, how a
 * window's shape is stored as text, and how SDL events become engine input. The event case pushes
 * raw events into SDL's queue, pumps them into the engine and steps it once before looking at the
 * outcome.
 */
#include "platform/host/clock/FramePacer.hpp"
#include "platform/host/window/SdlEvents.hpp"
#include "platform/host/window/SdlWindow.hpp"
#include "tests/support/EngineTest.hpp"

#include <SDL.h>

namespace glimmerpot
{
namespace
{
TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplayAndForgivesAStall)
{
    for (const int refreshRate : {7, 30, 60, 144})
    {
        FramePacer pacer;
        int steps = 0;
        // Runs from 0 to exactly 10 seconds, which is 600 steps at any refresh rate. At 7 frames a
        // second, a single frame owes 8 or 9 of them.
        for (int frame = 0; frame <= 10 * refreshRate; ++frame)
            steps += pacer.TakeSteps(1.0 * frame / refreshRate);
        EXPECT_NEAR(steps, 600, 1) << refreshRate;
        EXPECT_EQ(pacer.TakeSteps(5000), FramePacer::MAX_STEPS);
        // The stall's backlog has been dropped: 0.02 seconds later only 0.02 * 60 = 1.2 steps are
        // due, so one is taken.
        EXPECT_EQ(pacer.TakeSteps(5000.02), 1);
    }
}

TEST(WindowShape, ReadsWhatItWroteAndNothingUnreasonable)
{
    for (const WindowShape shape : {WindowShape{800, 600}, WindowShape{2560, 1080, true}})
        EXPECT_EQ(WindowShape::Parse(shape.ToText()), shape);
    // Besides broken text, this refuses sizes that are too small, negative or too large for an
    // integer, and a leading space.
    for (const char* text : {"", "x", "800", "800x", "800x600x", "1x1", "-800x600", "99999999999x600", " full"})
        EXPECT_FALSE(WindowShape::Parse(text)) << text;
}

using SdlEventsTest = EngineTest;

TEST_F(SdlEventsTest, BecomeTheEnginesInput)
{
    SdlWindow window(SdlWindow::Kind::Offscreen, {800, 600});
    std::vector<InputEvent::Kind> heard;
    Input::Current().SignalEvent.AddListener({}, [&](const InputEvent& event) { heard.push_back(event.kind); });

    // Only the left press and the first Escape are heard as input. The right button and the
    // repeated Escape are dropped, Alt+Return switches to full screen, and the quit event becomes
    // a quit request.
    for (SDL_Event event : {
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN,
                                 .button = SDL_BUTTON_LEFT,
                                 .state = SDL_PRESSED,
                                 .x = 600,
                                 .y = 150}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RETURN, .mod = KMOD_LALT}}},
             SDL_Event{.type = SDL_QUIT},
         })
        SDL_PushEvent(&event);
    PumpEvents(window, m_engine);
    Step();

    EXPECT_EQ(heard, (std::vector{InputEvent::Kind::PointerDown, InputEvent::Kind::Back}));
    // Measured from the centre with y upwards: 600 - 400 = 200 and 300 - 150 = 150.
    EXPECT_EQ(Input::PointerPosition(), Vec2(200, 150));
    EXPECT_TRUE(window.Shape().fullScreen);
    EXPECT_TRUE(m_engine.IsQuitRequested());
}
} // namespace
} // namespace glimmerpot
