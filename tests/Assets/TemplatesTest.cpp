/*
 * Walks the XML files under Resources and checks that each one, apart from Common/Styles, loads
 * without an exception, as a clip or as an inactive template.
 */
#include "platform/scene/Templates.hpp"
#include "platform/core/Resources.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/tween/AnimationClip.hpp"
#include "tools/drive/Driver.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
constexpr std::string_view FOLDER = "Resources/";
constexpr std::string_view EXTENSION = ".xml";
constexpr std::string_view CLIPS = "Clips/";

/// In a game of its own, because many views make themselves the one instance of their class.
void LoadInTheLobby(const std::string& id)
{
    Driver driver({});
    driver.Run("lobby");
    if (id.starts_with(CLIPS))
        AnimationClip::Get(id.substr(CLIPS.size()));
    else
        Templates::Instantiate(id, Scene::Current().Root(), Templates::Activity::Inactive);
}

TEST(Templates, EveryTemplateAndClipLoads)
{
    const auto files = Resources::List("Resources", EXTENSION);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
    {
        // "Resources/Common/Styles.xml" has 27 characters, so 27 - 10 - 4 = 13 of them from
        // position 10 give "Common/Styles".
        const std::string id = file.substr(FOLDER.size(), file.size() - FOLDER.size() - EXTENSION.size());
        if (id == "Common/Styles")
            continue;
        EXPECT_NO_THROW(LoadInTheLobby(id)) << id;
    }
}
} // namespace
} // namespace glimmerpot
