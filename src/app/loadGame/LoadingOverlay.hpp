#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

#include <string_view>

namespace glimmerpot
{
/// The overlay that says "LOADING" while the game waits, and below it what the wait is for once it has grown long.
class LoadingOverlay : public Component, public Singleton<LoadingOverlay>
{
public:
    /// What the overlay says under "LOADING"; empty unless a wait has grown long.
    std::string_view WaitingFor() const;

protected:
    void Awake() override;
    void OnDisable() override { SayWaitingFor({}); }

private:
    /// Shown until the overlay hides, or until this is called again; an empty text takes it away. Nothing is said while
    /// the overlay is hidden, so that it never shows up later with an old word.
    void SayWaitingFor(std::string_view what);
};
} // namespace glimmerpot
