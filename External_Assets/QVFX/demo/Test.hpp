#pragma once

#include "platform/ui/Button.hpp"

namespace glimmerpot
{
/// A button that draws pooled coins to itself, to watch the pool at work.
class Test : public Button
{
private:
    void Awake() override;
    void FlyCoins();
};
} // namespace glimmerpot
