#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Covers the game while the device is offline, and closes itself when the connection returns.
class AllwaysOnlinePopupView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;
    bool CanClose() override { return false; }

private:
    void Awake() override;
    void TryAgain();
    void InternetStatusChange(bool available);
    void ShowTryAgain(bool shown);
};
} // namespace glimmerpot
