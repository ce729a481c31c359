#pragma once

#include "platform/scene/Component.hpp"

#include <functional>

namespace glimmerpot
{
/// A full-screen ad. It lies above everything, takes all input and ends by itself when its time is up.
class HouseAdView : public Component
{
public:
    using Completion = std::function<void(bool wasWatchedToTheEnd)>;

    static HouseAdView& Show(std::string_view templateId, Completion onEnded);

private:
    /// Reads "seconds" and "closableAfter".
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void Update() override;

    void Refresh();
    void End();
    bool IsClosable() const { return m_elapsed >= m_closableAfter; }

    Completion m_onEnded;
    float m_seconds = 0;
    float m_closableAfter = 0;
    float m_elapsed = 0;
};
} // namespace glimmerpot
