#include "platform/core/DateTime.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Signal.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
TEST(Signal, ListenersChangeDuringDispatch)
{
    Signal<int> signal;
    std::string heard;
    ListenerId second = 0;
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
    signal->AddListener({}, [&] { signal.reset(); });
    signal->AddListener({}, [] { FAIL() << "the signal is gone"; });
    owner.reset();
    signal->Dispatch();
    EXPECT_FALSE(signal);
}

TEST(DateTime, ReadsAndWritesIsoText)
{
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
} // namespace glimmerpot
