#pragma once

#include "platform/scene/Component.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <string>

namespace glimmerpot
{
class Text;

/// Shows an amount of coins on a label, and counts up or down to a new one.
/// In templates: `<Add.TextHelper prefix="$" suffix="" clearZero="true" text="OtherNode"/>`.
class TextHelper : public Component
{
public:
    /// What the label shows, also in the middle of a count.
    std::int64_t _currentNumber = 0;
    std::string _suffix;
    std::string _prefix;
    /// Shows nothing in place of 0.
    bool _clearZero = false;

    /// A running count goes on and overwrites this: stop it first to make the number stay.
    void SetNumber(std::int64_t number);
    /// Replaces a running count and goes on from the number reached. Always ends on exactly `number`.
    void SetNumberWithAnimation(std::int64_t number, float animationTime, float delay = 0);
    /// The same count from wherever the label stands when it begins, for a sequence to play.
    Tween CountTo(std::int64_t number, float animationTime);
    /// Leaves the label on the number reached.
    void StopTweeen() { m_count.Kill(); }

    /// Does nothing without a label.
    void SetText(std::string_view text);
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
    void SetSuffix(std::string suffix) { _suffix = std::move(suffix); }

    /// Takes the label of this node unless one is known.
    void TryToInicialize();
    bool isInicialized() const { return static_cast<bool>(m_label); }

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override { TryToInicialize(); }

    Handle<Text> m_label;
    Tween m_count;
};
} // namespace glimmerpot
