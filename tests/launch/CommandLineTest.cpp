/*
 * Feeds argument lists to the command line parser, and one bad size to the driver run as a process
 * of its own, then checks the exit status and the wording of the refusals. Parse binds the options
 * to fields of an Outcome that hold defaults, so a test can also see that a refused argument
 * changed nothing.
 */
#include "launch/CommandLine.hpp"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

namespace glimmerpot
{
namespace
{
using testing::HasSubstr;

struct Outcome
{
    int status;
    // Standard output first, then standard error, whatever order they were written in.
    std::string said;
    std::string folder;
    std::uint64_t seed;
    std::vector<std::string> noticed;
};

Outcome Parse(std::vector<std::string> arguments)
{
    // The defaults differ from every value the tests pass, so a field that was written to can be
    // told from one left alone.
    Outcome outcome{.status = -1, .said = {}, .folder = "/default", .seed = 1};
    CommandLine commandLine("glimmerpot", "");
    // The options write to the outcome during Run, so it has to stay in place until then.
    commandLine.AddFolderOption("--data-dir", outcome.folder, "");
    commandLine.AddOption("--seed", outcome.seed, "");
    commandLine.SetErrorNotice([&](const std::string& message) { outcome.noticed.push_back(message); });
    // The first word is the program's name, as in main. It goes in before the pointers are taken,
    // since an insertion could move the strings they point to.
    arguments.insert(arguments.begin(), "glimmerpot");
    std::vector<char*> words;
    for (std::string& each : arguments)
        words.push_back(each.data());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    outcome.status = commandLine.Run(static_cast<int>(words.size()), words.data(), [] {});
    outcome.said = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    return outcome;
}

TEST(CommandLine, AFolderMustBeNamedAndASeedMustBeAWholeNumberThatFits)
{
    const Outcome noFolder = Parse({"--data-dir", ""});
    EXPECT_THAT(noFolder.said, HasSubstr("--data-dir: names no folder"));
    EXPECT_THAT(noFolder.noticed, testing::ElementsAre(HasSubstr("--data-dir: names no folder")))
        << "a player who started the game from a menu sees it too";
    // Nothing after the sign is an empty value, not a request for the next word: "/games" must not
    // become the folder.
    for (const std::vector<std::string>& nothingAfterTheSign :
         {std::vector<std::string>{"--data-dir=", "/games"}, {"--data-dir=", "--seed", "7"}, {"--data-dir="}})
    {
        const Outcome outcome = Parse(nothingAfterTheSign);
        const std::string arguments = testing::PrintToString(nothingAfterTheSign);
        EXPECT_NE(outcome.status, 0) << arguments;
        EXPECT_THAT(outcome.said, HasSubstr("--data-dir: names no folder")) << arguments;
        EXPECT_EQ(outcome.folder, "/default") << arguments << ": the next argument is not the folder";
    }
    EXPECT_THAT(Parse({"--help"}).noticed, testing::IsEmpty());
    // One below the range, one above it (2 to the power of 64), trailing text and nothing at all.
    for (const char* seed : {"-1", "18446744073709551616", "7x", ""})
    {
        const Outcome outcome = Parse({"--seed", seed});
        EXPECT_NE(outcome.status, 0) << seed;
        EXPECT_THAT(outcome.said, HasSubstr("--seed: takes a whole number from 0 to 18446744073709551615")) << seed;
    }

    const Outcome taken = Parse({"--data-dir", "/games", "--seed", "18446744073709551615"});
    EXPECT_EQ(taken.status, 0) << taken.said;
    EXPECT_EQ(taken.folder, "/games");
    EXPECT_EQ(taken.seed, 18446744073709551615u);
}

TEST(CommandLine, TheDriverNamesBothLimitsOfTheSize)
{
    // The driver is looked for in the folder of the running test program.
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("glimmerpot-drive");
    // A pipe from popen carries standard output only, so the error text is sent there too.
    std::FILE* pipe = popen((driver.string() + " --size 20000x540 </dev/null 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said(4096, '\0');
    said.resize(std::fread(said.data(), 1, said.size(), pipe));
    // The width of 20000 is over the limit of 16384 while the height of 540 is in range, yet the
    // message gives both limits.
    EXPECT_NE(pclose(pipe), 0);
    EXPECT_THAT(said, HasSubstr("--size takes WxH, from 480x270 to 16384x16384"));
}
} // namespace
} // namespace glimmerpot
