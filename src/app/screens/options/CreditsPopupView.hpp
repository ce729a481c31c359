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
    void PlaceContainer();

    Node* _ScrollerContainer = nullptr;
    float m_StartDelay = 0;
    /// Where the credits stand, in world units of a window 1080 pixels high.
    float m_ScrollY = 0;
};
} // namespace glimmerpot
