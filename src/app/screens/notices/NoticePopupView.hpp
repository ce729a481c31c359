#pragma once

#include "app/screens/PopupView.hpp"
#include "app/screens/winPopup/MachineHandBack.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace glimmerpot
{
/// Tells the player something that needs no answer: a title, a message and OK. A notice counts as read only when the
/// player closes it, with OK or the back key. One that comes while another is open follows it; one that something else
/// closes, such as a reward that closes every popup, comes back at the next moment of rest.
class NoticePopupView : public PopupView
{
public:
    static constexpr std::string_view ID = "NoticePopup";

    /// Shows the notice now, or after those that are open or owed. A notice of the same title that is owed already
    /// takes the new message instead of coming twice.
    static void Tell(std::string title, std::string message);
    /// The notice of that title is no longer true: it is not shown again. One that the player has in front of them
    /// stays until the popup closes.
    static void Withdraw(std::string_view title);
    /// For the running machine at the end of a spin, which autoplay does not pass in a frame of its own: shows the
    /// notices that are owed, if none is open, and reports to the machine when they close. Returns whether it did.
    static bool TellOwed();

    /// Shows the first notice owed.
    void Init(const ViewParams& initParams) override;
    void FadeOut() override;
    /// The back key, like OK, goes on to the next notice.
    bool CanClose() override { return false; }
    void NavigationBackClicked() override { ShowNext(); }

private:
    void Awake() override;
    static void Open();
    void ShowFirst();
    void ShowNext();
    void ComeBackAtRest();

    /// The machine that paused autoplay for the notices.
    std::optional<MachineHandBack> m_handBack;
};
} // namespace glimmerpot
