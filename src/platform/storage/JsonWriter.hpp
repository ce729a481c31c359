/*
 * Turns the mapper's calls into JSON text, held in one growing string that TakeText hands over at
 * the end. Values are passed by reference because reading shares the interface; here they are only
 * read.
 */
#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// The writing direction of JsonMapper. Reach it through Json::Write.
class JsonWriter final : public JsonMapper
{
public:
    bool IsReading() const override { return false; }
    // Moves the text out, so call it once, after the outermost value is finished.
    std::string TakeText() { return std::move(m_text); }

private:
    void MapBool(bool& value) override;
    void MapFloat(float& value) override;
    void MapDouble(double& value) override;
    void MapText(std::string& value) override;
    std::int64_t MapInteger(std::int64_t value, std::int64_t lowest, std::int64_t highest) override;
    bool MapPresence(bool isPresent) override;

    void BeginObject() override { m_text += '{'; }
    void EndObject() override { m_text += '}'; }
    std::vector<std::string> StoredKeys() const override { return {}; }
    std::size_t BeginList(std::size_t size) override;
    void EndList() override { m_text += ']'; }

    bool EnterField(std::string_view key) override;
    void EnterElement(std::size_t index) override;
    // Nothing to undo, since no path is kept while writing.
    void Leave() override {}

    [[noreturn]] void Fail(std::string_view problem) const override;

    // The body is in the source file, so a use from another one would not link.
    template <std::floating_point T>
    void AppendReal(T value);
    void AppendQuoted(std::string_view text);

    std::string m_text;
};
} // namespace glimmerpot
