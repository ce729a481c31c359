#pragma once

#include "platform/core/Object.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace glimmerpot
{
/// One pending run of an action. The caller gets a copy, with which it can cancel that run.
struct TimeoutElement
{
    std::function<void()> _CallBack;
    /// Seconds of game time before the run, and between repeated ones.
    float _Delay = 0;
    /// Runs that follow the next one.
    int _RepeatTimes = 0;
    double _ExecuteTime = 0;

    /// The run is dropped once its owner is gone.
    Lifetime owner;
    /// Names the action among its owner's, since closures cannot be compared.
    std::string key;
    /// Unique in its engine; 0 stands for no run.
    std::uint64_t id = 0;
};
} // namespace glimmerpot
