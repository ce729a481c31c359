#pragma once

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "platform/host/clock/VirtualClock.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{

/// An empty scene in which delayed calls and named timers work.
class CallBackTest : public EngineTest
{
protected:
    CallBackTest() { Root().AddComponent<CallBackManager>(); }

    /// Lets real time pass without a frame.
    static void Sleep(double seconds) { dynamic_cast<VirtualClock&>(Services::Get<IClock>()).Skip(seconds); }
};

} // namespace glimmerpot
