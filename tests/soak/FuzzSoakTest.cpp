/*
 * Spoils profiles, cloud records, server configurations, store receipts and outcome lists, hands
 * them to the game and plays on. For the first three, a profile made by real play is the starting
 * point: each round quits the game, stores the texts, launches again and visits the screens that
 * read them. Receipts and outcome lists go to the game while it runs. One seeded random source
 * drives both the mutations and the choices of the tests, so adding or moving a single draw
 * changes every later round.
 */
#include "app/SettingsConstants.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/server/ServerConfingVO.hpp"
#include "app/model/user/CloudIdentity.hpp"
#include "app/model/user/UserData.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/model/user/ZipHelper.hpp"
#include "app/payments/PurchaseProcess.hpp"
#include "app/payments/PurchaseProductFactory.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "game/LevelEngine.hpp"
#include "game/common/DrawRule.hpp"
#include "game/common/PrototypeJson.hpp"
#include "game/common/Showcase.hpp"
#include "game/components/OutcomeStore.hpp"
#include "platform/core/Resources.hpp"
#include "platform/host/services/StoreLedger.hpp"
#include "platform/host/storage/SqlitePreferences.hpp"
#include "platform/scene/Random.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/StoreReceipt.hpp"
#include "platform/storage/Encoding.hpp"
#include "platform/storage/Json.hpp"
#include "platform/storage/Rsa.hpp"
#include "tests/soak/JsonMutator.hpp"
#include "tests/soak/Soak.hpp"
#include "tests/support/CloudTest.hpp"
#include "tools/drive/PlainPlayer.hpp"
#include "tools/drive/Pointer.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
// The second item lacks keys that the first has, so mutation starts from a full and a sparse
// record. Package a.b is also noted in the veteran profile, which makes the two meet.
constexpr const char* PROMOTIONS = R"({"Version": 2, "BrainType": 3, "CrossPromoEnabled": true,
    "CrossPromoMinSessionsAfterReward": 0, "CrossPromoItems": [
    {"PackageName": "a.b", "AppId": "1", "Reward": 3, "UrlPicture": "", "UrlCustomLink": "", "Priority": 1,
     "StartFromSession": 0, "AllowedCountries": ["English"], "MaxImpressions": 5},
    {"PackageName": "c.d", "Reward": 1, "Priority": 2, "MaxImpressions": 5}]})";

std::string Published(std::string_view config)
{
    // Doubled braces are literal ones in fmt. The configuration goes in as raw JSON and not as a
    // quoted string, so a spoiled one can break the document around it.
    return fmt::format(R"({{"server_config": {}}})", config);
}

template <class Record>
bool Parses(const std::string& text)
{
    return Json::TryRead<Record>(text).has_value();
}

/// Spoils what comes from outside, and plays on with whatever the game makes of it. A driver line that cannot be
/// carried out, such as a lobby that is never reached, fails the test.
class FuzzSoak : public CloudTest
{
protected:
    FuzzSoak()
    {
        Launch();
        Drive("service ads no-fill\n lobby\n set PlayerLevel 30\n set SoftCurrency 100000000000");
    }

    // Relies on Range leaving out its upper bound, as the size is one past the last index.
    const MachineInfo& AnyMachine() { return MACHINES[m_random.Range(0, std::ssize(MACHINES))]; }

    /// Plays until the profile has something in each of its lists, and keeps it in `m_veteran`.
    void MakeVeteran()
    {
        Drive("tap CollectButton\n lobby\n buy SHOP_ITEM_1\n tap SandboxBuy\n wait 1\n open Tigers\n play 1");
        Launch();
        Drive("lobby");
        m_veteran = ProfileHelper::Profile();
        // These entries go into the copy alone. The game meets them when a round stores the copy
        // and launches on it.
        m_veteran.SpecialOffers.push_back({"OFFER", 1});
        m_veteran.CrossPromoApps.push_back({._PackageName = "a.b", ._LastServerReward = 3, ._InstallAccepted = true});
        m_veteran.PromisedBestDeals["OFFER"] = 1000;
        // Kept now because a round needs it after the game has quit.
        m_dataId = CloudIdentity::DataId();
    }

    std::string SpoiledProfile()
    {
        // Works on a copy, so spoilage does not pile up from round to round. About three rounds in
        // ten also owe the player a wheel spin, which the veteran's play need not have left
        // behind.
        UserProfileVo profile = m_veteran;
        if (m_random.Value() < 0.3f)
            profile.OwedWheelSpin = WheelSpinVO{.Prizes = std::vector<std::int64_t>(12, 1000), .WinId = 1};
        return m_mutator.Evolve(Json::Write(profile), 60, Parses<UserProfileVo>);
    }

    /// Starts the game on these texts, and visits what reads them.
    void PlayOn(const std::string& profile, const std::string& record, const std::string& config)
    {
        SCOPED_TRACE(fmt::format("profile {:.4000}\nrecord {:.400}\nconfig {:.1000}", profile, record, config));
        // The game has to be down before its database is written, or it could save its own profile
        // over the spoiled one. All three texts are in place before the launch that reads them.
        Quit();
        StoreProfile(profile);
        SetRecord(m_dataId, record);
        PublishConfig(config);
        Launch(FIRST_DEVICE, 0);
        ASSERT_NO_THROW(LookAround());
        // However broken the input was, what the game now holds has to be readable at the next
        // start.
        EXPECT_TRUE(Parses<UserProfileVo>(ProfileHelper::Profile().GetJson()));
    }

