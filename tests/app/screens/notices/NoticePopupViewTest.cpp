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
    Drive("back\nwait 1");
    EXPECT_FALSE(ScreenHolder::Instance().IsPopupOpen(NoticePopupView::ID));
}
} // namespace glimmerpot
