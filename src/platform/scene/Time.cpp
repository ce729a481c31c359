/*
 * Keeps the game's time as state per run that moves only in Advance, while real and calendar time
 * come from the IClock service.
 */
#include "platform/scene/Time.hpp"

#include "platform/scene/IClock.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Services.hpp"

#include <algorithm>

namespace glimmerpot::Time
{
namespace
{
struct State
{
    float scale = 1;
    float delta = STEP;
    double now = 0;
    std::int64_t frame = 0;
};
} // namespace

float Scale()
{
    return PerRun<State>().scale;
}

void SetScale(float scale)
{
    // A negative scale becomes 0, so game time can stop but not run backwards.
    PerRun<State>().scale = std::max(scale, 0.0f);
}

float Delta()
{
    return PerRun<State>().delta;
}

double Now()
{
    return PerRun<State>().now;
}

double Unscaled()
{
    // Derived from the frame count, so no rounding error adds up: frame 90 gives 1.5.
    return static_cast<double>(Frame()) / FRAMES_PER_SECOND;
}

double Real()
{
    return Services::Get<IClock>().RealSeconds();
}

std::int64_t Frame()
{
    return PerRun<State>().frame;
}

DateTime UtcNow()
{
    return Services::Get<IClock>().UtcNow();
}

DateTime LocalNow()
{
    return Services::Get<IClock>().LocalNow();
}

void Advance()
{
    State& state = PerRun<State>();
    state.delta = STEP * state.scale;
    state.now += state.delta;
    ++state.frame;
}
} // namespace glimmerpot::Time
