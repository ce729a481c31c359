#include "app/model/user/UserModel.hpp"

#include "app/MainContextBootstrap.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/StoredRecord.hpp"
#include "app/model/user/FacebookScript.hpp"
#include "app/model/user/FirebaseDB.hpp"
#include "app/model/user/ProfileCarryOver.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/notices/NoticePopupView.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Engine.hpp"
#include "platform/scene/Time.hpp"
#include "platform/storage/DataDirectory.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
constexpr const char* NOT_SAVED = "NOT SAVED";

FirebaseDB& Cloud()
{
    return *MainContextBootstrap::Instance().FirebaseDB;
}
} // namespace

void UserModel::Awake()
{
    Engine::Current().SignalFrameEnd.AddListener(this, [this] { StoreChangedHoldings(); });
}

void UserModel::InitUserProfile()
{
    UserProfileVo = LoadStoredRecord<glimmerpot::UserProfileVo>(USER_PROFILE_VO_KEY, m_replacesDamagedProfile);
}

void UserModel::TryAutoLogin()
{
    const NewGameStateVo& state = GameModel::Instance()._GameStateVo;
    if (!state.IsPrivacyPolicyAccepted)
        return ScreenHolder::Instance().ShowScreen("PrivacyPolicyPopup");

    if (state.SessionCounter <= 0)
        LoginAnonymous();
    else if (FacebookScript::LoggedIn())
        LoginWithFacebook();
    else
        MainContextBootstrap::Instance().ShowLoginScreenOnLoading();
}

void UserModel::LoginAnonymous()
{
    if (std::exchange(m_isSigningIn, true))
        return;
    ScreenHolder::Instance().ShowLoading();
    Cloud().FirebaseLoginAnonymous([this](bool success) {
        if (success)
            InitUserProfileComplete();
    });
}

void UserModel::LoginWithFacebook()
{
    if (std::exchange(m_isSigningIn, true))
        return;
    ScreenHolder::Instance().ShowLoading();
    FacebookScript::Instance().CallFBLogin();
}

void UserModel::InitUserProfileComplete()
{
    // A profile taken from the cloud has been saved before; the one that stands in for a damaged profile has not.
    const bool startsAfresh = std::exchange(m_replacesDamagedProfile, false) && UserProfileVo.Version == 0;
    m_isSigningIn = false;
    AnalyticsWrapper::TrackSessionLogin();
    m_lastSavedProfileVersion = 0;
    UserProfileVo.SessionCounter += UserProfileVo.SessionCounter < std::numeric_limits<int>::max();
    UserProfileVo.Save();
    ScreenHolder::Instance().HideLoading();
    MainContextBootstrap::Instance().InitUserProfileComplete();
    if (startsAfresh)
        TellOfNewStart();
}

void UserModel::TellOfNewStart() const
{
    NoticePopupView::Tell("A NEW START", fmt::format("Your saved game could not be read, on this device or from the "
                                                     "cloud, so a new one begins. What was left of it is kept in\n{}",
                                                     Services::Get<DataDirectory>().CopiesFolder()));
}

void UserModel::FacebookButtonClick()
{
    if (Cloud().IsAnonymous())
        LoginWithFacebook();
    else
        LogOutFacebook();
}

void UserModel::LogOutFacebook()
{
    Cloud().UnlinkFromFacebook(UserData(UserProfileVo.GetJson()), [this](bool) { LoginAnonymous(); });
}

void UserModel::RewriteDataFromDatabase(glimmerpot::UserProfileVo databasePlayerData)
{
    Log::Info("RewriteDataFromDatabase UserProfileVo {} databasePlayerData {}", UserProfileVo.Version,
              databasePlayerData.Version);
    if (databasePlayerData.Version >= UserProfileVo.Version)
        UserProfileVo = std::move(databasePlayerData);
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().Dispatch();
    ProfileHelper::SIGNAL_SOFTCURRENCY_BALANCE_CHANGED().Dispatch(0, CurrencyDispatcher::DEFAULT, false);
}

void UserModel::TakeNewerFromDatabase(glimmerpot::UserProfileVo databasePlayerData)
{
    Log::Info("TakeNewerFromDatabase UserProfileVo {} databasePlayerData {}", UserProfileVo.Version,
              databasePlayerData.Version);
    if (databasePlayerData.Version > UserProfileVo.Version)
        TakeSharedRecord(std::move(databasePlayerData));
}

