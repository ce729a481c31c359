#pragma once

#include "platform/storage/JsonMapper.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace glimmerpot
{
/// The reading direction of JsonMapper. Reach it through Json::Read.
class JsonReader final : public JsonMapper
{
public:
    /// Throws JsonError when the text is not JSON or nests deeper than maxDepth.
    JsonReader(std::string_view text, int maxDepth);
    ~JsonReader() override;

    bool IsReading() const override { return true; }

private:
    /// A value on the way from the root to the current one, and how its parent names it.
    struct Place
    {
        const nlohmann::json* value = nullptr;
        std::string_view key;
        std::size_t index = 0;
    };

    void MapBool(bool& value) override;
    void MapFloat(float& value) override;
    void MapDouble(double& value) override;
    void MapText(std::string& value) override;
    std::int64_t MapInteger(std::int64_t value, std::int64_t lowest, std::int64_t highest) override;
    bool MapPresence(bool isPresent) override;

    void BeginObject() override;
    void EndObject() override {}
    std::vector<std::string> StoredKeys() const override;
    std::size_t BeginList(std::size_t size) override;
    void EndList() override {}

    bool EnterField(std::string_view key) override;
    void EnterElement(std::size_t index) override;
    void Leave() override { m_path.pop_back(); }

    [[noreturn]] void Fail(std::string_view problem) const override;

    const nlohmann::json& Current() const { return *m_path.back().value; }
    void Expect(bool holds, std::string_view problem) const;

    std::unique_ptr<const nlohmann::json> m_root;
    std::vector<Place> m_path;
};
} // namespace glimmerpot
