#pragma once

#include "app/screens/luckyWheel/WheelEngine.hpp"

namespace glimmerpot
{
class DynamicMaterial;
struct WheelSpinVO;

/// The wheel of fortune. It stops where `WheelLedger` says, and burns while it turns.
class LuckyWheel : public WheelEngine
{
public:
    void Spin() override;
    void Halt() override;
    /// Writes each segment's prize on it.
    void ShowPrizes(const WheelSpinVO& spin);
    /// The wheel grows out of nothing, whirling.
    void OpenAnimation();

private:
    void Awake() override;
    void Update() override;
    int GetRandomId() override;
    void SpinCompleted() override;

    std::vector<Handle<DynamicMaterial>> m_fires;
    float m_GoalAlpha = 0;
    float m_CurrentAlpha = 0;
    Handle<Node> WheelContainer;
};
} // namespace glimmerpot
