#pragma once

#include "app/model/user/CloudIdentity.hpp"
#include "app/model/user/UserData.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/services/ServiceResult.hpp"

namespace glimmerpot
{
struct UserProfileVo;

/// Stands between the profile and the cloud: signs in, links accounts, and reads and writes the player's record.
/// Start-up, sign-ins and reads are tried again until they finish; writes are not. A record that cannot be read or
/// parsed, or that names another player, counts as missing, so the profile on this device goes on. Completions may be
/// empty.
class FirebaseDB : public Component
{
public:
    using Completion = std::function<void(bool success)>;
    /// `found` is true when the record held a readable profile.
    using ReadCompletion = std::function<void(bool found, const std::optional<UserData>& envelope)>;

    static constexpr const char* DATA_LOCATION = "uData";

    /// How a record that has been read meets the profile on the device.
    enum class Merge
    {
        /// `UserModel::RewriteDataFromDatabase`.
        TieGoesToCloud,
        /// `UserModel::TakeSharedRecord`.
        KeepingThisDevice,
        /// `UserModel::TakeNewerFromDatabase`.
        OnlyNewer
    };

    /// What an attempt that is tried until it goes through is for.
    enum class Attempt
    {
        SignIn,
        Read
    };

    /// After each sign-in and each read of the record: how many attempts have failed in a row, or 0 once one has gone
    /// through or been refused for good. A failed attempt is tried again 5 s later.
    static Signal<Attempt, int>& OnAttemptEnded();

    bool IsInitialized = false;

    /// Waits for the cloud services and starts the remote configuration.
    void Init(std::function<void()> onComplete);

    /// Signs in as a guest, then reads and merges the record in force.
    void FirebaseLoginAnonymous(Completion onComplete);

    /// Signs in and links, and ends in `UserModel::InitUserProfileComplete` or, with a token that is refused for
    /// good, on the login screen.
    void FacebookLogin(const std::string& facebookUserID, const std::string& accessToken);

    /// Reads and merges the account's record and only then makes it the record in force. For an account that is linked
    /// already the profile on the device goes on, if there still is one, unless the record is newer; this reports
    /// (false, none) either way.
    void LinkWithSignInService(ESignInService signInService, const std::string& userId, ReadCompletion onLinked);

    void ReadUserProfile(ReadCompletion onGetData);

    /// Neither of these writes or completes before the services are ready.
    void WriteUserProfile(UserData userDataObj, Completion onComplete);
    void WriteUserProfileJson(std::string userProfileJson, Completion onComplete);

    /// Drops the outstanding writes, replaces the profile by a new one and saves that.
    void DeleteProfile(Completion onComplete);

    /// Returns to the device's record and writes the envelope there. Nothing happens unless that service is linked.
    void UnlinkFromFacebook(UserData currentUserData, Completion onComplete);
    void UnlinkFromAppleSignIn(UserData currentUserData, Completion onComplete);

    ESignInService Service() { return m_identity.Service(); }
    bool IsAnonymous() { return Service() == ESignInService::Device; }
    bool LoggedIn() const { return m_user.has_value(); }
    static std::string DataId() { return CloudIdentity::DataId(); }
    static std::string DeviceId() { return CloudIdentity::DeviceId(); }
    static int DataVersion();

    static std::string GetCompressedData(std::string_view data);
    static std::optional<std::string> GetDecompressedData(std::string_view data);

private:
    void ReadRecord(const std::string& dataId, Merge merge, ReadCompletion onGetData);
    static Merge MergeFor(bool isAccountRecord);
    void UnLinkFromSignInService(UserData currentUserData, Completion onComplete);
    void RetryLater(std::function<void()> attempt);
    /// Counts the failure, tells of it, and retries later.
    void TryAgainLater(Attempt attempt, std::function<void()> again);
    /// One went through, or was refused for good.
    void StopTrying(Attempt attempt);

    /// Logs why not.
    static bool DidTaskComplete(const ServiceResult& task, std::string_view operation);
    static void LogInfo(std::string_view message);

    CloudIdentity m_identity;
    std::optional<std::string> m_user;
    int m_failedAttemptsInARow = 0;
};
} // namespace glimmerpot
