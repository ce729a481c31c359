/*
 * Writes an nginx configuration into its folder, runs nginx as a child process and controls it
 * with signals. The port is chosen once, in the constructor, so a `Start` after a `Stop` serves
 * the same address and files. `m_process` is 0 while there is no child, and `Stop` and `Freeze`
 * then do nothing.
 */
#include "tests/support/TestBackend.hpp"

#include <arpa/inet.h>
#include <csignal>
#include <fmt/core.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace glimmerpot
{
namespace
{
// Doubled braces come out of `fmt::format` as single ones; the two plain pairs take the port and
// then the token. Without a daemon or a master process, the forked process itself is the server,
// so signals to `m_process` reach it.
constexpr const char* CONFIGURATION = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    access_log off;
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{};
        root root;
        if ($http_authorization != "Bearer {}") {{ return 401; }}
        location ~ ^/(server/)?$ {{ return 204; }}
        location /uData/ {{ dav_methods PUT; create_full_put_path on; }}
    }}
}}
)";

struct LoopbackSocket
{
    explicit LoopbackSocket(int port)
        : address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}}
    {
    }
    ~LoopbackSocket() { close(descriptor); }
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }

    sockaddr_in address;
    socklen_t size = sizeof(address);
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

int FreePort()
{
    // Port 0 lets the kernel choose. The socket closes on return, which frees the port for nginx
    // to bind.
    LoopbackSocket any(0);
    if (bind(any.descriptor, any.Address(), any.size) != 0 ||
        getsockname(any.descriptor, any.Address(), &any.size) != 0)
        throw std::runtime_error("No free port on loopback");
    return ntohs(any.address.sin_port);
}

bool IsListening(int port)
{
    LoopbackSocket client(port);
    return connect(client.descriptor, client.Address(), client.size) == 0;
}
} // namespace

TestBackend::TestBackend(std::filesystem::path folder) : m_folder(std::move(folder)), m_port(FreePort())
{
    // This also creates `m_folder` and its `root`, without which the configuration could not be
    // written.
    std::filesystem::create_directories(FileOf("uData"));
    std::ofstream(m_folder / "nginx.conf") << fmt::format(CONFIGURATION, m_port, TOKEN);
    Start();
}

void TestBackend::Start()
{
    m_process = fork();
    if (m_process == 0)
    {
        // The kernel kills the server if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/usr/sbin/nginx", "nginx", "-p", m_folder.c_str(), "-c", "nginx.conf", "-e", "error.log", nullptr);
        // Reached only if `execl` fails. `_exit` skips the exit handlers and stream flushes that
        // the child copied from the test process.
        _exit(EXIT_FAILURE);
    }
    while (!IsListening(m_port))
    {
        // 0 means that the child is still running. Otherwise it has ended and is already reaped,
        // so its id must be forgotten before the throw.
        if (waitpid(m_process, nullptr, WNOHANG) != 0)
        {
            m_process = 0;
            throw std::runtime_error("nginx did not start; is nginx-light installed?");
        }
        usleep(2000);
    }
}

void TestBackend::Freeze() const
{
    // `WUNTRACED` makes the wait return once the child has stopped, so the server is surely frozen
    // when this method returns.
    if (m_process > 0 && kill(m_process, SIGSTOP) == 0)
        waitpid(m_process, nullptr, WUNTRACED);
}

void TestBackend::Stop()
{
    if (m_process <= 0)
        return;
    // SIGKILL also ends a frozen process, and the wait that follows reaps it.
    kill(m_process, SIGKILL);
    waitpid(std::exchange(m_process, 0), nullptr, 0);
}
} // namespace glimmerpot
