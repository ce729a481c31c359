#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// For trying the interstitials by hand.
class TestUtils : public Component
{
public:
    static void Show();
    /// Logs whether one could be shown.
    static void Ready();
};
} // namespace glimmerpot