void UserModel::TakeSharedRecord(glimmerpot::UserProfileVo databasePlayerData)
{
    if (databasePlayerData.Version >= UserProfileVo.Version)
        ProfileCarryOver::Into(databasePlayerData, UserProfileVo);
    RewriteDataFromDatabase(std::move(databasePlayerData));
}

void UserModel::SaveUserProfile(Completion onComplete)
{
    if (!_isProfileInitialized || m_saveHolds > 0 || !IsSaveDue())
        return;
    m_lastSavedProfileVersion = UserProfileVo.Version;
    m_lastSavedChangeCount = UserProfileVo.ChangeCount;
    std::string json = UserProfileVo.GetJson();
    StoreLocally(json);
    Cloud().WriteUserProfile(UserData(std::move(json)), std::move(onComplete));
}

/// A version that stands at its upper limit, or far below zero, may never rise above the one last saved; the count of
/// changes shows that the profile changed all the same.
bool UserModel::IsSaveDue() const
{
    return UserProfileVo.Version > m_lastSavedProfileVersion || UserProfileVo.ChangeCount != m_lastSavedChangeCount;
}

bool UserModel::SaveDurably()
{
    if (m_saveHolds > 0)
        return true;
    SaveUserProfile();
    return Services::Get<IPreferences>().FlushDurably() && _isProfileInitialized && m_isStoredLocally;
}

/// The empty text of a profile that could not be serialised must not replace a good record.
void UserModel::StoreLocally(const std::string& json)
{
    m_isStoredLocally = !json.empty();
    if (!m_isStoredLocally)
        return;
    m_storedHoldings = HoldingsNow();
    auto& preferences = Services::Get<IPreferences>();
    preferences.SetString(USER_PROFILE_VO_KEY, json);
    preferences.Flush();
}

UserModel::Holdings UserModel::HoldingsNow() const
{
    return {UserProfileVo.SoftCurrency, UserProfileVo.OwedWin, UserProfileVo.OwedLevelUpReward};
}

void UserModel::StoreChangedHoldings()
{
    if (_isProfileInitialized && m_saveHolds == 0 && HoldingsNow() != m_storedHoldings)
        StoreProfileLocally();
}

/// The first write goes to the record in force, which may be a linked account's. With the preferences the link is
/// gone, so the second goes to the device's.
void UserModel::ClearProfile(Completion onComplete)
{
    WriteNewProfile([=, this](bool firstSucceeded) {
        Services::Get<IPreferences>().DeleteAll();
        GameModel::Instance().Init();
        WriteNewProfile([=](bool secondSucceeded) {
            if (onComplete)
                onComplete(firstSucceeded && secondSucceeded);
        });
    });
}

void UserModel::WriteNewProfile(Completion onWritten)
{
    // A new profile has version 0 and must count as unsaved.
    m_lastSavedProfileVersion = -1;
    if (_isProfileInitialized && Cloud().IsInitialized)
        return Cloud().DeleteProfile(std::move(onWritten));
    // Without the cloud only this device can be erased, and the completion says so at once: waiting for a write that
    // never happens would leave the player under the loading overlay with the old preferences still there.
    UserProfileVo = {};
    StoreProfileLocally();
    onWritten(false);
}

void UserModel::Update()
{
    if (m_savePoll.IsDueAfter(Time::Delta()))
        SaveUserProfile();
    RetryRefusedStore();
}

/// A flush hands the disk everything that it has not stored, the profile included.
void UserModel::RetryRefusedStore()
{
    auto& preferences = Services::Get<IPreferences>();
    const std::string refusal = preferences.RefusalReason();
    if (refusal.empty())
    {
        if (std::exchange(m_isToldOfRefusal, false))
            NoticePopupView::Withdraw(NOT_SAVED);
        return;
    }
    if (Time::Real() >= m_nextStoreAttempt)
    {
        m_nextStoreAttempt = Time::Real() + STORE_RETRY_SECONDS;
        preferences.Flush();
    }
    if (_isProfileInitialized && !std::exchange(m_isToldOfRefusal, true))
        NoticePopupView::Tell(NOT_SAVED, fmt::format("Your progress cannot be saved right now.\n({})\n\nThe game keeps "
                                                     "trying and saves it as soon as it can. Quitting before then "
                                                     "loses what was played meanwhile.",
                                                     refusal));
}

void UserModel::OnApplicationPause(bool paused)
{
    if (paused && _isProfileInitialized && !SaveDurably())
        Log::Error("The profile could not be saved");
}
} // namespace glimmerpot
