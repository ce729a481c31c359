#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Erases the player's data, here and in the cloud, once the word "delete" has been typed, and quits.
class DeleteProfilePopupView : public PopupView
{
public:
    void Init(const ViewParams&) override;
    void FadeIn() override { RiseIn(); }
    bool CanClose() override { return !m_erasing; }

private:
    void Awake() override;
    void DeleteButtonClick();
    bool CanDeleteProfile() const;
    void DeleteTextAnim();
    void OnErased(bool alsoInTheCloud);

    bool m_erasing = false;
};
} // namespace glimmerpot
