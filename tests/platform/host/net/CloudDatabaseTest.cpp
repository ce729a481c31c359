/*
 * Runs the same cases against two cloud databases, one that talks HTTP to a test server and one
 * embedded in the process. The fixture hides the difference: it builds the chosen database, makes
 * it unreachable and collects the status of each answered write. Answers arrive while the
 * switchboard is updated, which Read does until its own answer is there; earlier writes are
 * answered along the way.
 */
#include "platform/host/net/HttpCloudDatabase.hpp"
#include "platform/host/services/EmbeddedCloudDatabase.hpp"
#include "tests/support/TestBackend.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
using Status = ServiceResult::Status;

/// The parameter is true for the HTTP backend.
struct CloudDatabaseTest : testing::TestWithParam<bool>
{
    CloudDatabaseTest()
    {
        if (GetParam())
            server.emplace(folder.Path());
        Reconnect();
    }

    void Reconnect()
    {
        // The old database goes first, so that its destructor has dealt with outstanding writes
        // before a new one opens the same storage.
        database.reset();
        if (server)
            database = std::make_unique<HttpCloudDatabase>(switchboard, CurlHttpClient::Pace::Lockstep,
                                                           Backend{server->Url(), TestBackend::TOKEN});
        else
            database =
                std::make_unique<EmbeddedCloudDatabase>(switchboard, std::filesystem::path(folder.Path()) / "cloud.db");
    }

    void SetReachable(bool reachable)
    {
        // The server is really stopped and started, while the embedded database is told to fail
        // through its service mode.
        if (server)
            reachable ? server->Start() : server->Stop();
        else
            switchboard.SetMode("cloud", reachable ? "recover" : "fail");
    }

    void Write(const std::string& path, const std::string& json)
    {
        database->Write(path, json, [this](const ServiceResult& result) { written.push_back(result.status); });
    }

    CloudValue Read(const std::string& path)
    {
        std::optional<CloudValue> value;
        database->Read(path, [&](const CloudValue& answer) { value = answer; });
        // Waits at most 20 updates of 0.1 seconds, that is 2 seconds of service time. Without an
        // answer by then, value() throws and the test fails instead of hanging.
        for (int frame = 0; frame < 20 && !value; ++frame)
            switchboard.Update(0.1f);
        return value.value();
    }

    TemporaryDirectory folder;
    std::optional<TestBackend> server;
    ServiceSwitchboard switchboard;
    // Declared after the folder, server and switchboard it works with, and so destroyed before
    // them.
    std::unique_ptr<ICloudDatabase> database;
    std::vector<Status> written;
};
} // namespace

TEST_P(CloudDatabaseTest, AReadTellsMissingFromFailed)
{
    // A missing document is a completed read without a value; only an unreachable backend gives
    // Faulted.
    const CloudValue missing = Read("uData/a");
    EXPECT_TRUE(missing.result.Completed());
    EXPECT_FALSE(missing.json);

    SetReachable(false);
    Write("uData/a", "1");
    EXPECT_EQ(Read("uData/a").result.status, Status::Faulted);
    SetReachable(true);
    Write("uData/a", "2");
    EXPECT_EQ(Read("uData/a").json, "2");
    EXPECT_EQ(written, (std::vector{Status::Faulted, Status::Completed}));
}

TEST_P(CloudDatabaseTest, WritesLandInOrderAndPendingOnesCanBeDropped)
{
    for (int number = 1; number <= 9; ++number)
        Write("uData/a", std::to_string(number));
    EXPECT_EQ(Read("uData/a").json, "9");
    // Takes the nine statuses and leaves the list empty, so the count further down covers only the
    // second round.
    EXPECT_EQ(std::exchange(written, {}), std::vector(9, Status::Completed));

    // This write may already be on its way when the purge comes, so its outcome is left open and
    // the comparison below skips the first status. The two behind it are cancelled: "uData/a"
    // keeps 9, and "uData/b" gets only the value written after the purge.
    Write("uData/under-way", "1");
    Write("uData/a", "10");
    Write("uData/b", "1");
    database->PurgeOutstandingWrites();
    Write("uData/b", "2");
    EXPECT_EQ(Read("uData/a").json, "9");
    EXPECT_EQ(Read("uData/b").json, "2");
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(std::vector(written.begin() + 1, written.end()),
              (std::vector{Status::Cancelled, Status::Cancelled, Status::Completed}));
}

TEST_P(CloudDatabaseTest, WritesOutstandingAtTheEndStillLand)
{
    Write("uData/a", "1");
    Write("uData/a", "2");
    // Destroys the database while both writes are unanswered. They have to reach the storage in
    // order, but their callbacks are not run.
    Reconnect();
    EXPECT_EQ(Read("uData/a").json, "2");
    EXPECT_TRUE(written.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudDatabaseTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Http" : "Embedded"; });
} // namespace glimmerpot
