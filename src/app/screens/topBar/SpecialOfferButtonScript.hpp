#pragma once

#include "External_Assets/Utils/UpdateInEditor.hpp"
#include <string_view>

namespace glimmerpot
{
/// The top bar's button of the running offer: a strip of texts that steps past, the countdown among them.
class SpecialOfferButtonScript : public UpdateInEditor
{
public:
    /// In its last minute the button glows and its stripes hurry.
    void ShowCountdown(double secondsLeft, std::string_view timeText);
    void Hide();

private:
    /// Reads "resetOnEnable".
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void Update2() override;
    void GoToStop(std::size_t index);

    Handle<Node> textInfo;
    std::size_t m_Index = 0;
    /// The time left at the present stop.
    float m_Time = 0;
    bool _ResetAnimatioOnEnabled = false;
};
} // namespace glimmerpot
