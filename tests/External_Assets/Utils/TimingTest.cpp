/*
 * Steps the progress classes by hand with fixed amounts and looks at what each Update returns. The
 * steps are binary fractions, so plain progress can be compared exactly, while the shaped output
 * of TimingWrapper gets a small tolerance until it has ended.
 */
#include "External_Assets/Utils/time/TimingWrapper.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
std::vector<float> Outputs(ProgressT& progress, int updates, float speed)
{
    std::vector<float> outputs;
    while (updates-- > 0)
        outputs.push_back(progress.Update(speed, 0.5f));
    return outputs;
}

TEST(ProgressT, WaitsRunsPausesAndCompletes)
{
    ProgressT progress;
    progress.SetSettings(1, 0, 0);
    EXPECT_EQ(Outputs(progress, 5, 0.25f), (std::vector<float>{0.25, 0.5, 0.75, 1, 1}));
    EXPECT_FALSE(progress.IsCompleted());
    // The fifth update returned 1 again without completing; it takes this sixth one.
    Outputs(progress, 1, 0.25f);
    EXPECT_TRUE(progress.IsCompleted());

    int restarts = 0;
    progress._callBackCurrentTimeCompleted = [&] { ++restarts; };
    progress.SetSettings(ProgressT::ENDLESS, 2, 1);
    // Three updates stay at 0 and three hold 1. The next run then begins straight at 0.5, with no
    // zeros before it, and is the one restart counted.
    EXPECT_EQ(Outputs(progress, 8, 0.5f), (std::vector<float>{0, 0, 0, 0.5, 1, 1, 1, 0.5}));
    EXPECT_EQ(restarts, 1);

    progress.SetSettings(0, 0, 0);
    EXPECT_EQ(progress.Update(0.5f, 0.5f), 0);
    EXPECT_TRUE(progress.IsCompleted());
}

TEST(ProgressTWithSequence, RunsOneCycleMoreThanItRepeats)
{
    for (const int repeats : {0, 2, ProgressT::ENDLESS})
    {
        ProgressTWithSequence sequence;
        sequence.SetSettings(1, 0, 0, repeats, 1);
        int cycles = 0;
        // A cycle passes 0.5 once, so counting that value counts cycles. The endless sequence
        // comes round every six frames: 16 * 6 = 96 leaves room for a seventeenth.
        for (int frame = 0; frame < 100; ++frame)
            cycles += sequence.Update(0.5f, 0.5f) == 0.5f;
        EXPECT_EQ(sequence.IsCompleted(), repeats != ProgressT::ENDLESS);
        EXPECT_EQ(cycles, repeats == ProgressT::ENDLESS ? 17 : repeats + 1);
    }
}

TEST(TimingWrapper, ShapesTheProgressAnnouncesTheEndOnceAndThenStaysAtOne)
{
    TimingWrapper timing;
    timing._Repeats = 1;
    timing._StartType = TimingWrapper::START_TIME::START_ONCE;
    int completions = 0;
    timing.COMPLETED_ANIMATION.AddListener({}, [&] { ++completions; });

    timing.OnEnable();
    EXPECT_NEAR(timing.Update(0.25f), 1, 1e-4);
    // With START_ONCE this second OnEnable does not start over, so the next value belongs to 0.25
    // + 0.5 = 0.75.
    timing.OnEnable();
    EXPECT_NEAR(timing.Update(0.5f), 0, 1e-4);
    for (int frame = 0; frame < 10; ++frame)
        timing.Update(0.25f);
    EXPECT_EQ(timing.Update(0.25f), 1);
    EXPECT_EQ(completions, 1);
}
} // namespace
} // namespace glimmerpot
