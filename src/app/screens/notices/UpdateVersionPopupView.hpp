#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Sends the player to the store for a newer version.
class UpdateVersionPopupView : public PopupView
{
    void Awake() override;
};
} // namespace glimmerpot
