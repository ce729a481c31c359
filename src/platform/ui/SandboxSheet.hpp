#pragma once

#include "platform/scene/Component.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glimmerpot
{
/// Stands in for a third party's dialog. It is labelled "Sandbox", says that no money moves, lies above everything and
/// takes all input until the player has chosen.
class SandboxSheet : public Component
{
public:
    struct Choice
    {
        /// Of its button's node, which is what the driver taps.
        std::string name;
        std::string label;
    };

    struct Content
    {
        std::string title;
        std::string message;
        /// Shown in one row; up to five fit.
        std::vector<Choice> choices;
        /// With the button "SandboxCancel" and the back key.
        bool canCancel = true;
    };

    /// The index of the choice; none when the player cancelled.
    using Completion = std::function<void(std::optional<std::size_t> choice)>;

    static SandboxSheet& Show(const Content& content, Completion onClosed);

private:
    void Fill(const Content& content);
    void AddChoices(const std::vector<Choice>& choices);
    void Close(std::optional<std::size_t> choice);
    void OnBack();
    void Update() override { FitToScreen(); }
    void FitToScreen();

    Completion m_onClosed;
    bool m_canCancel = false;
};
} // namespace glimmerpot
