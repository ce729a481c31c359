/*
 * Checks that preferences kept in SQLite survive restarts, a locked database, a full disk and
 * damaged files, and that a data directory has one user at a time. A restart is played by opening
 * a second object on the same file. Flush and FlushDurably hand changes to the file; the latter
 * also reports whether that worked.
 */
#include "platform/host/storage/SqlitePreferences.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "tests/support/FullDisk.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
struct PreferencesTest : testing::Test
{
    TemporaryDirectory folder;
    DataDirectory directory{folder.Path()};
    // Built from the directory, which therefore has to be declared first.
    std::string file = directory.PathOf("preferences.db");
};
} // namespace

TEST_F(PreferencesTest, FlushedValuesAndDeletionsSurviveARestart)
{
    // The length is given because the text holds a zero byte, where a plain literal would end: 30
    // characters, the zero and the two UTF-8 bytes of the last letter make 33. As key and value it
    // also shows that quotes are not taken as SQL.
    const std::string awkward("'); DROP TABLE preferences; --\0ž", 33);
    {
        SqlitePreferences preferences(file);
        preferences.SetString("cleared", "x");
        preferences.FlushDurably();
        preferences.DeleteAll();
        preferences.SetString(awkward, awkward);
        preferences.SetString("empty", "");
        preferences.SetInt("number", -7);
        preferences.Flush();
        // Never flushed, so it is lost when the object goes; the reopened file still gives -7.
        preferences.SetInt("number", 8);
    }
    const SqlitePreferences preferences(file);
    EXPECT_FALSE(preferences.HasKey("cleared"));
    EXPECT_TRUE(preferences.HasKey("empty"));
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    EXPECT_EQ(preferences.GetInt("number", 1), -7);
    // The stored value is text, so GetInt returns the fallback.
    EXPECT_EQ(preferences.GetInt(awkward, 1), 1);
}

TEST_F(PreferencesTest, AnOrdinaryFlushDoesNotWaitForTheDiskAndIsAllOrNothing)
{
    SqlitePreferences preferences(file);
    SqliteDatabase other(file, "", SqliteDatabase::Survives::Crash);
    // The second connection holds the database while Flush is called. Flush has to return all the
    // same, with nothing stored yet; if it waited for the lock, this thread would block itself.
    other.Transaction([&] {
        preferences.SetInt("a", 1);
        preferences.SetInt("b", 1);
        preferences.Flush();
        EXPECT_TRUE(other.Run("SELECT key FROM preferences").empty());
    });
    // Polling would see a flush that is half done; it ends only if the first flush got through after all.
    std::size_t stored = 0;
    // Tries for at least 10 seconds, until the first key shows up. Both have to appear together: a
    // count of 1 would be a flush seen halfway.
    for (int attempt = 0; stored == 0 && attempt < 10'000; ++attempt, usleep(1000))
        stored = other.Run("SELECT key FROM preferences").size();
    EXPECT_EQ(stored, 2u);
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldContentAndTheChangesWaitForRoom)
{
    SqlitePreferences preferences(file);
    preferences.SetInt("coins", 1);
    ASSERT_TRUE(preferences.FlushDurably());
    ASSERT_TRUE(directory.Write("note", "old"));
    preferences.SetInt("coins", 2);
    {
        // The disk counts as full only while this object lives, so the checks after the block run
        // with room again.
        const FullDisk fullDisk;
        EXPECT_FALSE(preferences.FlushDurably());
        EXPECT_THAT(preferences.RefusalReason(), testing::HasSubstr(file));
        EXPECT_FALSE(directory.Write("note", "new"));
        EXPECT_THROW(DataDirectory(directory.PathOf("fresh")), StorageError);
    }
    EXPECT_EQ(directory.Read("note"), "old");
    // A separate object reads what the file holds: still 1, although the first object has 2
    // waiting.
    EXPECT_EQ(SqlitePreferences(file).GetInt("coins", 0), 1);
    // Nothing is set again here; the refused change was kept and goes through now.
    EXPECT_TRUE(preferences.FlushDurably());
    EXPECT_EQ(preferences.RefusalReason(), "");
    EXPECT_EQ(SqlitePreferences(file).GetInt("coins", 0), 2);
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten)
{
    {
        SqlitePreferences preferences(file);
        // Long enough to spread over several database pages, so that a cut or overwritten tail
        // hits real content.
        preferences.SetString("profile", std::string(20'000, 'x'));
        preferences.Flush();
    }
    const std::string whole = *directory.Read(file);
    // No database at all, one cut in half, and one whose first 4096 bytes are intact while the
    // rest is overwritten, so that its header still looks right.
    const std::string damaged[] = {"this is no database", whole.substr(0, whole.size() / 2),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, '?')};
    for (const std::string& bytes : damaged)
    {
        directory.Write(file, bytes);
        SqlitePreferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("profile"));
        preferences.SetInt("coins", 1);
        EXPECT_TRUE(preferences.FlushDurably());
    }
    // The copies are numbered from 1 in the order of the damage, and each has to hold the damaged
    // bytes unchanged.
    for (int number = 1; const std::string& bytes : damaged)
        EXPECT_TRUE(directory.Read(file + ".damaged-" + std::to_string(number++)) == bytes);
}

/// SQLite only says that it cannot open a file whose path is longer than it takes, as if the folder were missing.
TEST_F(PreferencesTest, APathTooLongForTheDatabaseIsRefusedAsSuch)
{
    std::size_t longestOpened = 0;
    std::size_t shortestRefused = std::string::npos;
    for (std::size_t length = 480; length <= 530; ++length)
    {
        // Folders of at most a hundred characters each, and a file name that makes up the rest.
        std::string path = folder.Path();
        // Each round adds 101 characters and leaves more than 10 for the file name. From a folder
        // of 20 characters and a length of 480, the path grows to 424.
        while (path.size() + 101 + 10 < length)
            path += '/' + std::string(100, 'd');
        std::filesystem::create_directories(path);
        // The slash and ".db" make up the 4 characters taken off: 424 + 1 + 52 + 3 = 480.
        path += '/' + std::string(length - path.size() - 4, 'f') + ".db";
        try
        {
            SqlitePreferences{path};
            longestOpened = std::max(longestOpened, length);
        }
        catch (const StorageError& error)
        {
            EXPECT_THAT(error.what(), testing::HasSubstr(path + ": the path is too long for the database")) << length;
            shortestRefused = std::min(shortestRefused, length);
        }
    }
    // Holds only if there is a single boundary within the tried lengths. If nothing opened or
    // nothing was refused, the starting values make it fail.
    EXPECT_EQ(longestOpened + 1, shortestRefused) << "every path up to the limit opens, and none beyond it";
}

TEST_F(PreferencesTest, ADirectoryInUseOrOutOfReachIsRefused)
{
    const std::string other = directory.PathOf("other");
    {
        const DataDirectory first(other);
        EXPECT_THROW(DataDirectory{other}, StorageError);
    }
    // The first holder is gone, so the same directory can be taken again.
    EXPECT_NO_THROW(DataDirectory{other});
    directory.Write("plain-file", "");
    // The parent is a regular file, so no folder can be made beneath it.
    EXPECT_THROW(DataDirectory(directory.PathOf("plain-file/data")), StorageError);
}
} // namespace glimmerpot
