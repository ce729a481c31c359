/*
 * Signs the player in to the cloud, reads the profile record that belongs to the identity in
 * force, merges it into `UserModel`, and writes the profile back. `Init` comes first, as writes
 * are dropped until it has finished. `CloudIdentity` decides which record is used, and linking or
 * unlinking an account switches it. Passing failures of sign-in and read are repeated every few
 * seconds and announced through `OnAttemptEnded`; a failed write is only reported to its caller.
 */
#include "app/model/user/FirebaseDB.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/MainContextBootstrap.hpp"
#include "app/SettingsConstants.hpp"
#include "app/model/server/RemoteConfig.hpp"
#include "app/model/user/FacebookScript.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/model/user/ZipHelper.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/Continuation.hpp"
#include "platform/services/ICloudAuth.hpp"
#include "platform/services/ICloudDatabase.hpp"
#include "platform/storage/DataDirectory.hpp"

namespace glimmerpot
{
namespace
{
constexpr float RETRY_SECONDS = 5;

// Kept per run rather than in a `FirebaseDB`, so the signal is reached without an instance.
struct Attempts
{
    Signal<FirebaseDB::Attempt, int> onEnded;
};

// Completions are optional. Calling an empty `std::function` would throw, so calls to them go
// through this check.
template <class Completion, class... Arguments>
void Report(const Completion& completion, const Arguments&... arguments)
{
    if (completion)
        completion(arguments...);
}

std::string_view NameOf(ESignInService service)
{
    // The order must follow the numbers of `ESignInService`. That number may come from the
    // preferences, so one beyond the table, such as 7, gives "unknown" instead of reading past the
    // end.
    constexpr std::string_view NAMES[] = {"None", "Device", "Facebook", "Apple"};
    const auto index = static_cast<std::size_t>(service);
    return index < std::size(NAMES) ? NAMES[index] : "unknown";
}

std::string PathOf(const std::string& dataId)
{
    return std::string(FirebaseDB::DATA_LOCATION) + '/' + dataId;
}

// Undoes what `WriteUserProfile` did: decompresses, then parses. Empty when either step fails.
std::optional<UserProfileVo> ProfileIn(const UserData& envelope)
{
    const std::optional<std::string> json = ZipHelper::UncompressString(envelope.data);
    std::optional<UserProfileVo> profile = json ? Json::TryRead<UserProfileVo>(*json) : std::nullopt;
    // The envelope's counter takes precedence over a version in the profile's own JSON;
    // `WriteUserProfile` fills it from the same `Version`.
    if (profile)
        profile->Version = envelope.counter;
    return profile;
}

/// A damaged record, and one that another player's profile was saved in, count as missing, so the next save will
/// replace them: their text is kept first.
void MergeRecord(const std::string& dataId, const std::string& text, FirebaseDB::Merge merge,
                 const FirebaseDB::ReadCompletion& onGetData)
{
    const std::optional<UserData> envelope = Json::TryRead<UserData>(text);
    // No text, or an envelope without data, means that nothing was saved yet. That is no damage,
    // so no copy is kept.
    if (text.empty() || (envelope && envelope->data.empty()))
        return Report(onGetData, false, envelope);

    const std::string label = std::string(FirebaseDB::DATA_LOCATION) + '-' + dataId;
    // `WriteUserProfile` puts the data id inside the envelope as well as in the path, which is
    // what lets a record under the wrong path be noticed.
    if (envelope && envelope->dataId != dataId)
    {
        Log::Error("The cloud record holds another player's profile; the profile on this device goes on");
        Services::Get<DataDirectory>().KeepCopy(label + "-foreign", text);
        return Report(onGetData, false, std::nullopt);
    }
    std::optional<UserProfileVo> profile = envelope ? ProfileIn(*envelope) : std::nullopt;
    if (!profile)
    {
        Log::Error("The cloud record cannot be parsed; the profile on this device goes on");
        Services::Get<DataDirectory>().KeepCopy(label, text);
        return Report(onGetData, false, std::nullopt);
    }
    UserModel& owner = UserModel::Instance();
    // The merge is done before the completion runs, so the caller already finds the merged profile
    // in `UserModel`.
    switch (merge)
    {
    case FirebaseDB::Merge::TieGoesToCloud: owner.RewriteDataFromDatabase(std::move(*profile)); break;
    case FirebaseDB::Merge::KeepingThisDevice: owner.TakeSharedRecord(std::move(*profile)); break;
    case FirebaseDB::Merge::OnlyNewer: owner.TakeNewerFromDatabase(std::move(*profile)); break;
    }
    Report(onGetData, true, envelope);
}
} // namespace

Signal<FirebaseDB::Attempt, int>& FirebaseDB::OnAttemptEnded()
{
    return PerRun<Attempts>().onEnded;
}

void FirebaseDB::Init(std::function<void()> onComplete)
{
    Services::Get<ICloudAuth>().CheckDependencies(Continuation(*this, [=, this](const ServiceResult& status) {
        if (!status.Completed())
        {
            Log::Error("The cloud services are not available: {}", status.error);
            // Repeats until the services are available; `onComplete` is carried along and runs
            // only then.
            return RetryLater([=, this] { Init(onComplete); });
        }
        m_user = Services::Get<ICloudAuth>().CurrentUser();
        RemoteConfig::Init(*this);
        // Set before `onComplete` runs, so that a write made from there is let through.
        IsInitialized = true;
        Report(onComplete);
    }));
}

void FirebaseDB::FirebaseLoginAnonymous(Completion onComplete)
{
    Services::Get<ICloudAuth>().SignInAnonymously(Continuation(*this, [=, this](const ServiceResult& task) {
        if (!DidTaskComplete(task, "login anonymously"))
            return TryAgainLater(Attempt::SignIn, [=, this] { FirebaseLoginAnonymous(onComplete); });
        StopTrying(Attempt::SignIn);
        // Reports true whether or not a record was found: what counts here is the sign-in, and a
        // new player has no record yet.
        ReadUserProfile([=](bool, const auto&) { Report(onComplete, true); });
    }));
}

/// A token that is refused for good is not tried again.
void FirebaseDB::FacebookLogin(const std::string& facebookUserID, const std::string& accessToken)
{
    Services::Get<ICloudAuth>().SignInWithToken(
        accessToken, Continuation(*this, [=, this](const ServiceResult& task) {
            const bool signedIn = DidTaskComplete(task, "FacebookLogin");
            // A faulted or cancelled sign-in is repeated with the same token. A rejected one falls
            // through to the logout below.
            if (!signedIn && task.status != ServiceResult::Status::Rejected)
                return TryAgainLater(Attempt::SignIn, [=, this] { FacebookLogin(facebookUserID, accessToken); });
            StopTrying(Attempt::SignIn);
            if (signedIn)
                return LinkWithSignInService(ESignInService::Facebook, facebookUserID, [](bool, const auto&) {
                    // Runs after the account's record has been read and the link stored, whether
                    // or not a record was found.
                    UserModel::Instance().InitUserProfileComplete();
                });

            // Logging out makes the next attempt ask for a new token.
            FacebookScript::Instance().CallFBLogout();
            MainContextBootstrap::Instance().ShowLoginScreenOnLoading();
        }));
}

void FirebaseDB::LinkWithSignInService(ESignInService signInService, const std::string& userId, ReadCompletion onLinked)
{
    const std::string dataId = CloudIdentity::GetMD5(userId);
    // A profile without a single change stands in for one that was lost, and must not be saved over the account's.
    const bool hasLocalProfile = UserModel::Instance().UserProfileVo.Version > 0;
    // All three must hold to count as already linked. The same service with another user's id,
    // say, gives a different `dataId` and goes on to the full link below.
    if (hasLocalProfile && signInService == Service() && dataId == DataId())
    {
        Log::Info("error: already linked to {}!", NameOf(signInService));
        // Another device may have saved the account's record since this one did, and the first save of this run
        // would replace it.
        return ReadRecord(dataId, Merge::OnlyNewer, [=](bool, const auto&) { Report(onLinked, false, std::nullopt); });
    }
    // The account's id is passed explicitly because `DataId()` still names the old record. The
    // identity switches only once the read has ended, so while the read is being retried the old
    // link stays in force.
    ReadRecord(dataId, MergeFor(true), [=, this](bool found, const std::optional<UserData>& envelope) {
        // One flush stores the link with the merged profile. Were the link stored alone, a restart would carry on
        // with the unmerged profile and save it over the account's record.
        m_identity.SwitchTo(signInService, dataId);
        UserModel::Instance().StoreProfileLocally();
        Report(onLinked, found, envelope);
    });
}

void FirebaseDB::ReadUserProfile(ReadCompletion onGetData)
{
    // An anonymous player reads the device's own record; anyone else is treated as reading an
    // account's.
    ReadRecord(DataId(), MergeFor(!IsAnonymous()), std::move(onGetData));
}

/// The device's own record holds this device's profile as it last saved it. An account's record may hold another
/// device's since, and a profile with a history here must not lose what only this device holds when taking it.
FirebaseDB::Merge FirebaseDB::MergeFor(bool isAccountRecord)
{
    const bool hasHistory = UserModel::Instance().UserProfileVo.Version > 0;
    // With `Version` 0 the cloud wins ties even for an account. With `Version` 12, an account's
    // record is merged with this device kept, while the device's own record still wins ties.
    return isAccountRecord && hasHistory ? Merge::KeepingThisDevice : Merge::TieGoesToCloud;
}

/// A record that no reply can carry cannot be read, like a damaged one. Any other failure is passing, and the read is
/// tried again.
void FirebaseDB::ReadRecord(const std::string& dataId, Merge merge, ReadCompletion onGetData)
{
    // The captures are copies, since the reply and any repeat come after the caller's arguments
    // are gone.
    const auto onRead = [=, this](const CloudValue& value) {
        const bool isUnreadable = value.result.status == ServiceResult::Status::Rejected;
        if (!isUnreadable && !DidTaskComplete(value.result, "read profile"))
            return TryAgainLater(Attempt::Read, [=, this] { ReadRecord(dataId, merge, onGetData); });
        // An unreadable record ends the attempts as well, because asking again would bring the
        // same answer.
        StopTrying(Attempt::Read);
        if (!isUnreadable)
            return MergeRecord(dataId, value.json.value_or(""), merge, onGetData);
        Log::Error("The cloud record cannot be read ({}); the profile on this device goes on", value.result.error);
        Report(onGetData, false, std::nullopt);
    };
    Services::Get<ICloudDatabase>().Read(PathOf(dataId), Continuation(*this, onRead));
}

void FirebaseDB::WriteUserProfile(UserData userDataObj, Completion onComplete)
{
    // A profile that could not be serialised must not replace a good record.
    if (userDataObj.data.empty())
        return Report(onComplete, false);

    const UserProfileVo& profile = UserModel::Instance().UserProfileVo;
    // The caller passes plain JSON in `data`; text that is already compressed would be compressed
    // twice and could not be parsed when read back.
    userDataObj.data = ZipHelper::Compress(userDataObj.data);
    // These fields are overwritten whatever the caller put in them. `dataId` must match the path
    // written to, or the next read takes the record for another player's.
    userDataObj.dataId = DataId();
    userDataObj.counter = profile.Version;
    userDataObj.p = !profile.ProductsOwnedList.empty();
    userDataObj.s = static_cast<int>(Service());
    WriteUserProfileJson(Json::Write(userDataObj), std::move(onComplete));
}

void FirebaseDB::WriteUserProfileJson(std::string userProfileJson, Completion onComplete)
{
    // Until `Init` has finished, the write is dropped and `onComplete` is not called.
    if (!IsInitialized)
        return;
    const auto onWritten = [=](const ServiceResult& task) {
        Report(onComplete, DidTaskComplete(task, "write profile"));
    };
    Services::Get<ICloudDatabase>().Write(PathOf(DataId()), std::move(userProfileJson), Continuation(*this, onWritten));
}

void FirebaseDB::DeleteProfile(Completion onComplete)
{
    // Purged before the reset, so that a queued write cannot bring the old profile back after it.
    Services::Get<ICloudDatabase>().PurgeOutstandingWrites();
    UserModel::Instance().UserProfileVo = {};
    UserModel::Instance().SaveUserProfile(std::move(onComplete));
}

void FirebaseDB::UnlinkFromFacebook(UserData currentUserData, Completion onComplete)
{
    Log::Info("UnlinkFromFacebook, actual service: {}", NameOf(Service()));
    if (Service() != ESignInService::Facebook)
        return Log::Error("error: we are not linked to facebook!");
    // Without the logout the token would remain, and the next automatic login would find the
    // player still logged in.
    FacebookScript::Instance().CallFBLogout();
    UnLinkFromSignInService(std::move(currentUserData), std::move(onComplete));
}

void FirebaseDB::UnlinkFromAppleSignIn(UserData currentUserData, Completion onComplete)
{
    Log::Info("UnlinkFromAppleSignIn, actual service: {}", NameOf(Service()));
    if (Service() != ESignInService::Apple)
        return Log::Error("error: we are not linked to apple!");
    UnLinkFromSignInService(std::move(currentUserData), std::move(onComplete));
}

void FirebaseDB::UnLinkFromSignInService(UserData currentUserData, Completion onComplete)
{
    Services::Get<ICloudDatabase>().PurgeOutstandingWrites();
    // The switch must come before the write, which takes its path, data id and service from the
    // identity. In the other order the profile would go to the account's record.
    m_identity.SwitchTo(ESignInService::Device, {});
    LogInfo("unlink from service -> write current data to deviceId");
    WriteUserProfile(std::move(currentUserData), std::move(onComplete));
}

int FirebaseDB::DataVersion()
{
    return SettingsConstants::DATA_VERSION;
}

std::string FirebaseDB::GetCompressedData(std::string_view data)
{
    return ZipHelper::Compress(data);
}

std::optional<std::string> FirebaseDB::GetDecompressedData(std::string_view data)
{
    return ZipHelper::UncompressString(data);
}

void FirebaseDB::RetryLater(std::function<void()> attempt)
{
    CallBackManager::AddCallBack(RETRY_SECONDS, *this, std::move(attempt));
}

void FirebaseDB::TryAgainLater(Attempt attempt, std::function<void()> again)
{
    // Sign-in and read share one counter. After a success, two failed sign-ins, a good one and a
    // failed read announce 1, 2, 0 and 1.
    OnAttemptEnded().Dispatch(attempt, ++m_failedAttemptsInARow);
    RetryLater(std::move(again));
}

void FirebaseDB::StopTrying(Attempt attempt)
{
    m_failedAttemptsInARow = 0;
    // Zero tells listeners that this attempt will not be repeated, which covers a refused token
    // and an unreadable record as well as success.
    OnAttemptEnded().Dispatch(attempt, 0);
}

bool FirebaseDB::DidTaskComplete(const ServiceResult& task, std::string_view operation)
{
    switch (task.status)
    {
    case ServiceResult::Status::Completed: return true;
    case ServiceResult::Status::Cancelled:
        LogInfo(fmt::format("{} cancelled: {}", operation, task.error));
        return false;
    case ServiceResult::Status::Faulted: LogInfo(fmt::format("{} faulted: {}", operation, task.error)); return false;
    // Leaves the switch for the general message below; the callers that treat a rejection
    // differently check the status themselves.
    case ServiceResult::Status::Rejected: break;
    }
    LogInfo(fmt::format("{} not completed: {}", operation, task.error));
    return false;
}

void FirebaseDB::LogInfo(std::string_view message)
{
    Log::Info("{}", message);
}
} // namespace glimmerpot
