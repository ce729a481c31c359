/*
 * Runs the outcomes tool in-process on a temporary folder and checks its exit result, its printed
 * text and the files it leaves. Each Run is a separate call of the tool, so records pass from one
 * Run to the next only through the files, while the commands within one line work on the same
 * lists. The tests tell two forms of a list apart: the binary file that a batch writes, and the
 * JSON text that save-json publishes from it. Many of them compare a file's bytes before and after
 * a command, since a refused command must leave them as they were.
 */
#include "tools/outcomes/CommandLine.hpp"

#include "platform/core/Files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace glimmerpot
{
namespace
{
class OutcomesToolTest : public testing::Test
{
protected:
    // mkdtemp writes the name it picks over the X's in `folder` itself, so this must come before
    // any use of the path.
    void SetUp() override { ASSERT_NE(mkdtemp(folder.data()), nullptr); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// Runs the tool on the test's folder and says whether it succeeded.
    bool Run(const std::string& line)
    {
        // Arguments are split at white space, so no single argument in a test line can hold a
        // space.
        std::istringstream words(line);
        std::vector<std::string> arguments{"--dir", folder};
        arguments.insert(arguments.end(), std::istream_iterator<std::string>(words), {});
        // Emptied before each run, so that Said looks only at what the latest one printed.
        output.str("");
        return RunOutcomesTool(arguments, output, output) == 0;
    }

    bool Said(std::string_view text) const { return output.str().find(text) != std::string::npos; }
    // An absent file reads as "missing", so comparing two files that were never written would also
    // succeed.
    std::string File(const std::string& name) const { return Files::Read(folder + "/" + name).value_or("missing"); }
    void SetFile(const std::string& name, std::string_view bytes) const { Files::Replace(folder + "/" + name, bytes); }

    std::string folder = testing::TempDir() + "outcomes-XXXXXX";
    std::ostringstream output;
};

TEST_F(OutcomesToolTest, TheSameSeedGivesTheSameBytes)
{
    const auto generate = [this](const std::string& seed) {
        EXPECT_TRUE(Run("batch Books --passes 300 --seed " + seed));
        return File("BooksWinData.bin");
    };
    // Both calls write the same file, so the bytes are returned as a copy before the next batch
    // replaces them.
    EXPECT_EQ(generate("4"), generate("4"));
    EXPECT_NE(generate("4"), generate("5"));
}

TEST_F(OutcomesToolTest, AnOlderDraftDoesNotUndoAGeneratedList)
{
    // The batch leaves a binary draft, and generate then makes a newer list. Loading and saving
    // afterwards must keep the newer one.
    ASSERT_TRUE(Run("batch DureZuzera --passes 10"));
    ASSERT_TRUE(Run("generate DureZuzera"));
    const std::string generated = File("DureZuzeraWinData.txt");
    ASSERT_TRUE(Run("load-binary DureZuzera save-json DureZuzera"));
    EXPECT_TRUE(File("DureZuzeraWinData.txt") == generated);
}

TEST_F(OutcomesToolTest, PublishingOneMachineLeavesTheOthersTheirRecords)
{
    ASSERT_TRUE(Run("batch Lucky --passes 300 batch Tigers --passes 300 save-json"));
    const std::string lucky = File("LuckyWinData.txt");
    const std::string tigers = File("TigersWinData.txt");
    // Without its binary file, Lucky can be restored only from its JSON, while Tigers still has
    // both.
    std::filesystem::remove(folder + "/LuckyWinData.bin");

    ASSERT_TRUE(Run("batch Books --passes 300"));
    // A batch alone publishes nothing: the new records wait in the binary file and the JSON stays
    // an empty list until save-json.
    EXPECT_EQ(File("BooksWinData.txt"), "[]");
    ASSERT_TRUE(Run("load-binary save-json"));
    EXPECT_GT(File("BooksWinData.txt").size(), 1000U);
    EXPECT_EQ(File("LuckyWinData.txt"), lucky) << "read from its JSON and written back";
    EXPECT_EQ(File("TigersWinData.txt"), tigers) << "read from its binary form";
}

TEST_F(OutcomesToolTest, AnEmptyListNeverReplacesRecords)
{
    // Nothing was generated, so this writes a draft without records. The JSON set next holds one
    // record, which that draft must not wipe out.
    ASSERT_TRUE(Run("save-binary Books"));
    SetFile("BooksWinData.txt", "[{}]");
    EXPECT_FALSE(Run("load-binary Books save-json Books"));
    EXPECT_EQ(File("BooksWinData.txt"), "[{}]");
}

TEST_F(OutcomesToolTest, ADamagedFileIsAnErrorAndChangesNothing)
{
    ASSERT_TRUE(Run("batch Books --passes 300 batch Lucky --passes 300 save-json"));
    const std::string json = File("BooksWinData.txt");
    const std::string binary = File("BooksWinData.bin");
    std::string flipped = binary;
    flipped[flipped.size() / 2] ^= 1;

    // In turn: no bytes, a cut-off file, one changed bit in the middle, text in place of binary,
    // and an intact file that belongs to another machine.
    for (const std::string& damaged : {std::string(), binary.substr(0, 40), flipped, json, File("LuckyWinData.bin")})
    {
        SetFile("BooksWinData.bin", damaged);
        EXPECT_FALSE(Run("load-binary save-json"));
        EXPECT_TRUE(Said("BooksWinData.bin: Failed to deserialize"));
        EXPECT_EQ(File("BooksWinData.txt"), json);
    }

    // The JSON is now broken instead. Even a batch that makes new records must fail rather than
    // write over a list it could not read.
    SetFile("BooksWinData.txt", "[{");
    EXPECT_FALSE(Run("batch Books --passes 10 save-json"));
    EXPECT_EQ(File("BooksWinData.txt"), "[{");
}

TEST_F(OutcomesToolTest, EvaluatesAddsAndBrowsesScreens)
{
    EXPECT_TRUE(Run("evaluate Zozidida 1 7 2 3 8 4 5 7 6 1 2 3 4 5 6"));
    EXPECT_TRUE(Said("IsWin:TrueBetWinMultiplier:10\n"));
    // The cells may also come as one word with commas, and the machine's name in lower case. A
    // screen judged unfit is still a successful run.
    EXPECT_TRUE(Run("SpocitajDebugVyhru zozidida 1,8,2,3,8,4,5,9,6,1,2,3,4,5,6"));
    EXPECT_TRUE(Said("//nechcem zolika a hviezdu pokope\nnevhodny prototyp\n"));
    EXPECT_TRUE(Run("evaluate DiruzOravid 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3"));
    EXPECT_TRUE(Said("BetWinMultiplier:100\nits own batch leaves it out: it is worth 100\n"));

    // Both adds and the sort act on the same lists within one run, hence a total of 2. Records are
    // numbered from 0.
    EXPECT_TRUE(Run("add DureZuzera 1 7 2 3 7 4 5 7 6 sort add DureZuzera 1 8 2 3 8 4 5 8 6 show-next DureZuzera 1"));
    EXPECT_TRUE(Said("ChipChance: 1\nCELKOM: 2\nrecord 0 of 2"));
}

TEST_F(OutcomesToolTest, DiruzOravidsOwnBatchSavesAndCountsItsListsAsTheyStand)
{
    ASSERT_TRUE(Run("add DiruzOravid 7 3 1 2 7 4 1 8 7 4 7 2 1 6 6"));
    const std::string draft = File("DiruzOravidWinData.bin");
    // The lists hold just the one added screen, and the file must come out byte for byte the same,
    // so this batch adds nothing of its own.
    EXPECT_TRUE(Run("load-binary DiruzOravid Generuj DiruzOravid"));
    EXPECT_TRUE(Said("40 -  1\n"));
    EXPECT_TRUE(File("DiruzOravidWinData.bin") == draft);
}

TEST_F(OutcomesToolTest, RefusesWhatMakesNoSense)
{
    for (const char* line : {"", "batch", "batch Nowhere", "batch Books --fill bars", "batch Books --chance 101",
                             "batch DudodAzev2 --fill full --symbol 10", "evaluate DureZuzera 1 2 3",
                             "evaluate DureZuzera 1 2 3 4 5 6 7 8 10", "show Books 0", "verify", "own-batch Hunters",
                             "batch Books --passes 10 frobnicate"})
        EXPECT_FALSE(Run(line)) << line;
    // The last line begins with a valid batch, so the tool must refuse the unknown word before
    // that batch has written a file.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}
} // namespace
} // namespace glimmerpot
