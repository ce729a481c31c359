/*
 * Runs a mapping against a fresh JsonWriter or JsonReader, so that the templates in the header
 * need neither class's definition.
 */
#include "platform/storage/Json.hpp"

#include "platform/storage/JsonReader.hpp"
#include "platform/storage/JsonWriter.hpp"

namespace glimmerpot
{
std::string Json::WriteWith(const Mapping& mapping)
{
    JsonWriter writer;
    mapping(writer);
    return writer.TakeText();
}

void Json::ReadWith(std::string_view text, const Mapping& mapping)
{
    JsonReader reader(text, MAX_DEPTH);
    mapping(reader);
}
} // namespace glimmerpot
