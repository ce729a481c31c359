#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace glimmerpot
{
/// A real nginx on loopback, set up as docs/services.md describes, for as long as this object lives.
class TestBackend
{
public:
    static constexpr const char* TOKEN = "test-token";

    /// Keeps its files in `folder`.
    explicit TestBackend(std::filesystem::path folder);
    ~TestBackend() { Stop(); }

    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    /// Returns once the server takes connections, always on the same port.
    void Start();
    void Stop();
    /// Keeps the port open but answers nothing any more.
    void Freeze() const;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    /// Where the document of an address lies.
    std::filesystem::path FileOf(const std::string& path) const { return m_folder / "root" / path; }

private:
    std::filesystem::path m_folder;
    int m_port;
    pid_t m_process = 0;
};
} // namespace glimmerpot
