/*
 * Pins down edge cases of the core helpers: signals whose listeners change or vanish during a
 * dispatch, dates read from ISO text, resource paths, and file replacement. The cases share no
 * state, and the one that writes files works in a temporary folder.
 */
#include "platform/core/DateTime.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Signal.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace glimmerpot
{
TEST(Signal, ListenersChangeDuringDispatch)
{
    Signal<int> signal;
    std::string heard;
    ListenerId second = 0;
    // The first dispatch hears only "a": the second listener is removed before its turn, and the
    // one added meanwhile waits for the next dispatch. That one yields "c" alone, since the
    // one-time listener is gone by then.
    signal.AddOnce({}, [&](int) {
        heard += "a";
        signal.RemoveListener(second);
        signal.AddListener({}, [&](int) { heard += "c"; });
    });
    second = signal.AddListener({}, [&](int) { heard += "b"; });

    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(heard, "ac");
}

TEST(Signal, ListenersEndWithTheirOwnerOrTheSignal)
{
    auto signal = std::make_unique<Signal<>>();
    auto owner = std::make_unique<Object>();
    signal->AddListener(*owner, [] { FAIL() << "its owner is gone"; });
    // Destroys the signal from inside its own dispatch, so Dispatch has to stop there, without
    // calling the next listener.
    signal->AddListener({}, [&] { signal.reset(); });
    signal->AddListener({}, [] { FAIL() << "the signal is gone"; });
    owner.reset();
    signal->Dispatch();
    EXPECT_FALSE(signal);
}

TEST(DateTime, ReadsAndWritesIsoText)
{
    // The seventh decimal is cut, not rounded, and an offset is subtracted: 00:30 at +01:00 is
    // 23:30 on the day before.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.123456"},
        {"2026-01-01T00:30:00+01:00", "2025-12-31T23:30:00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::FromIso(text).value().ToIso(), expected);
    for (const char* text : {"", "2026-02-30T00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:00:00 UTC"})
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
}

TEST(Resources, PathsStayInsideTheResourceFolder)
{
    for (const char* path : {"../../CMakeCache.txt", "Resources/../../../CMakeCache.txt", "/etc/passwd"})
    {
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_THROW(Resources::Read(path), ResourceError);
    }
}
/// A named pipe that something reads opens at once, and is no file to write: the error must say so, whatever an
/// earlier call left behind in errno.
TEST(Files, AReplaceThatMeetsNoRegularFileSaysWhy)
{
    const TemporaryDirectory folder;
    const std::string path = folder.Path() + "/record";
    ASSERT_EQ(mkfifo((path + ".new").c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer and hang the test.
    const int reader = open((path + ".new").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    // An error built from this stale value would carry code 0 and fail the check in the handler.
    errno = 0;
    try
    {
        Files::Replace(path, "text");
        ADD_FAILURE() << "nothing was thrown";
    }
    catch (const std::system_error& error)
    {
        EXPECT_NE(error.code().value(), 0) << error.what();
    }
    close(reader);
    EXPECT_FALSE(std::filesystem::exists(path));
}
} // namespace glimmerpot
