/*
 * Checks LoadExternalTexture against an HTTP client that keeps each completion until the test
 * calls it, so replies can come late, out of order or broken. The number of kept completions is
 * the number of requests sent, and the sprite's name or width tells which picture is shown.
 */
#include "app/components/LoadExternalTexture.hpp"
#include "platform/host/render/PictureCodec.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/services/IHttpClient.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
namespace
{
/// Answers only when the test does.
struct HeldRequests : IHttpClient
{
    void Send(HttpRequest, Completion onFinished) override { answers.push_back(std::move(onFinished)); }

    std::vector<Completion> answers;
};

HttpResponse PictureOfWidth(int width)
{
    // The width is what tells one test picture from another; the height is the same for all.
    return {.status = 200, .body = PictureCodec::EncodePng(Pixels(width, 4))};
}

class LoadExternalTextureTest : public GameTest
{
protected:
    LoadExternalTextureTest() { Drive("wait 1"); }

    const Sprite& Shown() const { return m_node.RequireComponent<Image>().GetSprite(); }

    std::shared_ptr<HeldRequests> m_http = std::make_shared<HeldRequests>();
    // The members are initialised in this order on purpose: the held client is provided before the
    // node with the loader is created.
    IHttpClient& m_provided = Services::Provide<IHttpClient>(m_http);
    Node& m_node =
        Templates::InstantiateText(R"(<Image><Add.LoadExternalTexture spriteDefault="shell/coin"/></Image>)", Root());
    LoadExternalTexture& m_loader = m_node.RequireComponent<LoadExternalTexture>();
};

TEST_F(LoadExternalTextureTest, ShowsOnlyTheCurrentAddressAndDownloadsItOnce)
{
    EXPECT_TRUE(m_http->answers.empty());
    m_loader.SetTextureAsych("https://pictures.example/old.png");
    m_loader.SetTextureAsych("https://pictures.example/new.png");
    // The newer request is answered first, and the late reply for the old address must not replace
    // its picture.
    m_http->answers.at(1)(PictureOfWidth(20));
    m_http->answers.at(0)(PictureOfWidth(10));
    EXPECT_EQ(Shown().Size().x, 20);

    m_loader.SetTextureAsych("");
    EXPECT_EQ(Shown().Name(), "shell/coin");
    // Going back to an address that was already loaded shows its picture without a third request.
    m_loader.SetTextureAsych("https://pictures.example/new.png");
    EXPECT_EQ(Shown().Size().x, 20);
    EXPECT_EQ(m_http->answers.size(), 2u);
}

TEST_F(LoadExternalTextureTest, WaitsUntilEnabledRetriesAFailureAndGivesUpOnWhatIsNoPicture)
{
    m_node.SetActive(false);
    m_loader.SetTextureAsych("https://pictures.example/a.png");
    EXPECT_TRUE(m_http->answers.empty());
    m_node.SetActive(true);

    m_http->answers.at(0)({.error = "timed out"});
    // A failed request is repeated after 5 seconds: nothing at 4.9, a second request by 5.1.
    Drive("wait 4.9");
    EXPECT_EQ(m_http->answers.size(), 1u);
    Drive("wait 0.2");
    // A reply that arrives but holds no picture is final: 20 seconds would have left room for
    // several retries.
    m_http->answers.at(1)({.status = 200, .body = "<html>"});
    Drive("wait 20");
    EXPECT_EQ(m_http->answers.size(), 2u);

    m_loader.SetTextureAsych("https://pictures.example/huge.png");
    // Too large a reply is an error as well, but unlike the timeout it is not tried again, and the
    // default sprite stays.
    m_http->answers.at(2)({.error = "the reply is too large", .isTooLarge = true});
    Drive("wait 20");
    EXPECT_EQ(m_http->answers.size(), 3u);
    EXPECT_EQ(Shown().Name(), "shell/coin");
}
} // namespace
} // namespace glimmerpot
