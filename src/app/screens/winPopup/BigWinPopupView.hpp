#pragma once

#include "app/screens/winPopup/WinCelebrationView.hpp"

namespace glimmerpot
{
/// Celebrates a win of 10 up to 20 bets.
class BigWinPopupView : public WinCelebrationView
{
public:
    BigWinPopupView();
};
} // namespace glimmerpot
