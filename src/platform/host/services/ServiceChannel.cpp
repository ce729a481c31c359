#include "platform/host/services/ServiceChannel.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace glimmerpot
{
namespace
{
constexpr double LATENCY_SECONDS = 0.04;
constexpr double DELAY_SECONDS = 10;
} // namespace

ServiceChannel::ServiceChannel(ServiceSwitchboard& switchboard, std::string name, std::vector<std::string> ownModes)
    : Line(switchboard), m_name(std::move(name)), m_modes{"recover", "fail", "delay", "repeat"}, m_mode(m_modes.front())
{
    m_modes.insert(m_modes.end(), ownModes.begin(), ownModes.end());
}

void ServiceChannel::SetMode(std::string_view mode)
{
    if (std::ranges::find(m_modes, mode) == m_modes.end())
        throw std::invalid_argument(
            fmt::format("{} has no mode \"{}\"; there are: {}", m_name, mode, fmt::join(m_modes, ", ")));
    m_mode = mode;
    if (onModeChanged)
        onModeChanged();
}

void ServiceChannel::Serve(std::function<ServiceResult()> work, ServiceCompletion onFinished)
{
    Serve(Outage(), std::move(work), std::move(onFinished));
}

void ServiceChannel::Tell(std::function<void()> news)
{
    Post([news = std::move(news)] { return news; });
}

ServiceResult ServiceChannel::Outage() const
{
    return ServiceResult::Fault(fmt::format("the {} service is unavailable", m_name));
}

void ServiceChannel::FinishUnanswered()
{
    while (!m_requests.empty())
        CarryOutOldest();
}

void ServiceChannel::Poll(float unscaledSeconds)
{
    m_now += unscaledSeconds;
    while (!m_requests.empty() &&
           m_now - m_requests.front().madeAt >= (InMode("delay") ? DELAY_SECONDS : LATENCY_SECONDS))
    {
        const Reply reply = CarryOutOldest();
        reply();
        if (InMode("repeat"))
            reply();
    }
}

void ServiceChannel::Post(std::function<Reply()> carryOut)
{
    m_requests.push_back({m_now, std::move(carryOut)});
}

ServiceChannel::Reply ServiceChannel::CarryOutOldest()
{
    const Request request = std::move(m_requests.front());
    m_requests.pop_front();
    return request.carryOut();
}
} // namespace glimmerpot
