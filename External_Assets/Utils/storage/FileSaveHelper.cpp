#include "External_Assets/Utils/storage/FileSaveHelper.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/Services.hpp"
#include "platform/storage/DataDirectory.hpp"

namespace glimmerpot
{
bool FileSaveHelper::Save(const std::string& fileName, const std::vector<std::string>& lines)
{
    if (fileName.starts_with('/') || ("/" + fileName + "/").find("/../") != std::string::npos)
    {
        Log::Error("{} lies outside the data directory", fileName);
        return false;
    }
    std::string text;
    for (const std::string& line : lines)
        text.append(line).push_back('\n');
    return Services::Get<DataDirectory>().Write(fileName, text);
}
} // namespace glimmerpot
