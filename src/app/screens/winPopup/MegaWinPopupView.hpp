#pragma once

#include "app/screens/winPopup/WinCelebrationView.hpp"

namespace glimmerpot
{
/// Celebrates a win of 20 bets or more.
class MegaWinPopupView : public WinCelebrationView
{
public:
    MegaWinPopupView();
};
} // namespace glimmerpot
