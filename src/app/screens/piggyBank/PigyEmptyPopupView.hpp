#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Shows the piggy bank and offers to break it with whatever it holds.
class PigyEmptyPopupView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override { DropIn(); }

protected:
    virtual void CloseButtonClick();

    /// Added to the type of the conversion reports.
    std::string GetAutoInfo;

private:
    void Awake() override;
    void TrackConversion(const std::string& type) const;
};
} // namespace glimmerpot
