/*
 * Adds words that buy, restore and ask for a review, and fields that count store transactions and
 * list notifications. Buying and restoring go through Purchases, which refuses while no
 * PurchaseScriptV2 exists. The fields read the sandbox store's ledger and the local notification
 * center instead, so they do not need one.
 */
#include "app/components/RateUsInApp.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "platform/host/services/LocalNotificationCenter.hpp"
#include "platform/host/services/SandboxStore.hpp"
#include "platform/scene/Services.hpp"
#include "tools/drive/Driver.hpp"

#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
PurchaseScriptV2& Purchases()
{
    if (!PurchaseScriptV2::Find())
        throw DriverError("nobody has signed in yet");
    return PurchaseScriptV2::Instance();
}

// One step follows the request, so the game can react before the next word runs. Restore and
// Review do not step.
void Buy(Driver& driver, const Arguments& arguments)
{
    Purchases().BuyProductById(arguments.Text(0));
    driver.Step();
}

void Restore(Driver&, const Arguments&)
{
    Purchases().RestoreTransactions();
}

void Review(Driver&, const Arguments&)
{
    RateUsInApp::RequestReview();
}

Answer Transactions(Driver&)
{
    using enum StoreLedger::State;
    StoreLedger& ledger = Services::Get<SandboxStore>().Ledger();
    return {{"deferred", ledger.Count(Deferred)}, {"paid", ledger.Count(Paid)}, {"finished", ledger.Count(Finished)}};
}

// Scheduled and delivered notifications share this form. No notifications give `[]` and not null,
// because the result starts as an array.
Answer Describe(const std::vector<LocalNotification>& notifications)
{
    Answer list = Answer::array();
    for (const LocalNotification& each : notifications)
        list.push_back({{"id", each.id}, {"title", each.title}, {"text", each.text}, {"time", each.fireTime.ToIso()}});
    return list;
}

Answer Notifications(Driver&)
{
    const auto& center = Services::Get<LocalNotificationCenter>();
    return {{"scheduled", Describe(center.Scheduled())}, {"delivered", Describe(center.Delivered())}};
}

const bool WORDS = Vocabulary::AddWords({
    {"buy", "PRODUCT", Buy},
    {"restore", "", Restore},
    {"review", "", Review},
});

const bool FIELDS = Vocabulary::AddStateFields({
    {"transactions", Transactions},
    {"notifications", Notifications},
});
} // namespace
} // namespace glimmerpot
