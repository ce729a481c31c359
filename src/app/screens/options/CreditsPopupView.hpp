#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// The credits, rising in an endless loop.
class CreditsPopupView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;

private:
    void Awake() override;
    void Update() override;

    Node* _ScrollerContainer = nullptr;
    float m_StartDelay = 0;
};
} // namespace glimmerpot
