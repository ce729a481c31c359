#include "app/screens/luckyWheel/WheelLedger.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/Randomizer.hpp"
#include "app/definitions/WheelDefinition.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/payments/GameProductIds.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr int SEGMENTS = 10;

std::optional<WheelSpinVO>& Record()
{
    return ProfileHelper::Profile().OwedWheelSpin;
}

void Commit()
{
    ProfileHelper::Profile().Save();
    if (!UserModel::Instance().SaveDurably())
        Log::Error("The wheel's spin could not be saved");
}

/// A bought spin is owed from its grant until it is paid, and the next one waits for that, so the purchase that it
/// pays for is the latest of its product whose wheel has not paid yet.
void NoteWheelWin(const std::string& gameProductId, std::int64_t credits)
{
    auto& purchases = ProfileHelper::Profile().ProductsOwnedList;
    const auto bought = std::ranges::find_if(purchases.rbegin(), purchases.rend(), [&](const BoughtGameProductVO& p) {
        return p.GameProductId == gameProductId && p.WheelCredits == 0;
    });
    if (bought != purchases.rend())
        bought->WheelCredits = credits;
}

int DrawSegment()
{
    std::vector<ProbabilityItem<int>> candidates;
    for (const auto& segment : AllDefinitions::GetLuckyWheelDefinitionList(ProfileHelper::Profile().SpinCollected))
        candidates.push_back({segment._Id, segment._Probability});
    return Randomizer::RandomWithProbability(candidates).Value;
}
} // namespace

std::string_view WheelLedger::PopupIdOf(WheelType type)
{
    return type == WheelType::DEAL_OF_FUN ? "DealOfFunPopUp" : "LuckyWheelPopup";
}

WheelSpinVO WheelLedger::Quote(WheelType type, const std::string& gameProductId)
{
    WheelSpinVO spin{.Type = type, .GameProductId = gameProductId};
    for (int id = 1; id <= SEGMENTS; ++id)
        spin.Prizes.push_back(type == WheelType::DEAL_OF_FUN
                                  ? ProfileHelper::GetIncomeCreditsDealOfFunById(id, gameProductId)
                                  : ProfileHelper::GetIncomeCreditsLuckyWheelById(id));
    return spin;
}

const WheelSpinVO* WheelLedger::Owed()
{
    return Record() ? &*Record() : nullptr;
}

void WheelLedger::Owe(WheelSpinVO spin)
{
    Record() = std::move(spin);
}

void WheelLedger::OweFreeSpin()
{
    Owe(Quote(WheelType::SPIN, GameProductIds::LUCKY_WHEEL_RESPIN_1));
    Commit();
}

int WheelLedger::Draw()
{
    std::optional<WheelSpinVO>& spin = Record();
    if (!spin)
        return DrawSegment();
    // A stored spin may list more prizes than the wheel has segments: only a segment of the wheel can win.
    if (!spin->HasSegment(spin->WinId) || spin->WinId > SEGMENTS)
    {
        spin->WinId = DrawSegment();
        Commit();
    }
    return spin->WinId;
}

void WheelLedger::Count()
{
    if (!Record() || std::exchange(Record()->IsCounted, true))
        return;
    MathHelper::CountUp(ProfileHelper::Profile().SpinCollected);
    Commit();
}

void WheelLedger::Settle(std::int64_t credits, const std::function<void()>& pay)
{
    if (const std::optional<WheelSpinVO> spin = std::exchange(Record(), std::nullopt); spin && spin->IsPaid())
        NoteWheelWin(spin->GameProductId, credits);
    pay();
    Commit();
}
} // namespace glimmerpot
