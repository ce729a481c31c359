#pragma once

#include "app/screens/PopupView.hpp"
#include "platform/tween/Sequence.hpp"

namespace glimmerpot
{
class Button;
class Text;
class TextHelper;

/// Counts up coins that its caller has credited already. Claiming closes every popup.
/// Parameters: the coins (`std::int64_t`) and, optionally, a title (`std::string`).
class PurchaseRewardPopupView : public PopupView
{
public:
    static constexpr std::string_view ID = "PurchaseRewardPopup";

    /// True when the popup is open afterwards.
    static bool Show(std::int64_t coins, const std::string& title = {});
    /// Shows it as soon as no prize is at stake, which a claim would close unpaid.
    static void ShowInTurn(std::int64_t coins, const std::string& title = {});

    void Init(const ViewParams& initParams) override;
    void FadeIn() override;
    void FadeOut() override;
    bool CanClose() override { return false; }
    /// Claims, even while the count runs.
    void NavigationBackClicked() override { ClaimButtonClick(); }

    void ClaimButtonClick();

private:
    void Awake() override;
    void CountUp();

    Handle<Text> Tittle;
    Handle<Node> CreditsPanel;
    Handle<TextHelper> RewardCreditsText;
    Handle<Button> ClaimButton;
    std::int64_t _creditsPurchased = 0;
    Sequence m_celebration;
};
} // namespace glimmerpot
