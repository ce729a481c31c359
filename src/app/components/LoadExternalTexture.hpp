#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
struct HttpResponse;

/// Shows a picture from the web on the `Image` of its node, and a default sprite until it is there. Each address
/// is downloaded once in a run.
class LoadExternalTexture : public Component
{
public:
    static constexpr float RETRY_SECONDS = 5;
    static constexpr std::size_t MAX_BYTES = std::size_t{4} << 20;

    /// Starts over with a new address; an empty one leaves the default sprite. While the component is not running
    /// the download waits for it to be enabled.
    void SetTextureAsych(std::string url);
    void SetSprite(const Sprite& sprite) const;

    /// The maker's default promotion picture, unless set before the component wakes.
    std::string URL;
    Sprite SpriteDefault;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override { SetTextureAsych(URL); }
    void OnDisable() override { m_download.reset(); }
    void Update() override;

    void LoadTextureAsynch();
    void OnDownloaded(const HttpResponse& response);

    /// Lives for as long as the answer to the running request is wanted.
    std::unique_ptr<Object> m_download;
    /// Seconds online until a failed download is tried again.
    float m_RefreshConection = -1;
    bool m_resizes = true;
    bool m_hasOwnUrl = false;
};
} // namespace glimmerpot
