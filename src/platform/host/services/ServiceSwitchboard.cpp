/*
 * Polls every registered line once per update and looks through the same list when a mode is set
 * by name. A line adds its own address when it is built and removes it when it is destroyed. The
 * list owns nothing, so the switchboard must outlive its lines.
 */
#include "platform/host/services/ServiceSwitchboard.hpp"

#include "platform/host/services/ServiceChannel.hpp"

#include <fmt/format.h>
#include <stdexcept>

namespace glimmerpot
{
ServiceSwitchboard::Line::Line(ServiceSwitchboard& switchboard) : m_switchboard(switchboard)
{
    m_switchboard.m_lines.push_back(this);
}

ServiceSwitchboard::Line::~Line()
{
    std::erase(m_switchboard.m_lines, this);
}

void ServiceSwitchboard::Update(float unscaledSeconds)
{
    // By index: an answer may open another line.
    for (std::size_t index = 0; index < m_lines.size(); ++index)
        m_lines[index]->Poll(unscaledSeconds);
}

void ServiceSwitchboard::SetMode(std::string_view service, std::string_view mode)
{
    std::vector<std::string_view> names;
    for (Line* line : m_lines)
    {
        // Lines that are not channels are passed over here, so the error's list of choices leaves
        // them out too.
        if (auto* channel = dynamic_cast<ServiceChannel*>(line))
        {
            if (channel->Name() == service)
                return channel->SetMode(mode);
            names.push_back(channel->Name());
        }
    }
    throw std::invalid_argument(
        fmt::format("no embedded service \"{}\"; there are: {}", service, fmt::join(names, ", ")));
}
} // namespace glimmerpot
