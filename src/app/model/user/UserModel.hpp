#pragma once

#include "app/model/SavePoll.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

#include <functional>
#include <tuple>

namespace glimmerpot
{
/// Owns the player's profile, decides how to sign in, and saves the profile on the device and in the cloud: within a
/// second of a change, on pause and on quit. A change of what the player owns, the balance or what is owed to it, is
/// stored on the device at the end of the frame that made it, so that a kill loses no coin.
class UserModel : public Component, public Singleton<UserModel>
{
public:
    /// May be empty.
    using Completion = std::function<void(bool success)>;

    static constexpr const char* USER_PROFILE_VO_KEY = "UserProfileVo";
    /// How often changes that the disk refused are offered to it again.
    static constexpr double STORE_RETRY_SECONDS = 2;

    /// Merging and clearing replace its contents: keep no reference into it.
    glimmerpot::UserProfileVo UserProfileVo;

    /// True from the first completed sign-in on. Nothing is saved before.
    bool _isProfileInitialized = false;

    void Init() { InitUserProfile(); }
    void InitUserProfile();

    // Signing in and out.

    /// Goes on to the privacy policy, a sign-in or the login screen.
    void TryAutoLogin();
    /// Neither starts while a sign-in is under way.
    void LoginAnonymous();
    void LoginWithFacebook();
    /// From the start of a sign-in until it completes or comes to nothing.
    bool IsSigningIn() const { return m_isSigningIn; }
    /// A sign-in that came to nothing: the login screen may start another.
    void SignInFailed() { m_isSigningIn = false; }
    /// The end of every completed sign-in.
    void InitUserProfileComplete();
    /// Links a guest and logs out a linked player.
    void FacebookButtonClick();
    /// The profile stays on this device, as a guest's.
    void LogOutFacebook();
    void LogOutComplete() { LoginAnonymous(); }

    /// The merge rule: the higher version wins, and a tie goes to the cloud.
    void RewriteDataFromDatabase(glimmerpot::UserProfileVo databasePlayerData);
    /// The merge rule for an account's record, which other devices share, met by a profile that has a history here:
    /// what is taken keeps what only this device holds (`ProfileCarryOver`).
    void TakeSharedRecord(glimmerpot::UserProfileVo databasePlayerData);
    /// For a returning player, whose record another device may have saved since: only a higher version is taken, as
    /// `TakeSharedRecord` takes it. Otherwise nothing happens.
    void TakeNewerFromDatabase(glimmerpot::UserProfileVo databasePlayerData);

    // Saving.

    /// Saves a changed profile, and reports how the cloud write went. When none is made, nothing is reported.
    void SaveUserProfile(Completion onComplete = nullptr);

    /// Saves a changed profile and waits for the disk: for what must not be lost, such as a purchase. Under a
    /// `SaveHold` it succeeds at once and leaves the write to the save that ends the hold.
    [[nodiscard]] bool SaveDurably();

    /// While one lives, the profile is not written: changes made together, such as the goods of a purchase and its
    /// record, reach the disk together, by the durable save that ends the hold.
    class SaveHold
    {
    public:
        SaveHold() { ++Instance().m_saveHolds; }
        ~SaveHold() { --Instance().m_saveHolds; }
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;
    };

    /// Writes the profile to the preferences whether or not it is due.
    void StoreProfileLocally() { StoreLocally(UserProfileVo.GetJson()); }

    /// Starts afresh, on the device and in the cloud. Always completes; succeeds only if both cloud writes did.
    void ClearProfile(Completion onComplete);

private:
    /// What the player owns in coins: the balance and what the profile owes beside it.
    using Holdings = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    bool IsSaveDue() const;
    /// While the disk refuses the preferences, offers them again every few seconds, and tells the player once. The
    /// notice is taken back when the disk takes them again.
    void RetryRefusedStore();
    /// After a profile that could not be read, when no cloud copy took its place.
    void TellOfNewStart() const;
    void StoreLocally(const std::string& json);
    Holdings HoldingsNow() const;
    /// Stores the profile on the device if the holdings have changed since it was last stored.
    void StoreChangedHoldings();
    void WriteNewProfile(Completion onWritten);

    SavePoll m_savePoll;
    std::int64_t m_lastSavedProfileVersion = 0;
    std::uint64_t m_lastSavedChangeCount = 0;
    bool m_isStoredLocally = true;
    Holdings m_storedHoldings;
    bool m_isSigningIn = false;
    int m_saveHolds = 0;
    double m_nextStoreAttempt = 0;
    /// The notice of this refusal has been asked for; it stays owed until the player has read it.
    bool m_isToldOfRefusal = false;
    /// The stored profile could not be read, and a new one stands in for it.
    bool m_replacesDamagedProfile = false;
};
} // namespace glimmerpot
