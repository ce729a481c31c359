/*
 * Raises notices through Tell in a running game and reads them back from the popup, to pin how the
 * queue behaves. The cases cover order, a repeated title, a close-all and a withdrawal. Each
 * expectation comes after a wait, as a notice reaches the screen only once frames have passed.
 */
#include "app/screens/notices/NoticePopupView.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
namespace
{
struct NoticePopup : GameTest
{
    // Joins title and message, so that one comparison also catches a title paired with another
    // notice's message.
    static std::string Shown()
    {
        const Node& view = ScreenHolder::Instance().FindView<NoticePopupView>(NoticePopupView::ID)->GetNode();
        return view.Require<Text>("Title").GetText() + ": " + view.Require<Text>("Message").GetText();
    }
};
} // namespace

TEST_F(NoticePopup, NoticesThatComeTogetherAreShownOneAfterAnother)
{
    Drive("lobby");
    NoticePopupView::Tell("FIRST", "one");
    Drive("wait 1");
    NoticePopupView::Tell("SECOND", "two");
    Drive("wait 1");
    EXPECT_EQ(Shown(), "FIRST: one");
    Drive("tap OkButton\nwait 1");
    EXPECT_EQ(Shown(), "SECOND: two");
    // OK moved on to SECOND; the back key dismisses a notice as well, and with the queue empty the
    // popup closes.
    Drive("back\nwait 1");
    EXPECT_FALSE(ScreenHolder::Instance().IsPopupOpen(NoticePopupView::ID));
}
TEST_F(NoticePopup, NoticesThatACloseAllTookAwayComeBackAtRestOnceEachUnlessWithdrawn)
{
    Drive("lobby");
    NoticePopupView::Tell("FIRST", "one");
    NoticePopupView::Tell("SECOND", "two");
    NoticePopupView::Tell("THIRD", "three");
    // The title identifies a notice: this replaces the message of the waiting FIRST and keeps its
    // place ahead of THIRD.
    NoticePopupView::Tell("FIRST", "one, as it is now");
    Drive("wait 1");
    // FIRST is on screen and the others wait, so the shown notice and the queued ones must both
    // outlive the close-all.
    ScreenHolder::Instance().CloseAllPopups();
    NoticePopupView::Withdraw("SECOND");

    Drive("wait 1\n expect popups == [\"NoticePopup\"]");
    EXPECT_EQ(Shown(), "FIRST: one, as it is now");
    Drive("back\n wait 1");
    EXPECT_EQ(Shown(), "THIRD: three");
    Drive("tap OkButton\n wait 5\n expect popups == []");

    // One withdrawn while it is in front of the player stays there, but a close-all does not bring it back.
    NoticePopupView::Tell("FOURTH", "four");
    Drive("wait 1");
    NoticePopupView::Withdraw("FOURTH");
    Drive("wait 1");
    EXPECT_EQ(Shown(), "FOURTH: four");
    ScreenHolder::Instance().CloseAllPopups();
    Drive("wait 5\n expect popups == []");
}
} // namespace glimmerpot
