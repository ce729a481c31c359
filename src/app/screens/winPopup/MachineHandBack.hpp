#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
class ILevelEngine;

/// The last step of a reward popup: reporting back to the machine that was running when this was made. If that
/// machine has gone by then, nothing happens, whichever has taken its place.
class MachineHandBack
{
public:
    using Completion = void (ILevelEngine::*)();

    explicit MachineHandBack(Completion completion);

    /// Asks for an interstitial at that position first; with null, reports at once.
    void RunAfterAd(const char* adPosition) const;

private:
    ILevelEngine* Machine() const;
    void Run() const;

    Completion m_completion;
    Handle<Node> m_level;
};
} // namespace glimmerpot
