/*
 * Runs the game as one device at a time against a cloud that is either a test HTTP server or a
 * local database file, and lets tests read and write its records directly. The constructor picks
 * the kind from the test parameter, and from then on the presence of m_server decides which way
 * each cloud method goes. Launch replaces the running driver but leaves the server alone.
 */
#include "tests/support/CloudTest.hpp"

#include "app/model/user/UserModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/core/Files.hpp"
#include "platform/host/storage/SqliteDatabase.hpp"
#include "tools/drive/Pointer.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
SqliteDatabase Open(const std::string& file)
{
    return {file, "", SqliteDatabase::Survives::Crash};
}
} // namespace

CloudTest::CloudTest()
{
    if (GetParam() == CloudKind::Http)
        m_server.emplace(m_folder.Path() + "/server");
    std::filesystem::create_directory(DataPath(""));
}

void CloudTest::Launch(const std::string& device, double seconds)
{
    Quit();
    m_device = device;
    std::filesystem::create_directory(DataPath(""));
    // The driver is given just the directory, so the settings must be in place before it is
    // created.
    Files::Replace(DataPath("settings.json"),
                   fmt::format(R"({{"cloudFile": "{}", "backendUrl": "{}", "backendToken": "{}"}})", CloudFile(),
                               m_server ? m_server->Url() : "", TestBackend::TOKEN));
    m_driver.emplace(LaunchOptions{.dataDirectory = DataPath("")});
    Wait(seconds);
}

void CloudTest::Play(const std::string& device)
{
    Launch(device);
    if (Pointer::FindTarget("SandboxConsent"))
        Drive("tap SandboxConsent");
    if (ScreenHolder::Instance().IsPopupOpen("PrivacyPolicyPopup"))
        Drive("tap AcceptButton");
    else if (!UserModel::Instance()._isProfileInitialized)
        Drive("tap GuestButton");
    Wait(1.5);
}

void CloudTest::End(Driver::Ending ending)
{
    if (m_driver)
        m_driver->End(ending);
    m_driver.reset();
}

void CloudTest::SetCloudReachable(bool reachable)
{
    if (!m_server)
        return Drive(reachable ? "service cloud recover" : "service cloud fail");
    // Stopping first in both cases means that a repeated call with true restarts the server
    // instead of starting it twice.
    m_server->Stop();
    if (reachable)
        m_server->Start();
}

std::optional<std::string> CloudTest::Record(const std::string& dataId) const
{
    if (m_server)
        return Files::Read(m_server->FileOf("uData/" + dataId + ".json"));
    const auto rows = Open(CloudFile()).Run("SELECT json FROM records WHERE path = 'uData/' || ?", {dataId});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

// For the id "abc" this writes uData/abc.json on the server or the row uData/abc in the database.
// The insert names no columns, so it relies on the table having path first and json second.
void CloudTest::SetRecord(const std::string& dataId, const std::string& text) const
{
    if (m_server)
        Files::Replace(m_server->FileOf("uData/" + dataId + ".json"), text);
    else
        Open(CloudFile()).Run("INSERT OR REPLACE INTO records VALUES ('uData/' || ?, ?)", {dataId, text});
}

void CloudTest::PublishConfig(const std::string& document) const
{
    Files::Replace(m_server ? m_server->FileOf("remote-config.json").string() : DataPath("remote-config.json"),
                   document);
}
} // namespace glimmerpot
