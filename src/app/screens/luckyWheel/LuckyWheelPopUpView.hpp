#pragma once

#include "app/definitions/WheelDefinition.hpp"
#include "app/model/user/WheelSpinVO.hpp"
#include "app/screens/luckyWheel/WheelScreenView.hpp"
#include "platform/tween/Tween.hpp"

namespace glimmerpot
{
class LuckyWheel;
class WheelTable;

/// The lucky wheel with its table of prizes: the hourly cycle's free spin, or the offer of a paid one.
/// It shows the spin that `WheelLedger` owes, if that is its own, and stays open from the spin until Collect.
class LuckyWheelPopUpView : public WheelScreenView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override;
    void FadeOut() override;
    bool CanClose() override { return m_spin.IsPaid() && !m_LockedClick; }

    /// Turns the wheel for the spin that a purchase has just made owed, unless it turns already.
    void SpinOnPurchaseComplete();

protected:
    void Awake() override;

    /// Sets `m_spin` to what the popup offers when nothing is owed to it.
    virtual void SetSettings();
    /// The paid spin's type.
    virtual WheelType PaidType() const { return WheelType::RESPIN; }
    virtual const std::vector<WheelDefinition>& Segments() const;
    virtual void SpinCompleted(int id);

    void SetShown(std::string_view nodeName, bool shown) const;

    /// The mode, the product and the prizes on show.
    WheelSpinVO m_spin;
    Handle<LuckyWheel> _WheelEngine;

private:
    const WheelSpinVO* OwnOwedSpin() const;
    std::vector<WheelDefinition> SortedIdsByMultyplicator() const;
    void ShowPrizes();
    void ShowControls();
    void TrackConversion(std::string_view step) const;
    void ReportWin(int id) const;
    void SpinButtonClick();
    void CloseButtonClick();
    void StartSpin();
    void Halt();

    Handle<Node> Panel;
    Handle<WheelTable> m_table;
    bool m_AllowedArrow = true;
    /// From the start of a spin until the next opening.
    bool m_LockedClick = false;
    std::int64_t _WinCredits = 0;
};
} // namespace glimmerpot
