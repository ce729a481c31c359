#pragma once

#include "platform/core/Object.hpp"

#include <string_view>
#include <vector>

namespace glimmerpot
{
class ServiceChannel;

/// Brings the answers of all outside services into the frame loop, and finds the embedded ones by name.
class ServiceSwitchboard : public Object
{
public:
    /// Something with answers to hand over. It is polled once a frame for as long as it lives.
    class Line
    {
    public:
        explicit Line(ServiceSwitchboard& switchboard);
        virtual ~Line();

        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;

        virtual void Poll(float unscaledSeconds) = 0;

    private:
        ServiceSwitchboard& m_switchboard;
    };

    void Update(float unscaledSeconds);

    /// @throws std::invalid_argument, listing the choices, for an unknown service or mode.
    void SetMode(std::string_view service, std::string_view mode);

private:
    std::vector<Line*> m_lines;
};
} // namespace glimmerpot
