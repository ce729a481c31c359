#pragma once

#include "app/screens/ScreenView.hpp"

namespace glimmerpot
{
/// A start-up screen that carries the notice that coins have no cash value.
class LoadGameLoading : public ScreenView
{
protected:
    void Awake() override;
};
} // namespace glimmerpot
