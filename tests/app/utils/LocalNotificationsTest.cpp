/*
 * Schedules local notifications through LocalNotificationsWrapper and reads back what
 * LocalNotificationCenter has delivered once scripted time has passed. The texts are joined in the
 * order the center lists them, so one string shows both which notifications came and in what
 * order.
 */
#include "app/utils/LocalNotificationsWrapper.hpp"
#include "platform/host/services/LocalNotificationCenter.hpp"
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
namespace
{
/// It stays short of the lobby, whose bonus button keeps a schedule of its own.
class LocalNotifications : public GameTest
{
protected:
    LocalNotifications() { Drive("wait 3"); }

    static void Send(int id, int delay, const char* text, bool isEnabled = true)
    {
        LocalNotificationsWrapper::SendNotificationSimple(id, delay, "Title", text, isEnabled);
    }

    std::string DeliveredAfter(std::string_view script)
    {
        Drive(std::string(script) + "\n wait 0.2");
        std::string texts;
        for (const LocalNotification& notification : Services::Get<LocalNotificationCenter>().Delivered())
            texts += notification.text;
        return texts;
    }
};

TEST_F(LocalNotifications, TheScheduleIsByIdAndOutlivesARestart)
{
    Send(1, 0, "a");
    Send(2, 100, "replaced");
    // Id 2 is sent again, so this delay and text take the place of the ones above.
    Send(2, 200, "c");
    Send(3, 150, "b");
    Send(4, 0, "switched off", false);
    EXPECT_EQ(DeliveredAfter("skip 120"), "a");
    // The first skip passes 100 but not 150, and this one passes both 150 and 200.
    EXPECT_EQ(DeliveredAfter("restart killed\n wait 3\n skip 100"), "bc");
}

TEST_F(LocalNotifications, NothingComesThatWasCancelledOrDenied)
{
    for (int offset = 0; offset < 4; ++offset)
        Send(300000 + offset, 10, offset < 3 ? "series" : "other");
    LocalNotificationsWrapper::CancelNotification(std::array<std::int64_t, 2>{});
    EXPECT_EQ(DeliveredAfter("skip 10"), "other");

    Send(1, 10, "cancelled");
    LocalNotificationsWrapper::CancelAllNotifications();
    Send(2, 0, "denied");
    // The "other" from before is still listed, so an unchanged string means that nothing new came.
    EXPECT_EQ(DeliveredAfter("service notifications deny\n wait 0.2\n service notifications recover\n skip 10"),
              "other");
}
} // namespace
} // namespace glimmerpot
