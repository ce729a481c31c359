#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace glimmerpot
{

/// A baked sound, known by its name. Once loaded it holds the file as it is, still compressed.
class AudioClip
{
public:
    /// Shared with the voices that play it, which may outlive the clip.
    using Encoded = std::shared_ptr<const std::string>;

    /// The name must outlive the clip; it is meant to be a literal.
    explicit AudioClip(std::string_view name, Encoded encoded = nullptr);

    /// Reads sound/<name>.ogg unless that is done. A missing file is logged and leaves the clip empty.
    void Load();

    std::string_view Name() const { return m_name; }
    bool IsLoaded() const { return m_encoded != nullptr; }
    const Encoded& Data() const { return m_encoded; }

private:
    std::string_view m_name;
    Encoded m_encoded;
};

} // namespace glimmerpot
