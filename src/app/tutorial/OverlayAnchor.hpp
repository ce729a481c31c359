#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// On a view that a tutorial overlay darkens: says at once when the view is shown or hidden, so that the overlay goes
/// with it, also into a picture taken of the moment.
class OverlayAnchor : public Component
{
public:
    Signal<> SignalShowingChanged;

private:
    void OnEnable() override { SignalShowingChanged.Dispatch(); }
    void OnDisable() override { SignalShowingChanged.Dispatch(); }
};
} // namespace glimmerpot