    RandomSource m_random{SoakSeed()};
    JsonMutator m_mutator{m_random};
    UserProfileVo m_veteran;

private:
    void StoreProfile(const std::string& text) const
    {
        // Goes past the game's own saving and writes the text under the key of the profile. It has
        // to be flushed, since the launch reads the file afresh.
        SqlitePreferences preferences(DataPath("preferences.db"));
        preferences.SetString(UserModel::USER_PROFILE_VO_KEY, text);
        ASSERT_TRUE(preferences.FlushDurably());
    }

    void LookAround()
    {
        Drive("service ads no-fill\n lobby");
        // Not every profile leads to this button, and a tap on a missing target would fail the
        // test.
        if (Pointer::FindTarget("CollectButton"))
            Drive("tap CollectButton\n lobby");
        Drive("tap BuyCreditsButton\n wait 0.5\n lobby");
        // Tigers alone keeps state of its own in the profile.
        Drive(fmt::format("open {}\n tap Spin\n lobby\n monkey 3",
                          m_random.Value() < 0.3f ? "Tigers" : AnyMachine().Name()));
    }

    std::string m_dataId;
};

TEST_P(FuzzSoak, Profiles)
{
    MakeVeteran();
    // A failed assertion inside PlayOn leaves only that function, so the loop asks for failures
    // itself and stops at the first bad round.
    for (int round = 0; round < SoakRounds(4) && !HasFailure(); ++round)
        PlayOn(SpoiledProfile(), "", Published(PROMOTIONS));
}

TEST_P(FuzzSoak, CloudRecords)
{
    MakeVeteran();
    for (int round = 0; round < SoakRounds(3) && !HasFailure(); ++round)
    {
        UserData envelope(ZipHelper::Compress(SpoiledProfile()));
        // Puts the record one ahead of the version in the local profile, so the two sides differ
        // and the game has to deal with both.
        envelope.counter = m_veteran.Version + 1;
        // In about one round in five the bytes beneath the Base64 are spoiled as well. The text
        // still decodes, so the damage gets as far as the unpacking.
        if (m_random.Value() < 0.2f)
            envelope.data = Encoding::ToBase64(m_mutator.Mutate(*Encoding::FromBase64(envelope.data)));
        PlayOn(Json::Write(m_veteran), m_mutator.Evolve(Json::Write(envelope), 3, Parses<UserData>), "{}");
    }
}

TEST_P(FuzzSoak, ServerConfigurations)
{
    MakeVeteran();
    for (int round = 0; round < SoakRounds(3) && !HasFailure(); ++round)
    {
        // The inner configuration is spoiled on its own first, which leaves the document around it
        // readable. Only about one round in five spoils the whole document, which may then not
        // parse at all.
        const std::string document = Published(m_mutator.Evolve(PROMOTIONS, 12, Parses<ServerConfingVO>));
        PlayOn(Json::Write(m_veteran), "", m_random.Value() < 0.2f ? m_mutator.Mutate(document) : document);
    }
}

TEST_P(FuzzSoak, ReceiptsGrantOnlyWhatTheStoreSigned)
{
    // Signing with the store's own key makes an untouched receipt genuine, so a refusal of a
    // spoiled one is due to the damage.
    const std::string key = StoreLedger(DataPath("store.db")).SigningKey();
    const PurchaseProductVo& product = PurchaseProcess::ProductFactory().ProductList.front();
    const auto perhapsSpoil = [this](const std::string& text) {
        return m_random.Value() < 0.5f ? m_mutator.Mutate(text) : text;
    };
    for (int round = 0; round < SoakRounds(100); ++round)
    {
        const std::string id = fmt::format("order-{}", round);
        // Spoiled before signing: the store vouches for this text as it stands, however odd, and
        // it is what a grant is compared with.
        const std::string vouched = perhapsSpoil(
            Json::Write(PurchaseData{id, SettingsConstants::PackageName, product.StoreIds.at(StoreNames::FIRST)}));
        // The signature covers the vouched text, while the copy beside it may be spoiled once more
        // and then no longer match.
        const std::string payload =
            perhapsSpoil(Json::Write(SignedPurchase{perhapsSpoil(vouched), Rsa::Sign(key, vouched)}));
        // Odd rounds carry the payload as it is, even ones in Base64. With four chances of one
        // half to be spoiled, a receipt stays whole in 1 of 16 rounds, about six in a hundred.
        const std::string receipt =
            perhapsSpoil(Json::Write(round % 2 ? StoreReceipt{StoreNames::FIRST, id, payload}
                                               : StoreReceipt{StoreNames::SECOND, id, Encoding::ToBase64(payload)}));

        PurchaseScriptV2::Instance().ProcessPurchase({product.ProductId, id, receipt});
        // A refusal is fine for any receipt. Only a grant has something to prove: that the
        // unpacked text is exactly the signed one and names this very order.
        if (!ProfileHelper::IsPurchaseKnown(id))
            continue;
        ASSERT_EQ(StoreReceipt::Unpack(receipt).value().json, vouched);
        ASSERT_EQ(Json::Read<PurchaseData>(vouched).orderId, id);
        Drive("lobby");
    }
    // Without this, a game that refused every receipt would pass.
    EXPECT_FALSE(ProfileHelper::Profile().ProductsOwnedList.empty()) << "a sound receipt must get through";
    Drive("open Zozidida\n play 1");
}

