#pragma once

#include "app/screens/piggyBank/PigyEmptyPopupView.hpp"

namespace glimmerpot
{
/// The same for a full piggy. A machine may have opened it, and gets its autoplay back from the close button.
class PigyFullPopupView : public PigyEmptyPopupView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override;
    void FadeOut() override;

private:
    void CloseButtonClick() override;
    void CloseForTheTest();
};
} // namespace glimmerpot
