/*
 * Sends real requests through the curl client to servers on loopback and checks what comes back.
 * Fetch is the common path: it sends, updates the switchboard once and returns the reply. An
 * ordinary test backend serves the document cases, while EndlessPage plays a server whose reply
 * never finishes. The remaining cases cover time-outs, refused addresses, where the token may go,
 * and the reading and escaping of HTTP text.
 */
#include "platform/host/net/Backend.hpp"
#include "platform/host/net/CurlHttpClient.hpp"
#include "platform/services/HttpText.hpp"
#include "tests/support/TestBackend.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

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
        // The callback may not run inside Send; the reply is handed over by Update. One update has
        // to be enough, or value() throws.
        EXPECT_FALSE(response);
        switchboard.Update(0);
        return response.value();
    }

    // The order matters: the server is given the folder, the backend the server's address, and the
    // client the switchboard, so each is built after what it needs and destroyed before it.
    TemporaryDirectory folder;
    TestBackend server{folder.Path()};
    Backend backend{server.Url(), TestBackend::TOKEN};
    ServiceSwitchboard switchboard;
    CurlHttpClient http{switchboard, CurlHttpClient::Pace::Lockstep};
};

/// A server on loopback whose every reply is `head` and then a page that never ends, a kilobyte each millisecond.
class EndlessPage
{
public:
    explicit EndlessPage(std::string head) : m_head(std::move(head))
    {
        // Port 0 lets the system pick a free port, which getsockname then reads back for Url.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_listener, any, size) != 0 || listen(m_listener, 1) != 0 || getsockname(m_listener, any, &size) != 0)
            throw std::runtime_error("No free port on loopback");
        m_port = ntohs(address.sin_port);
        // Started last, when the socket already listens. A client can therefore connect as soon as
        // the constructor returns, even if the thread has not run yet.
        m_thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    ~EndlessPage()
    {
        m_thread.request_stop();
        // Joined before the listener is closed, since Serve may still be polling it.
        m_thread.join();
        close(m_listener);
    }

    EndlessPage(const EndlessPage&) = delete;
    EndlessPage& operator=(const EndlessPage&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    /// Until the client hangs up or the test is over.
    void Serve(const std::stop_token& stop) const
    {
        pollfd waiting{m_listener, POLLIN, 0};
        // Waits in slices of 10 ms, so a stop request is noticed even if no client ever connects.
        while (!stop.stop_requested() && poll(&waiting, 1, 10) == 0)
            ;
        if (stop.stop_requested())
            return;
        const int client = accept(m_listener, nullptr, nullptr);
        const std::string chunk(1024, 'x');
        // With MSG_NOSIGNAL a client that has hung up shows as a failed send; without it, SIGPIPE
        // would end the whole test program.
        bool isOpen = send(client, m_head.data(), m_head.size(), MSG_NOSIGNAL) > 0;
        while (isOpen && !stop.stop_requested())
        {
            isOpen = send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        close(client);
    }

    std::string m_head;
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_port = 0;
    std::jthread m_thread;
};
} // namespace

TEST_F(HttpClientTest, CarriesHeadersAndBodiesUpToTheLimit)
{
    const std::string body(5000, 'x');
    EXPECT_TRUE(Fetch(backend.PutDocument("uData/a", body)).Succeeded());

    HttpRequest request = backend.GetDocument("uData/a");
    // The limit is inclusive: 5000 bytes pass with a limit of 5000 and are refused with 4999.
    request.maxResponseBytes = body.size();
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.body, body);
    // Header names are matched without regard to case.
    EXPECT_TRUE(HttpText::ParseDate(response.Header("DATE").value()));

    --request.maxResponseBytes;
    const HttpResponse refused = Fetch(request);
    EXPECT_EQ(refused.error, "the reply is too large");
    EXPECT_TRUE(refused.isTooLarge);
    // A bare request to the same address carries no Authorization header, so the backend turns it
    // away.
    EXPECT_EQ(Fetch({.url = request.url}).status, 401);

    // The page of an error is cut short: its status is what tells a passing failure from a document too large.
    const HttpResponse unauthorised = Fetch({.url = request.url, .maxResponseBytes = 10});
    EXPECT_EQ(std::tuple(unauthorised.status, unauthorised.isTooLarge, unauthorised.body.size()),
              std::tuple(401, false, 10u));
}

/// A broken backend must not hold each attempt for the whole time-out: the reply ends at the limit, whatever its
/// status.
TEST_F(HttpClientTest, AReplyWithoutEndStopsAtTheLimit)
{
    struct Case
    {
        const char* statusLine;
        int status;
        bool isTooLarge;
        std::size_t bodySize;
    };
    // The failed reply keeps its status and the first 1000 bytes. The successful one is no use in
    // part, so it becomes an error with status 0 and an empty body.
    for (const Case& reply :
         {Case{"HTTP/1.1 503 Service Unavailable", 503, false, 1000}, Case{"HTTP/1.1 200 OK", 0, true, 0}})
    {
        // No Content-Length is announced, so the client can find out that the page is too long
        // only by counting what arrives.
        EndlessPage page(std::string(reply.statusLine) + "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse response = Fetch({.url = page.Url(), .timeoutSeconds = 4, .maxResponseBytes = 1000});
        // The limit of 1000 bytes is passed within the first two chunks. Taking a second or more
        // would mean that the client went on reading towards its time-out of 4 seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << reply.statusLine;
        EXPECT_EQ(std::tuple(response.status, response.isTooLarge, response.body.size()),
                  std::tuple(reply.status, reply.isTooLarge, reply.bodySize))
            << reply.statusLine;
    }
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
    // An address that only begins with the backend's own is a different one and gets no token.
    for (const auto& [name, value] : backend.Get(server.Url() + "0/").headers)
        EXPECT_NE(name, "Authorization");
}

TEST(HttpText, DatesAreReadExactly)
{
    // Text after GMT does not shift the time: both give 10:20:30.
    for (const char* text : {"Tue, 05 Mar 2024 10:20:30 GMT", "Tue, 05 Mar 2024 10:20:30 GMT+01"})
        EXPECT_EQ(HttpText::ParseDate(text), DateTime::FromCivil(2024, 3, 5, 10, 20, 30));
    // 5 March 2024 was a Tuesday, so "Mon" contradicts the date, and the day needs two digits. 31
    // February would run over to 2 March, which was a Saturday; the matching weekday must not let
    // it through.
    for (const char* text : {"", "Mon, 05 Mar 2024 10:20:30 GMT", "Tue, 5 Mar 2024 10:20:30 GMT",
                             "Tue, 05 Foo 2024 10:20:30 GMT", "Sat, 31 Feb 2024 10:20:30 GMT"})
        EXPECT_FALSE(HttpText::ParseDate(text)) << text;
    EXPECT_EQ(HttpText::Escape("../a?b"), "%2E%2E%2Fa%3Fb");
}
} // namespace glimmerpot