/// A few records of a shipped list, those that start the feature among them.
std::string Excerpt(MachineId machine, ListKind kind, RandomSource& random)
{
    const PrototypeList all =
        ReadPrototypesJson(machine, Resources::Read("Resources/" + InfoOf(machine).ListFileName(kind)));
    PrototypeList few;
    for (int count = 0; count < 4; ++count)
        few.push_back(PickFrom(all, random));
    // Four random picks may hold nothing that starts the feature, so a record is added for each of
    // its multipliers. One that no record satisfies adds nothing.
    for (const float request : ShowcaseMultipliers(machine, Showcase::FeatureGame))
        if (const auto record = PickFrom(Select(all, DrawRule::For(machine, request, {}).accepts), random))
            few.push_back(record);
    return JSONSerialize(few);
}

// Only the reader's own error counts as a refusal. Any other exception goes on through the mutator
// and fails the test.
bool IsListOf(MachineId machine, const std::string& text)
try
{
    ReadPrototypesJson(machine, text);
    return true;
}
catch (const PrototypeListError&)
{
    return false;
}

/// Gives the running game a new outcome store, which finds these files.
void ReplaceOutcomeStore(std::map<std::string, std::string> files)
{
    // Rebuilt in place, so references to the store stay good and reach the new one. The callback
    // holds its own copy of the files, as it may be called long after this function; a name that
    // is not among them throws.
    WinPrototypes* store = &OutcomeStore();
    std::destroy_at(store);
    std::construct_at(store, WinPrototypes::Surroundings{Random::Source(),
                                                         [files](const std::string& name) { return files.at(name); },
                                                         [](const std::string&) {},
                                                         [] { return ProfileHelper::Profile().TigersEyeNextCounter; }});
}

/// Plays one paid spin to its end. A list in which every screen retriggers makes a feature go on for ever, since
/// retriggers have no limit; `glimmerpot-outcomes verify` refuses such a list. Here the reels only have to keep
/// turning: a spin that has not ended after `MOST_FREE_SPINS` more is given up, and the answer is false.
bool PlayOneSpin(Driver& driver)
{
    constexpr int MOST_FREE_SPINS = 30;
    const LevelEngine& machine = LevelEngine::Instance();
    int spins = 0;
    bool wasSpinning = false;
    Pointer::Tap(driver, "Spin");
    PlainPlayer(driver).PlayUntil([&] {
        // Counts the moments at which the reels stop: the exchange yields the state of the
        // previous check and keeps the present one. Spinning, spinning, stopped makes one.
        spins += std::exchange(wasSpinning, machine.IsSpinning()) && !machine.IsSpinning();
        // The paid spin is counted too, so 1 + 30 stops are allowed and the 31st without rest
        // gives up.
        return machine.IsAtRest() || spins > MOST_FREE_SPINS;
    });
    // Settling is for a machine at rest; one that was given up is still in its feature and is left
    // to the caller.
    if (machine.IsAtRest())
        PlainPlayer(driver).Settle();
    return machine.IsAtRest();
}

TEST_P(FuzzSoak, OutcomeLists)
{
    const auto play = [this](std::string_view forcing) {
        Drive(forcing);
        return PlayOneSpin(*m_driver);
    };
    for (int round = 0; round < SoakRounds(3); ++round)
    {
        const MachineInfo& machine = AnyMachine();
        std::map<std::string, std::string> files;
        for (const ListKind kind : {ListKind::Win, ListKind::Lose})
            files[machine.ListFileName(kind)] =
                m_mutator.Evolve(Excerpt(machine.id, kind, m_random), 60, std::bind_front(IsListOf, machine.id));
        SCOPED_TRACE(testing::PrintToString(files));
        // Done before the machine is opened, so that it plays from the new lists.
        ReplaceOutcomeStore(files);
        Drive(fmt::format("set SoftCurrency 100000000000\n open {}", machine.Name()));

        const float bigWin = ShowcaseMultipliers(machine.id, Showcase::BigWin).front();
        bool hasEnded = true;
        // The chain stops at the first spin that was given up, since the machine is still busy and
        // could not take another.
        ASSERT_NO_THROW(hasEnded = play("") && play(fmt::format("force {}", bigWin)) && play("force feature"));
        // A fresh launch leaves the endless feature behind, so that the next round can start from
        // the lobby.
        if (!hasEnded)
            Launch();
        Drive("lobby");
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzSoak, testing::Values(CloudKind::Embedded), [](const auto&) { return "Embedded"; });
} // namespace
} // namespace glimmerpot
