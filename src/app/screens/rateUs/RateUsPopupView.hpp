#pragma once

#include "app/screens/PopupView.hpp"
#include "platform/tween/Tween.hpp"

namespace glimmerpot
{
/// Asks for a rating. Rating ends a waiting autoplay; any other answer lets it go on.
class RateUsPopupView : public PopupView
{
public:
    void FadeIn() override;
    void FadeOut() override;
    bool CanClose() override { return false; }
    /// Counts as "never".
    void NavigationBackClicked() override;

private:
    void Awake() override;
    void AnswerForTheTest();
    static void RateButtonClick();
    static void Close();

    Tween m_testAnswer;
};
} // namespace glimmerpot
