#include "platform/host/net/Backend.hpp"
#include "platform/host/net/CurlHttpClient.hpp"
#include "platform/services/HttpText.hpp"
#include "tests/support/TestBackend.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
struct HttpClientTest : testing::Test
{
    HttpResponse Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> response;
        http.Send(std::move(request), [&](const HttpResponse& reply) { response = reply; });
        EXPECT_FALSE(response);
        switchboard.Update(0);
        return response.value();
    }

    TemporaryDirectory folder;
    TestBackend server{folder.Path()};
    Backend backend{server.Url(), TestBackend::TOKEN};
    ServiceSwitchboard switchboard;
    CurlHttpClient http{switchboard, CurlHttpClient::Pace::Lockstep};
};
} // namespace

TEST_F(HttpClientTest, CarriesHeadersAndBodiesUpToTheLimit)
{
    const std::string body(5000, 'x');
    EXPECT_TRUE(Fetch(backend.PutDocument("uData/a", body)).Succeeded());

    HttpRequest request = backend.GetDocument("uData/a");
    request.maxResponseBytes = body.size();
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.body, body);
    EXPECT_TRUE(HttpText::ParseDate(response.Header("DATE").value()));

    --request.maxResponseBytes;
    const HttpResponse refused = Fetch(request);
    EXPECT_EQ(refused.error, "the reply is too large");
    EXPECT_TRUE(refused.isTooLarge);
    EXPECT_EQ(Fetch({.url = request.url}).status, 401);

    // The page of an error is cut short: its status is what tells a passing failure from a document too large.
    const HttpResponse unauthorised = Fetch({.url = request.url, .maxResponseBytes = 10});
    EXPECT_EQ(std::tuple(unauthorised.status, unauthorised.isTooLarge, unauthorised.body.size()),
              std::tuple(401, false, 10u));
}

TEST_F(HttpClientTest, AServerThatHangsRunsIntoTheTimeOut)
{
    server.Freeze();
    const HttpResponse response = Fetch({.url = server.Url(), .timeoutSeconds = 0.05f});
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "Timeout was reached");
}

TEST_F(HttpClientTest, NothingButHttpsLeavesThisMachineAndTheTokenStaysWithTheBackend)
{
    for (const char* url :
         {"http://192.0.2.1/", "http://127.0.0.1@192.0.2.1/", "http://127.0.0.1.invalid/", "file:///etc/passwd"})
        EXPECT_EQ(Fetch({.url = url}).error, "only HTTPS may leave this machine") << url;
    for (const auto& [name, value] : backend.Get(server.Url() + "0/").headers)
        EXPECT_NE(name, "Authorization");
}

TEST(HttpText, DatesAreReadExactly)
{
    for (const char* text : {"Tue, 05 Mar 2024 10:20:30 GMT", "Tue, 05 Mar 2024 10:20:30 GMT+01"})
        EXPECT_EQ(HttpText::ParseDate(text), DateTime::FromCivil(2024, 3, 5, 10, 20, 30));
    for (const char* text : {"", "Mon, 05 Mar 2024 10:20:30 GMT", "Tue, 5 Mar 2024 10:20:30 GMT",
                             "Tue, 05 Foo 2024 10:20:30 GMT", "Sat, 31 Feb 2024 10:20:30 GMT"})
        EXPECT_FALSE(HttpText::ParseDate(text)) << text;
    EXPECT_EQ(HttpText::Escape("../a?b"), "%2E%2E%2Fa%3Fb");
}
} // namespace glimmerpot
