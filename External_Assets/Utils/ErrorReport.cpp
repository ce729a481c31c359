/*
 * Hands a message to the one process-wide sink, or writes it to the error log while that pointer
 * is null.
 */
#include "External_Assets/Utils/ErrorReport.hpp"

#include "platform/core/Log.hpp"

namespace glimmerpot
{
namespace
{
ErrorReport::Sink sink = nullptr;
} // namespace

void ErrorReport::SetSink(Sink newSink)
{
    sink = newSink;
}

void ErrorReport::Send(std::string_view message)
{
    if (sink)
        sink(message);
    else
        Log::Error("{}", message);
}
} // namespace glimmerpot
