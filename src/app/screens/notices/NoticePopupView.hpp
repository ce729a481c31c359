#pragma once

#include "app/screens/PopupView.hpp"

#include <deque>
#include <string>

namespace glimmerpot
{
/// Tells the player something that needs no answer: a title, a message and OK. A notice that comes while another is
/// open follows it, so that none is lost.
class NoticePopupView : public PopupView
{
public:
    static constexpr std::string_view ID = "NoticePopup";

    /// Shows the notice now, or after those that are open or waiting.
    static void Tell(std::string title, std::string message);

    /// Takes the title and the message (std::string).
    void Init(const ViewParams& initParams) override;
    /// The back key, like OK, goes on to the next notice.
    bool CanClose() override { return m_waiting.empty(); }
    void NavigationBackClicked() override { ShowNext(); }

private:
    struct Notice
    {
        std::string title;
        std::string message;
    };

    void Awake() override;
    void Show(const Notice& notice);
    void ShowNext();

    std::deque<Notice> m_waiting;
};
} // namespace glimmerpot
