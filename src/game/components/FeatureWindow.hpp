#pragma once

#include "platform/scene/Component.hpp"
#include "platform/tween/Sequence.hpp"

#include <cstdint>
#include <functional>
#include <string_view>

namespace glimmerpot
{
class BlurredBackdrop;
class LevelEngine;

/// The windows of a feature: one panel at a time over a blurred picture of the machine. While one is open the bottom
/// bar is put away and the machine takes no press.
///
/// Its node is a child of the machine, and its children are the panels. They pop up with a fanfare, or with
/// `entrance="slide"` drop in silently from above; with "none" a panel appears where it stands, for a window that
/// moves it on its own. A final win's label is empty until its count starts, or with `openingCredit="zero"` shows 0.
class FeatureWindow : public Component
{
public:
    /// Opens a panel until `HideAll`. What is inserted into the returned timeline ends with the showing.
    Sequence& ShowPanel(std::string_view panel);
    /// Opens a panel, and closes it again before `onClosed` is called.
    Sequence& ShowPanelFor(std::string_view panel, float seconds, std::function<void()> onClosed);
    /// The same for a panel whose `TextHelper` of the name `label` waits a moment, then counts from 0 up to a win.
    Sequence& ShowFinalWinWindow(std::string_view panel, std::int64_t winCredit, float seconds,
                                 std::function<void()> onClosed, std::string_view label = "WinCreditText");
    void HideAll();

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    /// The timeline belongs to the machine, so a window that goes first must stop it: its steps reach into the window.
    void OnDestroy() override;
    /// Takes the backdrop and puts the bottom bar away.
    virtual void RenderBackground();
    LevelEngine& Machine() const;

private:
    enum class Entrance
    {
        Pop,
        Slide,
        None
    };

    Tween Enter(Node& panel) const;

    enum class OpeningCredit
    {
        Empty,
        Zero
    };

    Entrance m_entrance = Entrance::Pop;
    OpeningCredit m_openingCredit = OpeningCredit::Empty;
    std::vector<Node*> m_panels;
    BlurredBackdrop* m_backdrop = nullptr;
    Sequence m_showing;
};
} // namespace glimmerpot
