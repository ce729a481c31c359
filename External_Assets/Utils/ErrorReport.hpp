#pragma once

#include <string_view>

namespace glimmerpot
{
/// Where the utilities report an operation that failed, instead of throwing it at their caller. The application sends
/// every report on as an analytics exception; until it has said so, reports go to the error log.
class ErrorReport
{
public:
    using Sink = void (*)(std::string_view message);

    ErrorReport() = delete;

    static void SetSink(Sink sink);
    /// The message names the type and the operation: "Type/Operation/error: what happened".
    static void Send(std::string_view message);
};
} // namespace glimmerpot
