#pragma once

#include "platform/host/services/ServiceSwitchboard.hpp"
#include "platform/services/IHttpClient.hpp"

#include <memory>

namespace glimmerpot
{
/// Runs requests on a thread of its own, which starts with the first of them.
class CurlHttpClient final : public IHttpClient, private ServiceSwitchboard::Line
{
public:
    enum class Pace
    {
        /// A frame takes the replies that have arrived.
        RealTime,
        /// A frame waits for all replies, because a virtual clock would outrun any network.
        Lockstep
    };

    CurlHttpClient(ServiceSwitchboard& switchboard, Pace pace);
    ~CurlHttpClient() override;

    void Send(HttpRequest request, Completion onFinished) override;

    /// Blocks and delivers until no request is left, those made by completions included, or the time is up.
    void Drain(float seconds);

private:
    class Worker;

    void Poll(float unscaledSeconds) override;
    void DeliverFinished();

    Pace m_pace;
    std::unique_ptr<Worker> m_worker;
    std::size_t m_undelivered = 0;
};
} // namespace glimmerpot
