#pragma once

#include "platform/core/Signal.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"
#include "platform/services/ISocialNetwork.hpp"

namespace glimmerpot
{
/// Keeps the social network initialised, logs the player in and out, and hands the token to the cloud sign-in.
class FacebookScript : public Component, public Singleton<FacebookScript>
{
public:
    using PictureCallback = std::function<void(const Sprite&)>;

    Signal<> OnFbInited;
    Signal<> OnAuthFailed;

    Sprite profilePicture;
    /// What `HandleResult` made of the last result.
    std::string Status;
    std::string LastResponse;
    Sprite LastResponseTexture;

    static bool LoggedIn();
    static bool IsFBInitialized();

    void Init();

    /// Ends in the cloud sign-in or, when the player is not logged in after all, with the loading overlay hidden.
    void CallFBLogin();
    void CallFBLogout();

    /// Asks for the name and picture of a player who is logged in, and tells whether one is.
    bool TryAutoLoginOnLoading();
    void RequestUserData();
    void RequestProfilePicture();
    std::string GetUserName() const { return m_FirstName + ' ' + m_LastName; }

    /// `callback` is not called when there is no picture.
    void GetProfilePictureByFBProfileIdAsync(const std::string& profileId, PictureCallback callback);

    void HandleResult(const SocialResult* result);

private:
    void OnApplicationPause(bool pauseStatus) override;

    void InitCallback();
    void AuthCallback();
    void Request(const std::string& path, ISocialNetwork::Completion onResult);
    void RequestUserDataComplete(const SocialResult& result);
    void GetFbPicture(const std::string& facebookId, PictureCallback callback, int size);

    bool m_IsInitializing = false;
    std::string m_FbName;
    std::string m_FirstName;
    std::string m_LastName;
    std::map<std::string, Sprite> cachedProfilePictureSprites;
};
} // namespace glimmerpot
