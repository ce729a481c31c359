/*
 * Drives the social network through initialisation, login and requests for the player's name and
 * pictures. Login results are not inspected: whether an access token exists afterwards decides
 * between the cloud sign-in in `FirebaseDB` and the login screen. Requests for the player's own
 * data need that token, while pictures of other profiles come over plain HTTP and are cached by
 * profile id.
 */
#include "app/model/user/FacebookScript.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/MainContextBootstrap.hpp"
#include "app/model/user/FirebaseDB.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/IPictureDecoder.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/Continuation.hpp"
#include "platform/services/DeploymentSettings.hpp"
#include "platform/services/HttpText.hpp"
#include "platform/services/IHttpClient.hpp"

namespace glimmerpot
{
namespace
{
constexpr float REINIT_SECONDS = 5;
constexpr int PROFILE_PICTURE_SIZE = 120;

ISocialNetwork& Network()
{
    return Services::Get<ISocialNetwork>();
}

/// Empty when the bytes are no picture.
Sprite PictureIn(std::string_view file)
{
    std::optional<Pixels> pixels = Services::Get<IPictureDecoder>().Decode(file);
    return pixels ? Sprite(Texture::FromPixels(std::move(*pixels))) : Sprite();
}
} // namespace

bool FacebookScript::LoggedIn()
{
    return Network().CurrentAccessToken().has_value();
}

bool FacebookScript::IsFBInitialized()
{
    return Network().IsInitialized();
}

void FacebookScript::Init()
{
    m_FbName = m_FirstName = "Player";
    m_LastName.clear();
    if (IsFBInitialized())
        return Network().ActivateApp();
    // While this is set, a return to the foreground does not start a second initialisation beside
    // the one still awaiting its callback.
    m_IsInitializing = true;
    Network().Init(Continuation(*this, [this] { InitCallback(); }));
}

void FacebookScript::InitCallback()
{
    if (IsFBInitialized())
    {
        Network().ActivateApp();
        OnFbInited.Dispatch();
    }
    m_IsInitializing = false;
    // Calls `Init` again in five seconds. If the network is still not up, that starts another try,
    // which ends here again; once it is up, `Init` stops at `ActivateApp` and books nothing more.
    CallBackManager::AddCallBack(REINIT_SECONDS, *this, [this] { Init(); });
}

void FacebookScript::OnApplicationPause(bool pauseStatus)
{
    // A false `pauseStatus` means that the game has come back to the foreground.
    if (!pauseStatus && !m_IsInitializing)
        Init();
}

void FacebookScript::CallFBLogin()
{
    // A token that is still present skips the login dialog and goes straight to the cloud sign-in.
    if (LoggedIn())
        return AuthCallback();
    Network().LogInWithReadPermissions({"public_profile"},
                                       Continuation(*this, [this](const SocialResult&) { AuthCallback(); }));
}

void FacebookScript::AuthCallback()
{
    MainContextBootstrap& context = MainContextBootstrap::Instance();
    // A cancelled login and a failed one look the same here: neither leaves a token, so both lead
    // back to the login screen.
    if (const std::optional<SocialAccessToken> access = Network().CurrentAccessToken())
        context.FirebaseDB->FacebookLogin(access->userId, access->token);
    else
        context.ShowLoginScreenOnLoading();
}

void FacebookScript::CallFBLogout()
{
    Network().LogOut();
}

bool FacebookScript::TryAutoLoginOnLoading()
{
    if (!LoggedIn())
        return false;
    // Both requests are answered later, so the true returned below says that a player is logged
    // in, not that the name or picture has arrived.
    RequestUserData();
    RequestProfilePicture();
    return true;
}

void FacebookScript::RequestUserData()
{
    Request("me?fields=name,first_name,last_name",
            [this](const SocialResult& result) { RequestUserDataComplete(result); });
}

void FacebookScript::RequestProfilePicture()
{
    Request("/me/picture?type=square&height=50&width=50", [this](const SocialResult& result) {
        // An answer that does not decode leaves the former picture in place.
        if (const Sprite picture = PictureIn(result.picture))
            profilePicture = picture;
    });
}

void FacebookScript::Request(const std::string& path, ISocialNetwork::Completion onResult)
{
    if (LoggedIn())
        Network().Get(path, Continuation(*this, std::move(onResult)));
    else
        Log::Error("Najprv sa musis prihlasit do socialnej siete");
}

void FacebookScript::RequestUserDataComplete(const SocialResult& result)
{
    // Only the fields present in the answer are overwritten. If `last_name` is missing, for
    // instance, `m_LastName` keeps its value while the other two change.
    for (const auto& [field, name] :
         {std::pair{"name", &m_FbName}, {"first_name", &m_FirstName}, {"last_name", &m_LastName}})
        if (const auto found = result.fields.find(field); found != result.fields.end())
            *name = found->second;
    Log::Info("name: {} first_name:{} last_name:{}", m_FbName, m_FirstName, m_LastName);
}

void FacebookScript::GetProfilePictureByFBProfileIdAsync(const std::string& profileId, PictureCallback callback)
{
    // On a cache hit `callback` runs before this method returns; otherwise it runs after the
    // download, so callers must cope with both orders.
    if (const auto cached = cachedProfilePictureSprites.find(profileId); cached != cachedProfilePictureSprites.end())
        callback(cached->second);
    else
        GetFbPicture(profileId, std::move(callback), PROFILE_PICTURE_SIZE);
}

void FacebookScript::GetFbPicture(const std::string& facebookId, PictureCallback callback, int size)
{
    // Argument 2 fills both width and height: id 42 at size 120 gives
    // `42/picture?width=120&height=120` after the base address. The id is escaped because it
    // becomes a path segment.
    const std::string url = fmt::format("{0}/{1}/picture?width={2}&height={2}&type=square&redirect=true",
                                        Services::Get<DeploymentSettings>().BaseUrl("socialPictureUrl"),
                                        HttpText::Escape(facebookId), size);
    // The id and the callback are captured by copy, since the reply comes after this method has
    // returned.
    const auto onDownloaded = [=, this](const HttpResponse& reply) {
        const Sprite picture = reply.Succeeded() ? PictureIn(reply.body) : Sprite();
        if (!picture)
            return;
        // Two requests for one id may be under way together. The first picture to arrive stays in
        // the cache, yet each request's callback gets the picture it downloaded itself.
        cachedProfilePictureSprites.try_emplace(facebookId, picture);
        callback(picture);
    };
    Services::Get<IHttpClient>().Send({.url = url}, Continuation(*this, onDownloaded));
}

void FacebookScript::HandleResult(const SocialResult* result)
{
    if (!result)
    {
        LastResponse = "Null Response\n";
        return;
    }
    const auto describe = [this](const std::string& outcome, const std::string& details) {
        Status = outcome + " - Check log for details";
        LastResponse = outcome + " Response:\n" + details;
    };
    LastResponseTexture = {};
    // The order decides the outcome: an error wins over a cancellation, and a cancellation counts
    // even with an empty raw result. An empty result without either changes `LastResponse` but
    // leaves `Status` as it was.
    if (!result->error.empty())
        describe("Error", result->error);
    else if (result->cancelled)
        describe("Cancelled", result->rawResult);
    else if (result->rawResult.empty())
        LastResponse = "Empty Response\n";
    else
        describe("Success", result->rawResult);
}
} // namespace glimmerpot
