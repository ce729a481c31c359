/*
 * Shows a picture from a URL on the node's image, with an optional default sprite until it
 * arrives. Pictures are cached by URL for the run, so a second request for one is answered without
 * a download. Failed downloads may be retried from Update after a wait. Each new URL cancels the
 * download and the retry of the one before.
 */
#include "app/components/LoadExternalTexture.hpp"

#include "app/components/InternetChecker.hpp"
#include "platform/render/IPictureDecoder.hpp"
#include "platform/render/RenderAttributes.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/DeploymentSettings.hpp"
#include "platform/services/IHttpClient.hpp"
#include "platform/ui/Image.hpp"

#include <map>

namespace glimmerpot
{
REGISTER_COMPONENT(LoadExternalTexture);

namespace
{
constexpr const char* DEFAULT_PICTURE_PATH = "/crosspromo/qx2.png";

struct PictureCache
{
    std::map<std::string, Sprite> _CachedSprites;
};

std::map<std::string, Sprite>& CachedSprites()
{
    return PerRun<PictureCache>()._CachedSprites;
}
} // namespace

void LoadExternalTexture::SetTextureAsych(std::string url)
{
    URL = std::move(url);
    // Ends the lifetime that the pending reply checks, so a late answer for the old URL can't
    // replace the new picture.
    m_download.reset();
    m_RefreshConection = -1;
    if (const auto cached = CachedSprites().find(URL); cached != CachedSprites().end())
        return SetSprite(cached->second);

    if (SpriteDefault)
        SetSprite(SpriteDefault);
    if (!URL.empty() && IsRunning())
        LoadTextureAsynch();
}

void LoadExternalTexture::SetSprite(const Sprite& sprite) const
{
    auto& image = GetNode().RequireComponent<Image>();
    image.SetSprite(sprite);
    if (m_resizes)
        image.SetNativeSize();
}

void LoadExternalTexture::Configure(const Attributes& attributes)
{
    m_hasOwnUrl = attributes.Read("url", URL);
    ReadSprite(attributes, "spriteDefault", SpriteDefault);
    attributes.Read("nativeSize", m_resizes);
}

void LoadExternalTexture::Awake()
{
    const std::string host = Services::Get<DeploymentSettings>().BaseUrl("pictureHostUrl");
    // The default picture is used only if no URL was configured and a picture host is set.
    if (!m_hasOwnUrl && !host.empty())
        URL = host + DEFAULT_PICTURE_PATH;
}

void LoadExternalTexture::Update()
{
    // Zero or less means that no retry is pending. The countdown stands still while offline, so
    // the retry waits for the connection to return.
    if (m_RefreshConection <= 0 || !InternetChecker::isInternetAvailable())
        return;
    m_RefreshConection -= Time::Delta();
    if (m_RefreshConection <= 0)
        LoadTextureAsynch();
}

void LoadExternalTexture::LoadTextureAsynch()
{
    // This object serves only as a token: replacing or destroying it marks the earlier request as
    // unwanted. The reply must test it before it touches `this`.
    m_download = std::make_unique<Object>();
    Services::Get<IHttpClient>().Send({.url = URL, .maxResponseBytes = MAX_BYTES},
                                      [this, wanted = Lifetime(*m_download)](const HttpResponse& response) {
                                          if (!wanted.HasEnded())
                                              OnDownloaded(response);
                                      });
}

void LoadExternalTexture::OnDownloaded(const HttpResponse& response)
{
    // An oversized picture would be refused again, so it isn't retried, nor is a download that
    // failed while offline. Data that can't be decoded changes neither the image nor the cache.
    if (!response.Succeeded())
        m_RefreshConection = InternetChecker::isInternetAvailable() && !response.isTooLarge ? RETRY_SECONDS : -1;
    else if (auto pixels = Services::Get<IPictureDecoder>().Decode(response.body))
        SetSprite(CachedSprites()[URL] = Sprite(Texture::FromPixels(std::move(*pixels))));
}
} // namespace glimmerpot
