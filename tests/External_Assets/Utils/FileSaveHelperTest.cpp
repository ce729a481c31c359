/*
 * Saves text below the data directory and reads it back: each line gets a line break, and a new
 * save replaces the old contents.
 */
#include "External_Assets/Utils/storage/FileSaveHelper.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
namespace
{
using FileSaveHelperTest = GameTest;

TEST_F(FileSaveHelperTest, WritesInsideTheDataDirectoryOnlyAndReportsAFailure)
{
    EXPECT_TRUE(FileSaveHelper::Save("Log.txt", {"one", "two"}));
    EXPECT_EQ(Services::Get<DataDirectory>().Read("Log.txt"), "one\ntwo\n");
    EXPECT_TRUE(FileSaveHelper::Save("Log.txt", {}));
    EXPECT_EQ(Services::Get<DataDirectory>().Read("Log.txt"), "");
    EXPECT_TRUE(FileSaveHelper::Save("Log.txt", "alone"));
    EXPECT_EQ(Services::Get<DataDirectory>().Read("Log.txt"), "alone\n");

    // The names lead above the directory, give an absolute path, or treat an existing file as a
    // folder; Save answers false.
    for (const std::string& name : {std::string("../Log.txt"), DataPath() + "/Log.txt", std::string("Log.txt/below")})
        EXPECT_FALSE(FileSaveHelper::Save(name, {"one"})) << name;
}
} // namespace
} // namespace glimmerpot
